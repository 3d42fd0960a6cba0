; Hosts on a network hold data items on disk and in memory. An item is read from
; disk into memory, sent along a link into another host's memory, or made in
; memory by a script from two items there; it can be written to disk and dropped
; from memory. Memory is counted in free units: taking an item of size ?k into
; memory moves the host's free level from ?a to ?b where (minus ?a ?k ?b). Costs
; come from the problem's tables of reading, sending and running costs.
(define (domain network-data)
  (:requirements :typing :negative-preconditions :action-costs)
  (:types item host script units)
  (:predicates (makes ?s - script ?a ?b ?c - item) (link ?h ?g - host) (size ?d - item ?k - units)
               (minus ?a ?k ?b - units) (on-disk ?d - item ?h - host) (in-memory ?d - item ?h - host)
               (free ?h - host ?a - units))
  (:functions (total-cost) (disk-cost ?h - host ?k - units) (send-cost ?h ?g - host) (run-cost ?s - script ?h - host))
  (:action read
    :parameters (?d - item ?h - host ?k ?a ?b - units)
    :precondition (and (on-disk ?d ?h) (not (in-memory ?d ?h)) (size ?d ?k) (free ?h ?a) (minus ?a ?k ?b))
    :effect (and (in-memory ?d ?h) (not (free ?h ?a)) (free ?h ?b) (increase (total-cost) (disk-cost ?h ?k))))
  (:action write
    :parameters (?d - item ?h - host ?k - units)
    :precondition (and (in-memory ?d ?h) (not (on-disk ?d ?h)) (size ?d ?k))
    :effect (and (on-disk ?d ?h) (increase (total-cost) (disk-cost ?h ?k))))
  (:action drop
    :parameters (?d - item ?h - host ?k ?a ?b - units)
    :precondition (and (in-memory ?d ?h) (size ?d ?k) (free ?h ?b) (minus ?a ?k ?b))
    :effect (and (not (in-memory ?d ?h)) (not (free ?h ?b)) (free ?h ?a) (increase (total-cost) 0)))
  (:action send
    :parameters (?d - item ?h ?g - host ?k ?a ?b - units)
    :precondition (and (link ?h ?g) (in-memory ?d ?h) (not (in-memory ?d ?g)) (size ?d ?k) (free ?g ?a) (minus ?a ?k ?b))
    :effect (and (in-memory ?d ?g) (not (free ?g ?a)) (free ?g ?b) (increase (total-cost) (send-cost ?h ?g))))
  (:action run
    :parameters (?s - script ?x ?y ?z - item ?h - host ?k ?a ?b - units)
    :precondition (and (makes ?s ?x ?y ?z) (in-memory ?x ?h) (in-memory ?y ?h) (not (in-memory ?z ?h))
                       (size ?z ?k) (free ?h ?a) (minus ?a ?k ?b))
    :effect (and (in-memory ?z ?h) (not (free ?h ?a)) (free ?h ?b) (increase (total-cost) (run-cost ?s ?h))))
)
