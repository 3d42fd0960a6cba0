(define (problem p01) (:domain sokoban)
  (:objects
    dir-left dir-right dir-up dir-down - direction
    player - player
    stone1 - stone
    pos-1-1 pos-2-1 pos-3-1 - location
  )
  (:init
    (is-nongoal pos-1-1) (at player pos-1-1) (move-dir pos-1-1 pos-2-1 dir-right) (is-nongoal pos-2-1) (at stone1 pos-2-1) (move-dir pos-2-1 pos-1-1 dir-left)
    (move-dir pos-2-1 pos-3-1 dir-right) (is-goal pos-3-1) (clear pos-3-1) (move-dir pos-3-1 pos-2-1 dir-left) (= (total-cost) 0)
  )
  (:goal (and (at-goal stone1)))
  (:metric minimize (total-cost))
)
