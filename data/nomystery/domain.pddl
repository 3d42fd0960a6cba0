; A truck carries packages between locations; driving a road burns the road's
; fuel levels and fuel never comes back. (sum ?a ?b ?c): level a plus level b is c.
(define (domain nomystery)
  (:requirements :typing)
  (:types location truck package level)
  (:predicates (at ?t - truck ?l - location)
               (pkg-at ?p - package ?l - location)
               (in ?p - package ?t - truck)
               (connected ?from ?to - location)
               (fuel-cost ?from ?to - location ?c - level)
               (fuel ?t - truck ?f - level)
               (sum ?a ?b ?c - level))
  (:action drive
    :parameters (?t - truck ?from ?to - location ?cost ?before ?after - level)
    :precondition (and (at ?t ?from) (connected ?from ?to) (fuel-cost ?from ?to ?cost)
                       (fuel ?t ?before) (sum ?after ?cost ?before))
    :effect (and (not (at ?t ?from)) (at ?t ?to) (not (fuel ?t ?before)) (fuel ?t ?after)))
  (:action load
    :parameters (?p - package ?t - truck ?l - location)
    :precondition (and (at ?t ?l) (pkg-at ?p ?l))
    :effect (and (not (pkg-at ?p ?l)) (in ?p ?t)))
  (:action unload
    :parameters (?p - package ?t - truck ?l - location)
    :precondition (and (at ?t ?l) (in ?p ?t))
    :effect (and (not (in ?p ?t)) (pkg-at ?p ?l)))
)
