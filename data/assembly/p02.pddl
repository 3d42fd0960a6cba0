(define (problem p02) (:domain assembly)
  (:objects
    a b c d e - assembly
  )
  (:init
    (part-of b a) (part-of c a) (part-of d b) (part-of e b) (available c) (available d)
    (available e) (before d e)
  )
  (:goal (and (complete a)))
)
