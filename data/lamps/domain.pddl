; Lamps switched one at a time; a lamp switched off after burning is worn, and
; a worn lamp that is on when it is tapped breaks. Every conditional effect reads
; and writes only the action's own parameters, on atoms no state holds at first.
(define (domain lamps)
  (:requirements :typing :negative-preconditions :conditional-effects)
  (:types lamp)
  (:predicates (on ?l - lamp) (worn ?l - lamp) (broken ?l - lamp) (wired ?a ?b - lamp))
  (:action switch
    :parameters (?l - lamp)
    :precondition (not (broken ?l))
    :effect (and (when (on ?l) (and (not (on ?l)) (worn ?l)))
                 (when (not (on ?l)) (on ?l))))
  (:action tap
    :parameters (?a ?b - lamp)
    :precondition (and (wired ?a ?b) (worn ?a))
    :effect (and (when (and (on ?a) (worn ?b)) (broken ?a))
                 (when (broken ?b) (not (worn ?a)))))
)
