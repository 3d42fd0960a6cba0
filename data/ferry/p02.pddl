(define (problem ferry-p02)
  (:domain ferry)
  (:objects l1 l2 l3 - location
            c1 c2 - car)
  (:init (at-ferry l1) (empty-ferry) (at c1 l1) (at c2 l2))
  (:goal (and (at c1 l3) (at c2 l1))))
