; Rovers drive over their own traversal graphs, sample soil and rock into a
; store, calibrate cameras on targets, take images and send the data to the
; lander from a waypoint that sees it; the lander's channel takes one message.
(define (domain rovers)
  (:requirements :typing)
  (:types rover waypoint store camera mode lander objective)
  (:predicates (at ?x - rover ?y - waypoint) (at-lander ?x - lander ?y - waypoint)
               (can-traverse ?r - rover ?x - waypoint ?y - waypoint)
               (equipped-for-soil-analysis ?r - rover) (equipped-for-rock-analysis ?r - rover)
               (equipped-for-imaging ?r - rover)
               (empty ?s - store) (have-rock-analysis ?r - rover ?w - waypoint)
               (have-soil-analysis ?r - rover ?w - waypoint) (full ?s - store)
               (calibrated ?c - camera ?r - rover) (supports ?c - camera ?m - mode)
               (available ?r - rover) (visible ?w - waypoint ?p - waypoint)
               (have-image ?r - rover ?o - objective ?m - mode)
               (communicated-soil-data ?w - waypoint) (communicated-rock-data ?w - waypoint)
               (communicated-image-data ?o - objective ?m - mode)
               (at-soil-sample ?w - waypoint) (at-rock-sample ?w - waypoint)
               (visible-from ?o - objective ?w - waypoint)
               (store-of ?s - store ?r - rover) (calibration-target ?i - camera ?o - objective)
               (on-board ?i - camera ?r - rover) (channel-free ?l - lander))
  (:action navigate
    :parameters (?x - rover ?y - waypoint ?z - waypoint)
    :precondition (and (can-traverse ?x ?y ?z) (available ?x) (at ?x ?y) (visible ?y ?z))
    :effect (and (not (at ?x ?y)) (at ?x ?z)))
  (:action sample-soil
    :parameters (?x - rover ?s - store ?p - waypoint)
    :precondition (and (at ?x ?p) (at-soil-sample ?p) (equipped-for-soil-analysis ?x) (store-of ?s ?x) (empty ?s))
    :effect (and (not (empty ?s)) (full ?s) (have-soil-analysis ?x ?p) (not (at-soil-sample ?p))))
  (:action sample-rock
    :parameters (?x - rover ?s - store ?p - waypoint)
    :precondition (and (at ?x ?p) (at-rock-sample ?p) (equipped-for-rock-analysis ?x) (store-of ?s ?x) (empty ?s))
    :effect (and (not (empty ?s)) (full ?s) (have-rock-analysis ?x ?p) (not (at-rock-sample ?p))))
  (:action drop
    :parameters (?x - rover ?y - store)
    :precondition (and (store-of ?y ?x) (full ?y))
    :effect (and (not (full ?y)) (empty ?y)))
  (:action calibrate
    :parameters (?r - rover ?i - camera ?t - objective ?w - waypoint)
    :precondition (and (equipped-for-imaging ?r) (calibration-target ?i ?t) (at ?r ?w) (visible-from ?t ?w) (on-board ?i ?r))
    :effect (calibrated ?i ?r))
  (:action take-image
    :parameters (?r - rover ?p - waypoint ?o - objective ?i - camera ?m - mode)
    :precondition (and (calibrated ?i ?r) (on-board ?i ?r) (equipped-for-imaging ?r) (supports ?i ?m)
                       (visible-from ?o ?p) (at ?r ?p))
    :effect (and (have-image ?r ?o ?m) (not (calibrated ?i ?r))))
  (:action communicate-soil-data
    :parameters (?r - rover ?l - lander ?p - waypoint ?x - waypoint ?y - waypoint)
    :precondition (and (at ?r ?x) (at-lander ?l ?y) (have-soil-analysis ?r ?p) (visible ?x ?y) (available ?r) (channel-free ?l))
    :effect (communicated-soil-data ?p))
  (:action communicate-rock-data
    :parameters (?r - rover ?l - lander ?p - waypoint ?x - waypoint ?y - waypoint)
    :precondition (and (at ?r ?x) (at-lander ?l ?y) (have-rock-analysis ?r ?p) (visible ?x ?y) (available ?r) (channel-free ?l))
    :effect (communicated-rock-data ?p))
  (:action communicate-image-data
    :parameters (?r - rover ?l - lander ?o - objective ?m - mode ?x - waypoint ?y - waypoint)
    :precondition (and (at ?r ?x) (at-lander ?l ?y) (have-image ?r ?o ?m) (visible ?x ?y) (available ?r) (channel-free ?l))
    :effect (communicated-image-data ?o ?m))
)
