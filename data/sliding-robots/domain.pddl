; Robots on a board with walls. A push sets one robot sliding in a direction;
; it glides cell by cell and must halt once a wall or another robot is in its
; way, and only then can the next push come. A push costs 1, gliding and
; halting cost nothing.
(define (domain sliding-robots)
  (:requirements :typing :negative-preconditions :action-costs)
  (:types robot cell dir)
  (:predicates (adjacent ?c ?c2 - cell ?d - dir)
               (wall ?c - cell ?d - dir)
               (at ?r - robot ?c - cell)
               (vacant ?c - cell)
               (still)
               (sliding ?r - robot ?d - dir))
  (:functions (total-cost))
  (:action push
    :parameters (?r - robot ?d - dir)
    :precondition (still)
    :effect (and (not (still)) (sliding ?r ?d) (increase (total-cost) 1)))
  (:action glide
    :parameters (?r - robot ?d - dir ?c ?c2 - cell)
    :precondition (and (sliding ?r ?d) (at ?r ?c) (adjacent ?c ?c2 ?d) (not (wall ?c ?d)) (vacant ?c2))
    :effect (and (not (at ?r ?c)) (vacant ?c) (at ?r ?c2) (not (vacant ?c2)) (increase (total-cost) 0)))
  (:action halt-at-wall
    :parameters (?r - robot ?d - dir ?c - cell)
    :precondition (and (sliding ?r ?d) (at ?r ?c) (wall ?c ?d))
    :effect (and (not (sliding ?r ?d)) (still) (increase (total-cost) 0)))
  (:action halt-at-robot
    :parameters (?r - robot ?d - dir ?c ?c2 - cell)
    :precondition (and (sliding ?r ?d) (at ?r ?c) (adjacent ?c ?c2 ?d) (not (vacant ?c2)))
    :effect (and (not (sliding ?r ?d)) (still) (increase (total-cost) 0)))
)
