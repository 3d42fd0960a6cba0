(define (problem lights-p01)
  (:domain lights)
  (:objects c0-0 c1-0 c0-1 c1-1 - cell)
  (:init
    (robot-at c1-1) (lit c0-0) (adjacent c0-0 c1-0) (adjacent c0-0 c0-1) (adjacent c1-0 c0-0)
    (adjacent c1-0 c1-1) (adjacent c0-1 c1-1) (adjacent c0-1 c0-0) (adjacent c1-1 c0-1) (adjacent c1-1 c1-0))
  (:goal (dark)))
