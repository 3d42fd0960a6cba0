(define (problem p02) (:domain tetris)
  (:objects
    c0-0 c1-0 c2-0 c0-1 c1-1 c2-1 c0-2 c1-2 c2-2 c0-3 c1-3 c2-3 - position
    s0 s1 - square
  )
  (:init
    (at-square s0 c0-0) (at-square s1 c2-1) (standing c1-0 c1-1) (clear c2-0) (clear c0-1) (clear c0-2)
    (clear c1-2) (clear c2-2) (clear c0-3) (clear c1-3) (clear c2-3) (right c0-0 c1-0)
    (right c1-0 c2-0) (right c0-1 c1-1) (right c1-1 c2-1) (right c0-2 c1-2) (right c1-2 c2-2) (right c0-3 c1-3)
    (right c1-3 c2-3) (down c0-0 c0-1) (down c1-0 c1-1) (down c2-0 c2-1) (down c0-1 c0-2) (down c1-1 c1-2)
    (down c2-1 c2-2) (down c0-2 c0-3) (down c1-2 c1-3) (down c2-2 c2-3) (= (total-cost) 0)
  )
  (:goal (and (clear c0-0) (clear c1-0) (clear c2-0)))
  (:metric minimize (total-cost))
)
