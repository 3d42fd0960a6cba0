; A control panel: switches wired to a board are flipped on and off once the board
; has power, the panel lights while switch s1 is on, and a lit panel can be locked.
; Most actions take no parameters and test atoms by name: negated, derived, static,
; contradictory, or none at all; the switch actions with parameters lie between them.
(define (domain panel)
  (:requirements :strips :typing :negative-preconditions :derived-predicates)
  (:types switch)
  (:constants s1 s2 s3 - switch)
  (:predicates (on ?s - switch) (wired ?s - switch) (powered) (locked) (alarm) (lit) (sealed))

  (:derived (lit) (and (powered) (on s1)))

  (:action power-up
    :parameters ()
    :precondition (not (powered))
    :effect (powered))

  (:action flip-on
    :parameters (?s - switch)
    :precondition (and (powered) (wired ?s) (not (on ?s)))
    :effect (on ?s))

  (:action lock
    :parameters ()
    :precondition (and (lit) (not (locked)))
    :effect (locked))

  (:action tap
    :parameters ()
    :precondition (and)
    :effect (not (alarm)))

  (:action short-circuit
    :parameters ()
    :precondition (and (alarm) (not (alarm)))
    :effect (sealed))

  (:action trip-unwired
    :parameters ()
    :precondition (and (wired s3) (on s1))
    :effect (alarm))

  (:action trip-wired
    :parameters ()
    :precondition (and (wired s2) (on s2) (not (lit)))
    :effect (alarm))

  (:action flip-off
    :parameters (?s - switch)
    :precondition (on ?s)
    :effect (not (on ?s)))

  (:action reset
    :parameters ()
    :precondition (and (locked) (alarm) (not (on s1)))
    :effect (and (not (locked)) (not (powered))))

  (:action seal
    :parameters ()
    :precondition (sealed)
    :effect (locked))
)
