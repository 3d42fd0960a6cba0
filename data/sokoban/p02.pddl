(define (problem p02) (:domain sokoban)
  (:objects
    dir-left dir-right dir-up dir-down - direction
    player - player
    stone4 stone5 - stone
    pos-1-1 pos-1-2 pos-2-1 pos-2-2 pos-3-1 pos-3-2 pos-4-1 pos-4-2 - location
  )
  (:init
    (is-nongoal pos-1-1) (at player pos-1-1) (move-dir pos-1-1 pos-2-1 dir-right) (move-dir pos-1-1 pos-1-2 dir-down) (is-nongoal pos-1-2) (clear pos-1-2)
    (move-dir pos-1-2 pos-2-2 dir-right) (move-dir pos-1-2 pos-1-1 dir-up) (is-nongoal pos-2-1) (clear pos-2-1) (move-dir pos-2-1 pos-1-1 dir-left) (move-dir pos-2-1 pos-3-1 dir-right)
    (move-dir pos-2-1 pos-2-2 dir-down) (is-nongoal pos-2-2) (clear pos-2-2) (move-dir pos-2-2 pos-1-2 dir-left) (move-dir pos-2-2 pos-3-2 dir-right) (move-dir pos-2-2 pos-2-1 dir-up)
    (is-nongoal pos-3-1) (at stone4 pos-3-1) (move-dir pos-3-1 pos-2-1 dir-left) (move-dir pos-3-1 pos-4-1 dir-right) (move-dir pos-3-1 pos-3-2 dir-down) (is-nongoal pos-3-2)
    (at stone5 pos-3-2) (move-dir pos-3-2 pos-2-2 dir-left) (move-dir pos-3-2 pos-4-2 dir-right) (move-dir pos-3-2 pos-3-1 dir-up) (is-goal pos-4-1) (clear pos-4-1)
    (move-dir pos-4-1 pos-3-1 dir-left) (move-dir pos-4-1 pos-4-2 dir-down) (is-goal pos-4-2) (clear pos-4-2) (move-dir pos-4-2 pos-3-2 dir-left) (move-dir pos-4-2 pos-4-1 dir-up)
    (= (total-cost) 0)
  )
  (:goal (and (at-goal stone4) (at-goal stone5)))
  (:metric minimize (total-cost))
)
