(define (problem bench-1) (:domain assembly)
  (:objects
    a b c d e f g h i j k - assembly
  )
  (:init
    (part-of b a) (part-of c a) (part-of d a) (part-of e b) (part-of f b) (part-of g b)
    (part-of h c) (part-of i c) (part-of j d) (part-of k d) (available e) (available f)
    (available g) (available h) (available i) (available j) (available k) (before e f)
    (before j k)
  )
  (:goal (and (complete a)))
)
