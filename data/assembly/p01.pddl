(define (problem p01) (:domain assembly)
  (:objects
    a b c - assembly
  )
  (:init
    (part-of b a) (part-of c a) (available b) (available c) (before b c)
  )
  (:goal (and (complete a)))
)
