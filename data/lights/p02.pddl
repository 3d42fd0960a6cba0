(define (problem lights-p02)
  (:domain lights)
  (:objects c0-0 c1-0 c2-0 c0-1 c1-1 c2-1 - cell)
  (:init
    (robot-at c1-0) (lit c0-0) (lit c2-1) (adjacent c0-0 c1-0) (adjacent c0-0 c0-1)
    (adjacent c1-0 c2-0) (adjacent c1-0 c0-0) (adjacent c1-0 c1-1) (adjacent c2-0 c1-0) (adjacent c2-0 c2-1)
    (adjacent c0-1 c1-1) (adjacent c0-1 c0-0) (adjacent c1-1 c2-1) (adjacent c1-1 c0-1) (adjacent c1-1 c1-0)
    (adjacent c2-1 c1-1) (adjacent c2-1 c2-0))
  (:goal (dark)))
