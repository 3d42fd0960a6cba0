; A robot walks a grid of lamps. Pressing the button of its cell toggles every
; lamp next to that cell, which needs a lit lamp nearby; the goal is a dark grid.
(define (domain lights)
  (:requirements :strips :typing :negative-preconditions :conditional-effects :derived-predicates
                 :universal-preconditions)
  (:types cell)
  (:predicates (robot-at ?c - cell)
               (adjacent ?a ?b - cell)
               (lit ?c - cell)
               (lit-near ?c - cell)
               (dark))
  (:derived (lit-near ?c - cell) (exists (?n - cell) (and (adjacent ?c ?n) (lit ?n))))
  (:derived (dark) (forall (?c - cell) (not (lit ?c))))

  (:action move
    :parameters (?from ?to - cell)
    :precondition (and (robot-at ?from) (adjacent ?from ?to))
    :effect (and (not (robot-at ?from)) (robot-at ?to)))

  (:action press
    :parameters (?c - cell)
    :precondition (and (robot-at ?c) (lit-near ?c))
    :effect (forall (?n - cell)
              (and (when (and (adjacent ?c ?n) (lit ?n)) (not (lit ?n)))
                   (when (and (adjacent ?c ?n) (not (lit ?n))) (lit ?n))))))
