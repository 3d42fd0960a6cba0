; An assembly is built from the parts it requires: a part must be available to be
; committed, and the assembly is put together once every required part is
; committed to it. Taking an assembly apart frees its parts again.
(define (domain assembly)
  (:requirements :typing :negative-preconditions :universal-preconditions :conditional-effects)
  (:types assembly)
  (:predicates (available ?x - assembly) (complete ?x - assembly)
               (part-of ?x ?y - assembly) (committed ?x ?y - assembly) (incorporated ?x ?y - assembly)
               (before ?x ?y - assembly))
  (:action commit
    :parameters (?part ?whole - assembly)
    :precondition (and (part-of ?part ?whole) (available ?part) (not (complete ?whole))
                       (forall (?earlier - assembly) (imply (and (before ?earlier ?part) (part-of ?earlier ?whole))
                                                            (committed ?earlier ?whole))))
    :effect (and (committed ?part ?whole) (not (available ?part))))
  (:action release
    :parameters (?part ?whole - assembly)
    :precondition (and (committed ?part ?whole) (not (complete ?whole)))
    :effect (and (not (committed ?part ?whole)) (available ?part)))
  (:action assemble
    :parameters (?whole - assembly)
    :precondition (and (not (complete ?whole))
                       (forall (?part - assembly) (imply (part-of ?part ?whole) (committed ?part ?whole))))
    :effect (and (complete ?whole) (available ?whole)
                 (forall (?part - assembly) (when (part-of ?part ?whole)
                                                  (and (not (committed ?part ?whole)) (incorporated ?part ?whole))))))
  (:action disassemble
    :parameters (?whole - assembly)
    :precondition (and (complete ?whole) (available ?whole))
    :effect (and (not (complete ?whole)) (not (available ?whole))
                 (forall (?part - assembly) (when (incorporated ?part ?whole)
                                                  (and (not (incorporated ?part ?whole)) (available ?part))))))
)
