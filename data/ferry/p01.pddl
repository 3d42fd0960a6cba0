(define (problem ferry-p01)
  (:domain ferry)
  (:objects l1 l2 - location
            c1 - car)
  (:init (at-ferry l1) (empty-ferry) (at c1 l2))
  (:goal (and (at c1 l1))))
