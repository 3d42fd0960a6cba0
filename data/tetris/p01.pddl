(define (problem p01) (:domain tetris)
  (:objects
    c0-0 c1-0 c2-0 c0-1 c1-1 c2-1 c0-2 c1-2 c2-2 - position
    s0 - square
  )
  (:init
    (at-square s0 c0-0) (lying c1-1 c2-1) (clear c1-0) (clear c2-0) (clear c0-1) (clear c0-2)
    (clear c1-2) (clear c2-2) (right c0-0 c1-0) (right c1-0 c2-0) (right c0-1 c1-1) (right c1-1 c2-1)
    (right c0-2 c1-2) (right c1-2 c2-2) (down c0-0 c0-1) (down c1-0 c1-1) (down c2-0 c2-1) (down c0-1 c0-2)
    (down c1-1 c1-2) (down c2-1 c2-2) (= (total-cost) 0)
  )
  (:goal (and (clear c0-0) (clear c1-0) (clear c2-0)))
  (:metric minimize (total-cost))
)
