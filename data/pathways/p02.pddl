(define (problem p02) (:domain pathways)
  (:objects
    s0 s1 s2 s3 s4 - simple
    c0 c1 c2 c3 c4 - complex
    n0 n1 n2 n3 - level
  )
  (:init
    (possible s0) (possible s1) (possible s2) (possible s3) (possible s4) (next n0 n1)
    (next n1 n2) (next n2 n3) (num-subs n3) (catalyzed-association-reaction s1 s2 c0 s3) (part-of s1 c0) (part-of s2 c0)
    (catalyzed-association-reaction s3 s1 c1 s0) (part-of s3 c1) (part-of s1 c1) (association-reaction s3 s4 c2) (part-of s3 c2) (part-of s4 c2)
    (association-reaction s0 s1 c3) (part-of s0 c3) (part-of s1 c3) (association-reaction c0 s4 c4) (part-of c0 c4) (part-of s4 c4)
  )
  (:goal (and (present c0) (present c2)))
)
