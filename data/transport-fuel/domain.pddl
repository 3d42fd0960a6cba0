; Trucks carry packages between locations. Driving a road burns the fuel the
; road costs, fuel never comes back; a truck holds as many packages as its
; capacity levels allow, and packages are lifted by the crane of a location.
; (sum ?a ?b ?c) means level ?a plus level ?b is level ?c.
(define (domain transport-fuel)
  (:requirements :strips :typing)
  (:types location truck package driver crane level)
  (:predicates (at ?t - truck ?l - location)
               (pkg-at ?p - package ?l - location)
               (in ?p - package ?t - truck)
               (drives ?d - driver ?t - truck)
               (crane-at ?k - crane ?l - location)
               (fuel-cost ?from ?to - location ?c - level)
               (fuel ?t - truck ?f - level)
               (capacity ?t - truck ?c - level)
               (sum ?a ?b ?c - level)
               (next ?a ?b - level))

  (:action drive
    :parameters (?t - truck ?d - driver ?from ?to - location ?cost ?before ?after - level)
    :precondition (and (at ?t ?from) (drives ?d ?t) (fuel-cost ?from ?to ?cost)
                       (fuel ?t ?before) (sum ?after ?cost ?before))
    :effect (and (not (at ?t ?from)) (at ?t ?to) (not (fuel ?t ?before)) (fuel ?t ?after)))

  (:action load
    :parameters (?p - package ?t - truck ?l - location ?k - crane ?before ?after - level)
    :precondition (and (pkg-at ?p ?l) (at ?t ?l) (crane-at ?k ?l)
                       (capacity ?t ?before) (next ?after ?before))
    :effect (and (not (pkg-at ?p ?l)) (in ?p ?t) (not (capacity ?t ?before)) (capacity ?t ?after)))

  (:action unload
    :parameters (?p - package ?t - truck ?l - location ?k - crane ?before ?after - level)
    :precondition (and (in ?p ?t) (at ?t ?l) (crane-at ?k ?l)
                       (capacity ?t ?before) (next ?before ?after))
    :effect (and (not (in ?p ?t)) (pkg-at ?p ?l) (not (capacity ?t ?before)) (capacity ?t ?after))))
