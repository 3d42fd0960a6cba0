; A system of processes. (edge ?p ?t ?l ?l2): process ?p may take transition ?t
; from location ?l to ?l2; ?t receives message ?m from channel ?c when
; (receives ?t ?c ?m), sends it when (sends ?t ?c ?m), and neither when
; (silent ?t). A channel is a ring of cells (ring ?c ?k ?k2) with a head (the
; next cell read) and a tail (the next cell written); after a receive or send the
; channel is unsettled until its pointer moves on. (stuck ?t): ?t's channel
; operation cannot be done now; (blocked ?p): ?p waits on a stuck transition or
; every transition from its location is stuck; (deadlock): all are blocked.
(define (domain philosophers)
  (:requirements :typing :negative-preconditions :derived-predicates :universal-preconditions)
  (:types process location transition channel cell message)
  (:predicates (edge ?p - process ?t - transition ?l ?l2 - location) (receives ?t - transition ?c - channel ?m - message)
               (sends ?t - transition ?c - channel ?m - message) (silent ?t - transition)
               (ring ?c - channel ?k ?k2 - cell)
               (at ?p - process ?l - location) (ready ?p - process) (chosen ?p - process ?t - transition)
               (done ?p - process ?t - transition)
               (head ?c - channel ?k - cell) (tail ?c - channel ?k - cell) (holds ?c - channel ?k - cell ?m - message)
               (vacant ?c - channel ?k - cell) (settled ?c - channel) (head-moving ?c - channel) (tail-moving ?c - channel)
               (stuck ?t - transition) (blocked ?p - process) (deadlock))
  (:derived (stuck ?t - transition)
    (or (exists (?c - channel ?m - message ?k - cell) (and (receives ?t ?c ?m) (head ?c ?k) (not (holds ?c ?k ?m))))
        (exists (?c - channel ?m - message ?k - cell) (and (sends ?t ?c ?m) (tail ?c ?k) (not (vacant ?c ?k))))))
  (:derived (blocked ?p - process)
    (or (exists (?t - transition) (and (chosen ?p ?t) (stuck ?t)))
        (exists (?l - location)
          (and (ready ?p) (at ?p ?l)
               (forall (?t - transition ?l2 - location) (or (not (edge ?p ?t ?l ?l2)) (stuck ?t)))))))
  (:derived (deadlock)
    (forall (?p - process) (blocked ?p)))
  (:action choose
    :parameters (?p - process ?t - transition ?l ?l2 - location)
    :precondition (and (ready ?p) (at ?p ?l) (edge ?p ?t ?l ?l2) (not (stuck ?t)))
    :effect (and (not (ready ?p)) (chosen ?p ?t)))
  (:action receive
    :parameters (?p - process ?t - transition ?c - channel ?m - message ?k - cell)
    :precondition (and (chosen ?p ?t) (receives ?t ?c ?m) (settled ?c) (head ?c ?k) (holds ?c ?k ?m))
    :effect (and (not (holds ?c ?k ?m)) (vacant ?c ?k) (not (settled ?c)) (head-moving ?c) (not (chosen ?p ?t))
                 (done ?p ?t)))
  (:action send
    :parameters (?p - process ?t - transition ?c - channel ?m - message ?k - cell)
    :precondition (and (chosen ?p ?t) (sends ?t ?c ?m) (settled ?c) (tail ?c ?k) (vacant ?c ?k))
    :effect (and (holds ?c ?k ?m) (not (vacant ?c ?k)) (not (settled ?c)) (tail-moving ?c) (not (chosen ?p ?t))
                 (done ?p ?t)))
  (:action move-head
    :parameters (?c - channel ?k ?k2 - cell)
    :precondition (and (head-moving ?c) (head ?c ?k) (ring ?c ?k ?k2))
    :effect (and (not (head-moving ?c)) (settled ?c) (not (head ?c ?k)) (head ?c ?k2)))
  (:action move-tail
    :parameters (?c - channel ?k ?k2 - cell)
    :precondition (and (tail-moving ?c) (tail ?c ?k) (ring ?c ?k ?k2))
    :effect (and (not (tail-moving ?c)) (settled ?c) (not (tail ?c ?k)) (tail ?c ?k2)))
  (:action step
    :parameters (?p - process ?t - transition ?l ?l2 - location)
    :precondition (and (chosen ?p ?t) (silent ?t) (at ?p ?l) (edge ?p ?t ?l ?l2))
    :effect (and (not (chosen ?p ?t)) (ready ?p) (not (at ?p ?l)) (at ?p ?l2)))
  (:action finish
    :parameters (?p - process ?t - transition ?l ?l2 - location)
    :precondition (and (done ?p ?t) (at ?p ?l) (edge ?p ?t ?l ?l2))
    :effect (and (not (done ?p ?t)) (ready ?p) (not (at ?p ?l)) (at ?p ?l2)))
)
