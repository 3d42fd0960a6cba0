(define (problem p03) (:domain sokoban)
  (:objects
    dir-left dir-right dir-up dir-down - direction
    player - player
    stone5 stone8 - stone
    pos-1-1 pos-1-2 pos-1-3 pos-1-4 pos-2-1 pos-2-2 pos-2-4 pos-3-1 pos-3-2 pos-3-3 pos-3-4 pos-4-1 pos-4-2 pos-4-3 pos-4-4 - location
  )
  (:init
    (is-nongoal pos-1-1) (clear pos-1-1) (move-dir pos-1-1 pos-2-1 dir-right) (move-dir pos-1-1 pos-1-2 dir-down) (is-nongoal pos-1-2) (clear pos-1-2)
    (move-dir pos-1-2 pos-2-2 dir-right) (move-dir pos-1-2 pos-1-1 dir-up) (move-dir pos-1-2 pos-1-3 dir-down) (is-goal pos-1-3) (clear pos-1-3) (move-dir pos-1-3 pos-1-2 dir-up)
    (move-dir pos-1-3 pos-1-4 dir-down) (is-nongoal pos-1-4) (clear pos-1-4) (move-dir pos-1-4 pos-2-4 dir-right) (move-dir pos-1-4 pos-1-3 dir-up) (is-nongoal pos-2-1)
    (clear pos-2-1) (move-dir pos-2-1 pos-1-1 dir-left) (move-dir pos-2-1 pos-3-1 dir-right) (move-dir pos-2-1 pos-2-2 dir-down) (is-nongoal pos-2-2) (at stone5 pos-2-2)
    (move-dir pos-2-2 pos-1-2 dir-left) (move-dir pos-2-2 pos-3-2 dir-right) (move-dir pos-2-2 pos-2-1 dir-up) (is-nongoal pos-2-4) (clear pos-2-4) (move-dir pos-2-4 pos-1-4 dir-left)
    (move-dir pos-2-4 pos-3-4 dir-right) (is-goal pos-3-1) (clear pos-3-1) (move-dir pos-3-1 pos-2-1 dir-left) (move-dir pos-3-1 pos-4-1 dir-right) (move-dir pos-3-1 pos-3-2 dir-down)
    (is-nongoal pos-3-2) (at stone8 pos-3-2) (move-dir pos-3-2 pos-2-2 dir-left) (move-dir pos-3-2 pos-4-2 dir-right) (move-dir pos-3-2 pos-3-1 dir-up) (move-dir pos-3-2 pos-3-3 dir-down)
    (is-nongoal pos-3-3) (at player pos-3-3) (move-dir pos-3-3 pos-4-3 dir-right) (move-dir pos-3-3 pos-3-2 dir-up) (move-dir pos-3-3 pos-3-4 dir-down) (is-nongoal pos-3-4)
    (clear pos-3-4) (move-dir pos-3-4 pos-2-4 dir-left) (move-dir pos-3-4 pos-4-4 dir-right) (move-dir pos-3-4 pos-3-3 dir-up) (is-nongoal pos-4-1) (clear pos-4-1)
    (move-dir pos-4-1 pos-3-1 dir-left) (move-dir pos-4-1 pos-4-2 dir-down) (is-nongoal pos-4-2) (clear pos-4-2) (move-dir pos-4-2 pos-3-2 dir-left) (move-dir pos-4-2 pos-4-1 dir-up)
    (move-dir pos-4-2 pos-4-3 dir-down) (is-nongoal pos-4-3) (clear pos-4-3) (move-dir pos-4-3 pos-3-3 dir-left) (move-dir pos-4-3 pos-4-2 dir-up) (move-dir pos-4-3 pos-4-4 dir-down)
    (is-nongoal pos-4-4) (clear pos-4-4) (move-dir pos-4-4 pos-3-4 dir-left) (move-dir pos-4-4 pos-4-3 dir-up) (= (total-cost) 0)
  )
  (:goal (and (at-goal stone5) (at-goal stone8)))
  (:metric minimize (total-cost))
)
