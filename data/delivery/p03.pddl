(define (problem delivery-p03)
  (:domain delivery)
  (:objects c-0-0 c-1-0 c-2-0 c-0-1 c-1-1 c-2-1 c-0-2 c-1-2 c-2-2 - cell
            package1 package2 - package
            truck1 - truck)
  (:init (at truck1 c-1-1) (empty truck1) (at package1 c-0-0) (at package2 c-2-0)
         (adjacent c-0-0 c-1-0) (adjacent c-0-0 c-0-1) (adjacent c-1-0 c-2-0) (adjacent c-1-0 c-0-0)
         (adjacent c-1-0 c-1-1) (adjacent c-2-0 c-1-0) (adjacent c-2-0 c-2-1) (adjacent c-0-1 c-1-1)
         (adjacent c-0-1 c-0-2) (adjacent c-0-1 c-0-0) (adjacent c-1-1 c-2-1) (adjacent c-1-1 c-0-1)
         (adjacent c-1-1 c-1-2) (adjacent c-1-1 c-1-0) (adjacent c-2-1 c-1-1) (adjacent c-2-1 c-2-2)
         (adjacent c-2-1 c-2-0) (adjacent c-0-2 c-1-2) (adjacent c-0-2 c-0-1) (adjacent c-1-2 c-2-2)
         (adjacent c-1-2 c-0-2) (adjacent c-1-2 c-1-1) (adjacent c-2-2 c-1-2) (adjacent c-2-2 c-2-1))
  (:goal (and (at package1 c-2-2) (at package2 c-0-2))))
