(define (problem p01) (:domain pathways)
  (:objects
    s0 s1 s2 s3 - simple
    c0 c1 c2 - complex
    n0 n1 n2 - level
  )
  (:init
    (possible s0) (possible s1) (possible s2) (possible s3) (next n0 n1) (next n1 n2)
    (num-subs n2) (association-reaction s1 s2 c0) (part-of s1 c0) (part-of s2 c0) (catalyzed-association-reaction s0 s2 c1 s3) (part-of s0 c1)
    (part-of s2 c1) (association-reaction s3 c1 c2) (part-of s3 c2) (part-of c1 c2)
  )
  (:goal (and (present c0)))
)
