; Parts go through machines that set some properties of a part and remove others (conditional
; effects); a machine works one part per time step, and a part is worked once per step.
(define (domain schedule)
  (:requirements :typing :negative-preconditions :conditional-effects)
  (:types part machine)
  (:constants polish roll lathe grind punch drill spray-red spray-blue immersion-red immersion-blue - machine)
  (:predicates (busy ?m - machine) (scheduled ?x - part) (objscheduled)
               (has-hole ?x - part) (painted-blue ?x - part) (painted-red ?x - part) (shape-cylindrical ?x - part) (surface-polished ?x - part) (surface-rough ?x - part) (surface-smooth ?x - part))
  (:action do-polish
    :parameters (?x - part)
    :precondition (and (not (busy polish)) (not (scheduled ?x)))
    :effect (and (busy polish) (scheduled ?x) (objscheduled) (surface-polished ?x) (when (surface-rough ?x) (not (surface-rough ?x)))))
  (:action do-roll
    :parameters (?x - part)
    :precondition (and (not (busy roll)) (not (scheduled ?x)))
    :effect (and (busy roll) (scheduled ?x) (objscheduled) (shape-cylindrical ?x) (when (surface-polished ?x) (not (surface-polished ?x))) (when (painted-red ?x) (not (painted-red ?x))) (when (painted-blue ?x) (not (painted-blue ?x))) (when (has-hole ?x) (not (has-hole ?x)))))
  (:action do-lathe
    :parameters (?x - part)
    :precondition (and (not (busy lathe)) (not (scheduled ?x)))
    :effect (and (busy lathe) (scheduled ?x) (objscheduled) (shape-cylindrical ?x) (surface-rough ?x) (when (painted-red ?x) (not (painted-red ?x))) (when (painted-blue ?x) (not (painted-blue ?x))) (when (surface-polished ?x) (not (surface-polished ?x)))))
  (:action do-grind
    :parameters (?x - part)
    :precondition (and (not (busy grind)) (not (scheduled ?x)))
    :effect (and (busy grind) (scheduled ?x) (objscheduled) (surface-smooth ?x) (when (surface-rough ?x) (not (surface-rough ?x))) (when (painted-red ?x) (not (painted-red ?x))) (when (painted-blue ?x) (not (painted-blue ?x)))))
  (:action do-punch
    :parameters (?x - part)
    :precondition (and (not (busy punch)) (not (scheduled ?x)))
    :effect (and (busy punch) (scheduled ?x) (objscheduled) (has-hole ?x) (surface-rough ?x) (when (surface-polished ?x) (not (surface-polished ?x))) (when (surface-smooth ?x) (not (surface-smooth ?x)))))
  (:action do-drill
    :parameters (?x - part)
    :precondition (and (not (busy drill)) (not (scheduled ?x)) (shape-cylindrical ?x))
    :effect (and (busy drill) (scheduled ?x) (objscheduled) (has-hole ?x)))
  (:action do-spray-red
    :parameters (?x - part)
    :precondition (and (not (busy spray-red)) (not (scheduled ?x)))
    :effect (and (busy spray-red) (scheduled ?x) (objscheduled) (painted-red ?x) (when (painted-blue ?x) (not (painted-blue ?x)))))
  (:action do-spray-blue
    :parameters (?x - part)
    :precondition (and (not (busy spray-blue)) (not (scheduled ?x)))
    :effect (and (busy spray-blue) (scheduled ?x) (objscheduled) (painted-blue ?x) (when (painted-red ?x) (not (painted-red ?x)))))
  (:action do-immersion-red
    :parameters (?x - part)
    :precondition (and (not (busy immersion-red)) (not (scheduled ?x)) (shape-cylindrical ?x))
    :effect (and (busy immersion-red) (scheduled ?x) (objscheduled) (painted-red ?x) (when (painted-blue ?x) (not (painted-blue ?x)))))
  (:action do-immersion-blue
    :parameters (?x - part)
    :precondition (and (not (busy immersion-blue)) (not (scheduled ?x)) (shape-cylindrical ?x))
    :effect (and (busy immersion-blue) (scheduled ?x) (objscheduled) (painted-blue ?x) (when (painted-red ?x) (not (painted-red ?x)))))
  (:action do-time-step
    :parameters ()
    :precondition (objscheduled)
    :effect (and (not (objscheduled))
                 (forall (?x - part) (when (scheduled ?x) (not (scheduled ?x))))
                 (forall (?m - machine) (when (busy ?m) (not (busy ?m))))))
)
