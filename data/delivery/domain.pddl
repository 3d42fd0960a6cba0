; Trucks move on a grid of cells and deliver packages one at a time.
(define (domain delivery)
  (:requirements :strips :typing)
  (:types cell locatable - object
          package truck - locatable)
  (:predicates (at ?x - locatable ?c - cell)
               (carrying ?t - truck ?p - package)
               (empty ?t - truck)
               (adjacent ?from ?to - cell))

  (:action move
    :parameters (?t - truck ?from ?to - cell)
    :precondition (and (adjacent ?from ?to) (at ?t ?from))
    :effect (and (not (at ?t ?from)) (at ?t ?to)))

  (:action pick-package
    :parameters (?t - truck ?p - package ?c - cell)
    :precondition (and (at ?t ?c) (at ?p ?c) (empty ?t))
    :effect (and (not (at ?p ?c)) (not (empty ?t)) (carrying ?t ?p)))

  (:action drop-package
    :parameters (?t - truck ?p - package ?c - cell)
    :precondition (and (at ?t ?c) (carrying ?t ?p))
    :effect (and (at ?p ?c) (empty ?t) (not (carrying ?t ?p)))))
