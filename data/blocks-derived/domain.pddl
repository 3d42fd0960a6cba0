; Blocks world with a gripper whose goals talk about derived relations:
; above is the transitive closure of on, and two blocks are apart when
; neither is above the other (negation of the lower-stratum above).
(define (domain blocks-derived)
  (:requirements :strips :typing :negative-preconditions :derived-predicates
                 :existential-preconditions)
  (:types block)
  (:predicates (on ?x - block ?y - block) (ontable ?x - block) (clear ?x - block)
               (handempty) (holding ?x - block)
               (above ?x - block ?y - block) (apart ?x - block ?y - block))

  (:derived (above ?x - block ?y - block)
    (on ?x ?y))

  (:derived (above ?x - block ?y - block)
    (exists (?z - block) (and (on ?x ?z) (above ?z ?y))))

  (:derived (apart ?x - block ?y - block)
    (and (not (above ?x ?y)) (not (above ?y ?x))))

  (:action pick-up
    :parameters (?x - block)
    :precondition (and (clear ?x) (ontable ?x) (handempty))
    :effect (and (not (ontable ?x)) (not (clear ?x)) (not (handempty)) (holding ?x)))

  (:action put-down
    :parameters (?x - block)
    :precondition (holding ?x)
    :effect (and (not (holding ?x)) (clear ?x) (handempty) (ontable ?x)))

  (:action stack
    :parameters (?x - block ?y - block)
    :precondition (and (holding ?x) (clear ?y))
    :effect (and (not (holding ?x)) (not (clear ?y)) (clear ?x) (handempty) (on ?x ?y)))

  (:action unstack
    :parameters (?x - block ?y - block)
    :precondition (and (on ?x ?y) (clear ?x) (handempty))
    :effect (and (holding ?x) (clear ?y) (not (clear ?x)) (not (handempty)) (not (on ?x ?y)))))
