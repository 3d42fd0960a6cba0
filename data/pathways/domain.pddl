; Reactions combine available molecules into complexes; at most as many
; substances can be chosen as the levels allow. (present ?m): ?m is available or
; a part of an available complex; catalysed reactions need their catalyst present.
(define (domain pathways)
  (:requirements :typing :derived-predicates :negative-preconditions)
  (:types level molecule - object simple complex - molecule)
  (:predicates (association-reaction ?x1 ?x2 - molecule ?x3 - complex)
               (catalyzed-association-reaction ?x1 ?x2 - molecule ?x3 - complex ?c - molecule)
               (part-of ?x - molecule ?c - complex)
               (chosen ?s - simple)
               (available ?x - molecule)
               (possible ?s - simple)
               (num-subs ?l - level)
               (next ?l1 ?l2 - level)
               (present ?x - molecule)
               (goal-reached))
  (:derived (present ?x - molecule) (available ?x))
  (:derived (present ?x - molecule) (exists (?c - complex) (and (part-of ?x ?c) (present ?c))))
  (:action choose
    :parameters (?x - simple ?l1 ?l2 - level)
    :precondition (and (possible ?x) (not (chosen ?x)) (num-subs ?l2) (next ?l1 ?l2))
    :effect (and (chosen ?x) (not (num-subs ?l2)) (num-subs ?l1)))
  (:action initialize
    :parameters (?x - simple)
    :precondition (and (chosen ?x) (not (available ?x)))
    :effect (available ?x))
  (:action associate
    :parameters (?x1 ?x2 - molecule ?x3 - complex)
    :precondition (and (association-reaction ?x1 ?x2 ?x3) (available ?x1) (available ?x2))
    :effect (and (not (available ?x1)) (not (available ?x2)) (available ?x3)))
  (:action associate-with-catalyze
    :parameters (?x1 ?x2 - molecule ?x3 - complex ?c - molecule)
    :precondition (and (catalyzed-association-reaction ?x1 ?x2 ?x3 ?c) (available ?x1) (available ?x2) (present ?c))
    :effect (and (not (available ?x1)) (not (available ?x2)) (available ?x3)))
)
