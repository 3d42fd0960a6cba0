(define (problem bench-1) (:domain tetris)
  (:objects
    c0-0 c1-0 c2-0 c3-0 c4-0 c0-1 c1-1 c2-1 c3-1 c4-1 c0-2 c1-2 c2-2 c3-2 c4-2 c0-3 c1-3 c2-3 c3-3 c4-3 c0-4 c1-4 c2-4 c3-4 c4-4 - position
    s0 s1 - square
  )
  (:init
    (at-square s0 c0-0) (at-square s1 c4-0) (lying c0-1 c1-1) (lying c2-3 c3-3) (standing c4-2 c4-3) (clear c1-0)
    (clear c2-0) (clear c3-0) (clear c2-1) (clear c3-1) (clear c4-1) (clear c0-2)
    (clear c1-2) (clear c2-2) (clear c3-2) (clear c0-3) (clear c1-3) (clear c0-4)
    (clear c1-4) (clear c2-4) (clear c3-4) (clear c4-4) (right c0-0 c1-0) (right c1-0 c2-0)
    (right c2-0 c3-0) (right c3-0 c4-0) (right c0-1 c1-1) (right c1-1 c2-1) (right c2-1 c3-1) (right c3-1 c4-1)
    (right c0-2 c1-2) (right c1-2 c2-2) (right c2-2 c3-2) (right c3-2 c4-2) (right c0-3 c1-3) (right c1-3 c2-3)
    (right c2-3 c3-3) (right c3-3 c4-3) (right c0-4 c1-4) (right c1-4 c2-4) (right c2-4 c3-4) (right c3-4 c4-4)
    (down c0-0 c0-1) (down c1-0 c1-1) (down c2-0 c2-1) (down c3-0 c3-1) (down c4-0 c4-1) (down c0-1 c0-2)
    (down c1-1 c1-2) (down c2-1 c2-2) (down c3-1 c3-2) (down c4-1 c4-2) (down c0-2 c0-3) (down c1-2 c1-3)
    (down c2-2 c2-3) (down c3-2 c3-3) (down c4-2 c4-3) (down c0-3 c0-4) (down c1-3 c1-4) (down c2-3 c2-4)
    (down c3-3 c3-4) (down c4-3 c4-4) (= (total-cost) 0)
  )
  (:goal (and (clear c0-0) (clear c1-0) (clear c2-0) (clear c3-0) (clear c4-0)))
  (:metric minimize (total-cost))
)
