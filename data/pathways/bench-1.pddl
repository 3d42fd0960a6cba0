(define (problem bench-1) (:domain pathways)
  (:objects
    s0 s1 s2 s3 s4 s5 s6 s7 s8 s9 - simple
    c0 c1 c2 c3 c4 c5 c6 c7 c8 c9 c10 c11 c12 c13 - complex
    n0 n1 n2 n3 n4 n5 - level
  )
  (:init
    (possible s0) (possible s1) (possible s2) (possible s3) (possible s4) (possible s5)
    (possible s6) (possible s7) (possible s8) (possible s9) (next n0 n1) (next n1 n2)
    (next n2 n3) (next n3 n4) (next n4 n5) (num-subs n5) (catalyzed-association-reaction s3 s8 c0 s9) (part-of s3 c0)
    (part-of s8 c0) (catalyzed-association-reaction c0 s9 c1 s0) (part-of c0 c1) (part-of s9 c1) (association-reaction s7 s4 c2) (part-of s7 c2)
    (part-of s4 c2) (association-reaction s3 c1 c3) (part-of s3 c3) (part-of c1 c3) (association-reaction c3 s8 c4) (part-of c3 c4)
    (part-of s8 c4) (catalyzed-association-reaction c0 c3 c5 c1) (part-of c0 c5) (part-of c3 c5) (association-reaction s4 c3 c6) (part-of s4 c6)
    (part-of c3 c6) (association-reaction c2 s0 c7) (part-of c2 c7) (part-of s0 c7) (association-reaction s2 s5 c8) (part-of s2 c8)
    (part-of s5 c8) (catalyzed-association-reaction c8 s1 c9 s0) (part-of c8 c9) (part-of s1 c9) (association-reaction s8 c5 c10) (part-of s8 c10)
    (part-of c5 c10) (association-reaction c2 c3 c11) (part-of c2 c11) (part-of c3 c11) (association-reaction c8 c4 c12) (part-of c8 c12)
    (part-of c4 c12) (catalyzed-association-reaction s4 c1 c13 s5) (part-of s4 c13) (part-of c1 c13)
  )
  (:goal (and (present c7) (present c3) (present c4)))
)
