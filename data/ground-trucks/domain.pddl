; Trucks carry packages in cargo areas, every action already ground by hand: an area is
; loaded and unloaded only while the areas nearer the door are free. A truck or package
; without an initial location takes no part in a problem.
(define (domain ground-trucks)
  (:requirements :strips)
  (:predicates (at-p0-l0) (at-p0-l1) (at-p0-l2) (at-p0-l3) (at-p0-l4) (at-p0-l5) (at-p1-l0) (at-p1-l1) (at-p1-l2) (at-p1-l3) (at-p1-l4) (at-p1-l5) (at-p2-l0) (at-p2-l1) (at-p2-l2) (at-p2-l3) (at-p2-l4) (at-p2-l5) (at-p3-l0) (at-p3-l1) (at-p3-l2) (at-p3-l3) (at-p3-l4) (at-p3-l5) (at-p4-l0) (at-p4-l1) (at-p4-l2) (at-p4-l3) (at-p4-l4) (at-p4-l5) (at-p5-l0) (at-p5-l1) (at-p5-l2) (at-p5-l3) (at-p5-l4) (at-p5-l5) (at-t0-l0) (at-t0-l1) (at-t0-l2) (at-t0-l3) (at-t0-l4) (at-t0-l5) (at-t1-l0) (at-t1-l1) (at-t1-l2) (at-t1-l3) (at-t1-l4) (at-t1-l5) (delivered-p0) (delivered-p1) (delivered-p2) (delivered-p3) (delivered-p4) (delivered-p5) (free-t0-a0) (free-t0-a1) (free-t1-a0) (free-t1-a1) (in-p0-t0-a0) (in-p0-t0-a1) (in-p0-t1-a0) (in-p0-t1-a1) (in-p1-t0-a0) (in-p1-t0-a1) (in-p1-t1-a0) (in-p1-t1-a1) (in-p2-t0-a0) (in-p2-t0-a1) (in-p2-t1-a0) (in-p2-t1-a1) (in-p3-t0-a0) (in-p3-t0-a1) (in-p3-t1-a0) (in-p3-t1-a1) (in-p4-t0-a0) (in-p4-t0-a1) (in-p4-t1-a0) (in-p4-t1-a1) (in-p5-t0-a0) (in-p5-t0-a1) (in-p5-t1-a0) (in-p5-t1-a1))
  (:action drive-t0-l0-l1
    :parameters ()
    :precondition (and (at-t0-l0))
    :effect (and (at-t0-l1) (not (at-t0-l0))))
  (:action drive-t0-l0-l4
    :parameters ()
    :precondition (and (at-t0-l0))
    :effect (and (at-t0-l4) (not (at-t0-l0))))
  (:action drive-t0-l0-l5
    :parameters ()
    :precondition (and (at-t0-l0))
    :effect (and (at-t0-l5) (not (at-t0-l0))))
  (:action drive-t0-l1-l0
    :parameters ()
    :precondition (and (at-t0-l1))
    :effect (and (at-t0-l0) (not (at-t0-l1))))
  (:action drive-t0-l1-l2
    :parameters ()
    :precondition (and (at-t0-l1))
    :effect (and (at-t0-l2) (not (at-t0-l1))))
  (:action drive-t0-l2-l1
    :parameters ()
    :precondition (and (at-t0-l2))
    :effect (and (at-t0-l1) (not (at-t0-l2))))
  (:action drive-t0-l2-l3
    :parameters ()
    :precondition (and (at-t0-l2))
    :effect (and (at-t0-l3) (not (at-t0-l2))))
  (:action drive-t0-l3-l1
    :parameters ()
    :precondition (and (at-t0-l3))
    :effect (and (at-t0-l1) (not (at-t0-l3))))
  (:action drive-t0-l3-l2
    :parameters ()
    :precondition (and (at-t0-l3))
    :effect (and (at-t0-l2) (not (at-t0-l3))))
  (:action drive-t0-l3-l4
    :parameters ()
    :precondition (and (at-t0-l3))
    :effect (and (at-t0-l4) (not (at-t0-l3))))
  (:action drive-t0-l4-l3
    :parameters ()
    :precondition (and (at-t0-l4))
    :effect (and (at-t0-l3) (not (at-t0-l4))))
  (:action drive-t0-l4-l5
    :parameters ()
    :precondition (and (at-t0-l4))
    :effect (and (at-t0-l5) (not (at-t0-l4))))
  (:action drive-t0-l5-l3
    :parameters ()
    :precondition (and (at-t0-l5))
    :effect (and (at-t0-l3) (not (at-t0-l5))))
  (:action drive-t0-l5-l4
    :parameters ()
    :precondition (and (at-t0-l5))
    :effect (and (at-t0-l4) (not (at-t0-l5))))
  (:action load-p0-t0-a0-l0
    :parameters ()
    :precondition (and (at-t0-l0) (at-p0-l0) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p0-t0-a0) (not (at-p0-l0)) (not (free-t0-a0))))
  (:action unload-p0-t0-a0-l0
    :parameters ()
    :precondition (and (at-t0-l0) (in-p0-t0-a0) (free-t0-a1))
    :effect (and (at-p0-l0) (free-t0-a0) (not (in-p0-t0-a0))))
  (:action load-p0-t0-a1-l0
    :parameters ()
    :precondition (and (at-t0-l0) (at-p0-l0) (free-t0-a1))
    :effect (and (in-p0-t0-a1) (not (at-p0-l0)) (not (free-t0-a1))))
  (:action unload-p0-t0-a1-l0
    :parameters ()
    :precondition (and (at-t0-l0) (in-p0-t0-a1))
    :effect (and (at-p0-l0) (free-t0-a1) (not (in-p0-t0-a1))))
  (:action load-p0-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (at-p0-l1) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p0-t0-a0) (not (at-p0-l1)) (not (free-t0-a0))))
  (:action unload-p0-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p0-t0-a0) (free-t0-a1))
    :effect (and (at-p0-l1) (free-t0-a0) (not (in-p0-t0-a0))))
  (:action load-p0-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (at-p0-l1) (free-t0-a1))
    :effect (and (in-p0-t0-a1) (not (at-p0-l1)) (not (free-t0-a1))))
  (:action unload-p0-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p0-t0-a1))
    :effect (and (at-p0-l1) (free-t0-a1) (not (in-p0-t0-a1))))
  (:action load-p0-t0-a0-l2
    :parameters ()
    :precondition (and (at-t0-l2) (at-p0-l2) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p0-t0-a0) (not (at-p0-l2)) (not (free-t0-a0))))
  (:action unload-p0-t0-a0-l2
    :parameters ()
    :precondition (and (at-t0-l2) (in-p0-t0-a0) (free-t0-a1))
    :effect (and (at-p0-l2) (free-t0-a0) (not (in-p0-t0-a0))))
  (:action load-p0-t0-a1-l2
    :parameters ()
    :precondition (and (at-t0-l2) (at-p0-l2) (free-t0-a1))
    :effect (and (in-p0-t0-a1) (not (at-p0-l2)) (not (free-t0-a1))))
  (:action unload-p0-t0-a1-l2
    :parameters ()
    :precondition (and (at-t0-l2) (in-p0-t0-a1))
    :effect (and (at-p0-l2) (free-t0-a1) (not (in-p0-t0-a1))))
  (:action load-p0-t0-a0-l3
    :parameters ()
    :precondition (and (at-t0-l3) (at-p0-l3) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p0-t0-a0) (not (at-p0-l3)) (not (free-t0-a0))))
  (:action unload-p0-t0-a0-l3
    :parameters ()
    :precondition (and (at-t0-l3) (in-p0-t0-a0) (free-t0-a1))
    :effect (and (at-p0-l3) (free-t0-a0) (not (in-p0-t0-a0))))
  (:action load-p0-t0-a1-l3
    :parameters ()
    :precondition (and (at-t0-l3) (at-p0-l3) (free-t0-a1))
    :effect (and (in-p0-t0-a1) (not (at-p0-l3)) (not (free-t0-a1))))
  (:action unload-p0-t0-a1-l3
    :parameters ()
    :precondition (and (at-t0-l3) (in-p0-t0-a1))
    :effect (and (at-p0-l3) (free-t0-a1) (not (in-p0-t0-a1))))
  (:action load-p0-t0-a0-l4
    :parameters ()
    :precondition (and (at-t0-l4) (at-p0-l4) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p0-t0-a0) (not (at-p0-l4)) (not (free-t0-a0))))
  (:action unload-p0-t0-a0-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p0-t0-a0) (free-t0-a1))
    :effect (and (at-p0-l4) (free-t0-a0) (not (in-p0-t0-a0))))
  (:action load-p0-t0-a1-l4
    :parameters ()
    :precondition (and (at-t0-l4) (at-p0-l4) (free-t0-a1))
    :effect (and (in-p0-t0-a1) (not (at-p0-l4)) (not (free-t0-a1))))
  (:action unload-p0-t0-a1-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p0-t0-a1))
    :effect (and (at-p0-l4) (free-t0-a1) (not (in-p0-t0-a1))))
  (:action load-p0-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (at-p0-l5) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p0-t0-a0) (not (at-p0-l5)) (not (free-t0-a0))))
  (:action unload-p0-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p0-t0-a0) (free-t0-a1))
    :effect (and (at-p0-l5) (free-t0-a0) (not (in-p0-t0-a0))))
  (:action load-p0-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (at-p0-l5) (free-t0-a1))
    :effect (and (in-p0-t0-a1) (not (at-p0-l5)) (not (free-t0-a1))))
  (:action unload-p0-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p0-t0-a1))
    :effect (and (at-p0-l5) (free-t0-a1) (not (in-p0-t0-a1))))
  (:action deliver-p0-t0-a0-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p0-t0-a0) (free-t0-a1))
    :effect (and (delivered-p0) (free-t0-a0) (not (in-p0-t0-a0))))
  (:action deliver-p0-t0-a1-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p0-t0-a1))
    :effect (and (delivered-p0) (free-t0-a1) (not (in-p0-t0-a1))))
  (:action load-p1-t0-a0-l0
    :parameters ()
    :precondition (and (at-t0-l0) (at-p1-l0) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p1-t0-a0) (not (at-p1-l0)) (not (free-t0-a0))))
  (:action unload-p1-t0-a0-l0
    :parameters ()
    :precondition (and (at-t0-l0) (in-p1-t0-a0) (free-t0-a1))
    :effect (and (at-p1-l0) (free-t0-a0) (not (in-p1-t0-a0))))
  (:action load-p1-t0-a1-l0
    :parameters ()
    :precondition (and (at-t0-l0) (at-p1-l0) (free-t0-a1))
    :effect (and (in-p1-t0-a1) (not (at-p1-l0)) (not (free-t0-a1))))
  (:action unload-p1-t0-a1-l0
    :parameters ()
    :precondition (and (at-t0-l0) (in-p1-t0-a1))
    :effect (and (at-p1-l0) (free-t0-a1) (not (in-p1-t0-a1))))
  (:action load-p1-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (at-p1-l1) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p1-t0-a0) (not (at-p1-l1)) (not (free-t0-a0))))
  (:action unload-p1-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p1-t0-a0) (free-t0-a1))
    :effect (and (at-p1-l1) (free-t0-a0) (not (in-p1-t0-a0))))
  (:action load-p1-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (at-p1-l1) (free-t0-a1))
    :effect (and (in-p1-t0-a1) (not (at-p1-l1)) (not (free-t0-a1))))
  (:action unload-p1-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p1-t0-a1))
    :effect (and (at-p1-l1) (free-t0-a1) (not (in-p1-t0-a1))))
  (:action load-p1-t0-a0-l2
    :parameters ()
    :precondition (and (at-t0-l2) (at-p1-l2) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p1-t0-a0) (not (at-p1-l2)) (not (free-t0-a0))))
  (:action unload-p1-t0-a0-l2
    :parameters ()
    :precondition (and (at-t0-l2) (in-p1-t0-a0) (free-t0-a1))
    :effect (and (at-p1-l2) (free-t0-a0) (not (in-p1-t0-a0))))
  (:action load-p1-t0-a1-l2
    :parameters ()
    :precondition (and (at-t0-l2) (at-p1-l2) (free-t0-a1))
    :effect (and (in-p1-t0-a1) (not (at-p1-l2)) (not (free-t0-a1))))
  (:action unload-p1-t0-a1-l2
    :parameters ()
    :precondition (and (at-t0-l2) (in-p1-t0-a1))
    :effect (and (at-p1-l2) (free-t0-a1) (not (in-p1-t0-a1))))
  (:action load-p1-t0-a0-l3
    :parameters ()
    :precondition (and (at-t0-l3) (at-p1-l3) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p1-t0-a0) (not (at-p1-l3)) (not (free-t0-a0))))
  (:action unload-p1-t0-a0-l3
    :parameters ()
    :precondition (and (at-t0-l3) (in-p1-t0-a0) (free-t0-a1))
    :effect (and (at-p1-l3) (free-t0-a0) (not (in-p1-t0-a0))))
  (:action load-p1-t0-a1-l3
    :parameters ()
    :precondition (and (at-t0-l3) (at-p1-l3) (free-t0-a1))
    :effect (and (in-p1-t0-a1) (not (at-p1-l3)) (not (free-t0-a1))))
  (:action unload-p1-t0-a1-l3
    :parameters ()
    :precondition (and (at-t0-l3) (in-p1-t0-a1))
    :effect (and (at-p1-l3) (free-t0-a1) (not (in-p1-t0-a1))))
  (:action load-p1-t0-a0-l4
    :parameters ()
    :precondition (and (at-t0-l4) (at-p1-l4) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p1-t0-a0) (not (at-p1-l4)) (not (free-t0-a0))))
  (:action unload-p1-t0-a0-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p1-t0-a0) (free-t0-a1))
    :effect (and (at-p1-l4) (free-t0-a0) (not (in-p1-t0-a0))))
  (:action load-p1-t0-a1-l4
    :parameters ()
    :precondition (and (at-t0-l4) (at-p1-l4) (free-t0-a1))
    :effect (and (in-p1-t0-a1) (not (at-p1-l4)) (not (free-t0-a1))))
  (:action unload-p1-t0-a1-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p1-t0-a1))
    :effect (and (at-p1-l4) (free-t0-a1) (not (in-p1-t0-a1))))
  (:action load-p1-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (at-p1-l5) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p1-t0-a0) (not (at-p1-l5)) (not (free-t0-a0))))
  (:action unload-p1-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p1-t0-a0) (free-t0-a1))
    :effect (and (at-p1-l5) (free-t0-a0) (not (in-p1-t0-a0))))
  (:action load-p1-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (at-p1-l5) (free-t0-a1))
    :effect (and (in-p1-t0-a1) (not (at-p1-l5)) (not (free-t0-a1))))
  (:action unload-p1-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p1-t0-a1))
    :effect (and (at-p1-l5) (free-t0-a1) (not (in-p1-t0-a1))))
  (:action deliver-p1-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p1-t0-a0) (free-t0-a1))
    :effect (and (delivered-p1) (free-t0-a0) (not (in-p1-t0-a0))))
  (:action deliver-p1-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p1-t0-a1))
    :effect (and (delivered-p1) (free-t0-a1) (not (in-p1-t0-a1))))
  (:action load-p2-t0-a0-l0
    :parameters ()
    :precondition (and (at-t0-l0) (at-p2-l0) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p2-t0-a0) (not (at-p2-l0)) (not (free-t0-a0))))
  (:action unload-p2-t0-a0-l0
    :parameters ()
    :precondition (and (at-t0-l0) (in-p2-t0-a0) (free-t0-a1))
    :effect (and (at-p2-l0) (free-t0-a0) (not (in-p2-t0-a0))))
  (:action load-p2-t0-a1-l0
    :parameters ()
    :precondition (and (at-t0-l0) (at-p2-l0) (free-t0-a1))
    :effect (and (in-p2-t0-a1) (not (at-p2-l0)) (not (free-t0-a1))))
  (:action unload-p2-t0-a1-l0
    :parameters ()
    :precondition (and (at-t0-l0) (in-p2-t0-a1))
    :effect (and (at-p2-l0) (free-t0-a1) (not (in-p2-t0-a1))))
  (:action load-p2-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (at-p2-l1) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p2-t0-a0) (not (at-p2-l1)) (not (free-t0-a0))))
  (:action unload-p2-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p2-t0-a0) (free-t0-a1))
    :effect (and (at-p2-l1) (free-t0-a0) (not (in-p2-t0-a0))))
  (:action load-p2-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (at-p2-l1) (free-t0-a1))
    :effect (and (in-p2-t0-a1) (not (at-p2-l1)) (not (free-t0-a1))))
  (:action unload-p2-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p2-t0-a1))
    :effect (and (at-p2-l1) (free-t0-a1) (not (in-p2-t0-a1))))
  (:action load-p2-t0-a0-l2
    :parameters ()
    :precondition (and (at-t0-l2) (at-p2-l2) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p2-t0-a0) (not (at-p2-l2)) (not (free-t0-a0))))
  (:action unload-p2-t0-a0-l2
    :parameters ()
    :precondition (and (at-t0-l2) (in-p2-t0-a0) (free-t0-a1))
    :effect (and (at-p2-l2) (free-t0-a0) (not (in-p2-t0-a0))))
  (:action load-p2-t0-a1-l2
    :parameters ()
    :precondition (and (at-t0-l2) (at-p2-l2) (free-t0-a1))
    :effect (and (in-p2-t0-a1) (not (at-p2-l2)) (not (free-t0-a1))))
  (:action unload-p2-t0-a1-l2
    :parameters ()
    :precondition (and (at-t0-l2) (in-p2-t0-a1))
    :effect (and (at-p2-l2) (free-t0-a1) (not (in-p2-t0-a1))))
  (:action load-p2-t0-a0-l3
    :parameters ()
    :precondition (and (at-t0-l3) (at-p2-l3) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p2-t0-a0) (not (at-p2-l3)) (not (free-t0-a0))))
  (:action unload-p2-t0-a0-l3
    :parameters ()
    :precondition (and (at-t0-l3) (in-p2-t0-a0) (free-t0-a1))
    :effect (and (at-p2-l3) (free-t0-a0) (not (in-p2-t0-a0))))
  (:action load-p2-t0-a1-l3
    :parameters ()
    :precondition (and (at-t0-l3) (at-p2-l3) (free-t0-a1))
    :effect (and (in-p2-t0-a1) (not (at-p2-l3)) (not (free-t0-a1))))
  (:action unload-p2-t0-a1-l3
    :parameters ()
    :precondition (and (at-t0-l3) (in-p2-t0-a1))
    :effect (and (at-p2-l3) (free-t0-a1) (not (in-p2-t0-a1))))
  (:action load-p2-t0-a0-l4
    :parameters ()
    :precondition (and (at-t0-l4) (at-p2-l4) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p2-t0-a0) (not (at-p2-l4)) (not (free-t0-a0))))
  (:action unload-p2-t0-a0-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p2-t0-a0) (free-t0-a1))
    :effect (and (at-p2-l4) (free-t0-a0) (not (in-p2-t0-a0))))
  (:action load-p2-t0-a1-l4
    :parameters ()
    :precondition (and (at-t0-l4) (at-p2-l4) (free-t0-a1))
    :effect (and (in-p2-t0-a1) (not (at-p2-l4)) (not (free-t0-a1))))
  (:action unload-p2-t0-a1-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p2-t0-a1))
    :effect (and (at-p2-l4) (free-t0-a1) (not (in-p2-t0-a1))))
  (:action load-p2-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (at-p2-l5) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p2-t0-a0) (not (at-p2-l5)) (not (free-t0-a0))))
  (:action unload-p2-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p2-t0-a0) (free-t0-a1))
    :effect (and (at-p2-l5) (free-t0-a0) (not (in-p2-t0-a0))))
  (:action load-p2-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (at-p2-l5) (free-t0-a1))
    :effect (and (in-p2-t0-a1) (not (at-p2-l5)) (not (free-t0-a1))))
  (:action unload-p2-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p2-t0-a1))
    :effect (and (at-p2-l5) (free-t0-a1) (not (in-p2-t0-a1))))
  (:action deliver-p2-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p2-t0-a0) (free-t0-a1))
    :effect (and (delivered-p2) (free-t0-a0) (not (in-p2-t0-a0))))
  (:action deliver-p2-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p2-t0-a1))
    :effect (and (delivered-p2) (free-t0-a1) (not (in-p2-t0-a1))))
  (:action load-p3-t0-a0-l0
    :parameters ()
    :precondition (and (at-t0-l0) (at-p3-l0) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p3-t0-a0) (not (at-p3-l0)) (not (free-t0-a0))))
  (:action unload-p3-t0-a0-l0
    :parameters ()
    :precondition (and (at-t0-l0) (in-p3-t0-a0) (free-t0-a1))
    :effect (and (at-p3-l0) (free-t0-a0) (not (in-p3-t0-a0))))
  (:action load-p3-t0-a1-l0
    :parameters ()
    :precondition (and (at-t0-l0) (at-p3-l0) (free-t0-a1))
    :effect (and (in-p3-t0-a1) (not (at-p3-l0)) (not (free-t0-a1))))
  (:action unload-p3-t0-a1-l0
    :parameters ()
    :precondition (and (at-t0-l0) (in-p3-t0-a1))
    :effect (and (at-p3-l0) (free-t0-a1) (not (in-p3-t0-a1))))
  (:action load-p3-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (at-p3-l1) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p3-t0-a0) (not (at-p3-l1)) (not (free-t0-a0))))
  (:action unload-p3-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p3-t0-a0) (free-t0-a1))
    :effect (and (at-p3-l1) (free-t0-a0) (not (in-p3-t0-a0))))
  (:action load-p3-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (at-p3-l1) (free-t0-a1))
    :effect (and (in-p3-t0-a1) (not (at-p3-l1)) (not (free-t0-a1))))
  (:action unload-p3-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p3-t0-a1))
    :effect (and (at-p3-l1) (free-t0-a1) (not (in-p3-t0-a1))))
  (:action load-p3-t0-a0-l2
    :parameters ()
    :precondition (and (at-t0-l2) (at-p3-l2) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p3-t0-a0) (not (at-p3-l2)) (not (free-t0-a0))))
  (:action unload-p3-t0-a0-l2
    :parameters ()
    :precondition (and (at-t0-l2) (in-p3-t0-a0) (free-t0-a1))
    :effect (and (at-p3-l2) (free-t0-a0) (not (in-p3-t0-a0))))
  (:action load-p3-t0-a1-l2
    :parameters ()
    :precondition (and (at-t0-l2) (at-p3-l2) (free-t0-a1))
    :effect (and (in-p3-t0-a1) (not (at-p3-l2)) (not (free-t0-a1))))
  (:action unload-p3-t0-a1-l2
    :parameters ()
    :precondition (and (at-t0-l2) (in-p3-t0-a1))
    :effect (and (at-p3-l2) (free-t0-a1) (not (in-p3-t0-a1))))
  (:action load-p3-t0-a0-l3
    :parameters ()
    :precondition (and (at-t0-l3) (at-p3-l3) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p3-t0-a0) (not (at-p3-l3)) (not (free-t0-a0))))
  (:action unload-p3-t0-a0-l3
    :parameters ()
    :precondition (and (at-t0-l3) (in-p3-t0-a0) (free-t0-a1))
    :effect (and (at-p3-l3) (free-t0-a0) (not (in-p3-t0-a0))))
  (:action load-p3-t0-a1-l3
    :parameters ()
    :precondition (and (at-t0-l3) (at-p3-l3) (free-t0-a1))
    :effect (and (in-p3-t0-a1) (not (at-p3-l3)) (not (free-t0-a1))))
  (:action unload-p3-t0-a1-l3
    :parameters ()
    :precondition (and (at-t0-l3) (in-p3-t0-a1))
    :effect (and (at-p3-l3) (free-t0-a1) (not (in-p3-t0-a1))))
  (:action load-p3-t0-a0-l4
    :parameters ()
    :precondition (and (at-t0-l4) (at-p3-l4) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p3-t0-a0) (not (at-p3-l4)) (not (free-t0-a0))))
  (:action unload-p3-t0-a0-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p3-t0-a0) (free-t0-a1))
    :effect (and (at-p3-l4) (free-t0-a0) (not (in-p3-t0-a0))))
  (:action load-p3-t0-a1-l4
    :parameters ()
    :precondition (and (at-t0-l4) (at-p3-l4) (free-t0-a1))
    :effect (and (in-p3-t0-a1) (not (at-p3-l4)) (not (free-t0-a1))))
  (:action unload-p3-t0-a1-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p3-t0-a1))
    :effect (and (at-p3-l4) (free-t0-a1) (not (in-p3-t0-a1))))
  (:action load-p3-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (at-p3-l5) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p3-t0-a0) (not (at-p3-l5)) (not (free-t0-a0))))
  (:action unload-p3-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p3-t0-a0) (free-t0-a1))
    :effect (and (at-p3-l5) (free-t0-a0) (not (in-p3-t0-a0))))
  (:action load-p3-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (at-p3-l5) (free-t0-a1))
    :effect (and (in-p3-t0-a1) (not (at-p3-l5)) (not (free-t0-a1))))
  (:action unload-p3-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p3-t0-a1))
    :effect (and (at-p3-l5) (free-t0-a1) (not (in-p3-t0-a1))))
  (:action deliver-p3-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p3-t0-a0) (free-t0-a1))
    :effect (and (delivered-p3) (free-t0-a0) (not (in-p3-t0-a0))))
  (:action deliver-p3-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p3-t0-a1))
    :effect (and (delivered-p3) (free-t0-a1) (not (in-p3-t0-a1))))
  (:action load-p4-t0-a0-l0
    :parameters ()
    :precondition (and (at-t0-l0) (at-p4-l0) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p4-t0-a0) (not (at-p4-l0)) (not (free-t0-a0))))
  (:action unload-p4-t0-a0-l0
    :parameters ()
    :precondition (and (at-t0-l0) (in-p4-t0-a0) (free-t0-a1))
    :effect (and (at-p4-l0) (free-t0-a0) (not (in-p4-t0-a0))))
  (:action load-p4-t0-a1-l0
    :parameters ()
    :precondition (and (at-t0-l0) (at-p4-l0) (free-t0-a1))
    :effect (and (in-p4-t0-a1) (not (at-p4-l0)) (not (free-t0-a1))))
  (:action unload-p4-t0-a1-l0
    :parameters ()
    :precondition (and (at-t0-l0) (in-p4-t0-a1))
    :effect (and (at-p4-l0) (free-t0-a1) (not (in-p4-t0-a1))))
  (:action load-p4-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (at-p4-l1) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p4-t0-a0) (not (at-p4-l1)) (not (free-t0-a0))))
  (:action unload-p4-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p4-t0-a0) (free-t0-a1))
    :effect (and (at-p4-l1) (free-t0-a0) (not (in-p4-t0-a0))))
  (:action load-p4-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (at-p4-l1) (free-t0-a1))
    :effect (and (in-p4-t0-a1) (not (at-p4-l1)) (not (free-t0-a1))))
  (:action unload-p4-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p4-t0-a1))
    :effect (and (at-p4-l1) (free-t0-a1) (not (in-p4-t0-a1))))
  (:action load-p4-t0-a0-l2
    :parameters ()
    :precondition (and (at-t0-l2) (at-p4-l2) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p4-t0-a0) (not (at-p4-l2)) (not (free-t0-a0))))
  (:action unload-p4-t0-a0-l2
    :parameters ()
    :precondition (and (at-t0-l2) (in-p4-t0-a0) (free-t0-a1))
    :effect (and (at-p4-l2) (free-t0-a0) (not (in-p4-t0-a0))))
  (:action load-p4-t0-a1-l2
    :parameters ()
    :precondition (and (at-t0-l2) (at-p4-l2) (free-t0-a1))
    :effect (and (in-p4-t0-a1) (not (at-p4-l2)) (not (free-t0-a1))))
  (:action unload-p4-t0-a1-l2
    :parameters ()
    :precondition (and (at-t0-l2) (in-p4-t0-a1))
    :effect (and (at-p4-l2) (free-t0-a1) (not (in-p4-t0-a1))))
  (:action load-p4-t0-a0-l3
    :parameters ()
    :precondition (and (at-t0-l3) (at-p4-l3) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p4-t0-a0) (not (at-p4-l3)) (not (free-t0-a0))))
  (:action unload-p4-t0-a0-l3
    :parameters ()
    :precondition (and (at-t0-l3) (in-p4-t0-a0) (free-t0-a1))
    :effect (and (at-p4-l3) (free-t0-a0) (not (in-p4-t0-a0))))
  (:action load-p4-t0-a1-l3
    :parameters ()
    :precondition (and (at-t0-l3) (at-p4-l3) (free-t0-a1))
    :effect (and (in-p4-t0-a1) (not (at-p4-l3)) (not (free-t0-a1))))
  (:action unload-p4-t0-a1-l3
    :parameters ()
    :precondition (and (at-t0-l3) (in-p4-t0-a1))
    :effect (and (at-p4-l3) (free-t0-a1) (not (in-p4-t0-a1))))
  (:action load-p4-t0-a0-l4
    :parameters ()
    :precondition (and (at-t0-l4) (at-p4-l4) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p4-t0-a0) (not (at-p4-l4)) (not (free-t0-a0))))
  (:action unload-p4-t0-a0-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p4-t0-a0) (free-t0-a1))
    :effect (and (at-p4-l4) (free-t0-a0) (not (in-p4-t0-a0))))
  (:action load-p4-t0-a1-l4
    :parameters ()
    :precondition (and (at-t0-l4) (at-p4-l4) (free-t0-a1))
    :effect (and (in-p4-t0-a1) (not (at-p4-l4)) (not (free-t0-a1))))
  (:action unload-p4-t0-a1-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p4-t0-a1))
    :effect (and (at-p4-l4) (free-t0-a1) (not (in-p4-t0-a1))))
  (:action load-p4-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (at-p4-l5) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p4-t0-a0) (not (at-p4-l5)) (not (free-t0-a0))))
  (:action unload-p4-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p4-t0-a0) (free-t0-a1))
    :effect (and (at-p4-l5) (free-t0-a0) (not (in-p4-t0-a0))))
  (:action load-p4-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (at-p4-l5) (free-t0-a1))
    :effect (and (in-p4-t0-a1) (not (at-p4-l5)) (not (free-t0-a1))))
  (:action unload-p4-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p4-t0-a1))
    :effect (and (at-p4-l5) (free-t0-a1) (not (in-p4-t0-a1))))
  (:action deliver-p4-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p4-t0-a0) (free-t0-a1))
    :effect (and (delivered-p4) (free-t0-a0) (not (in-p4-t0-a0))))
  (:action deliver-p4-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p4-t0-a1))
    :effect (and (delivered-p4) (free-t0-a1) (not (in-p4-t0-a1))))
  (:action load-p5-t0-a0-l0
    :parameters ()
    :precondition (and (at-t0-l0) (at-p5-l0) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p5-t0-a0) (not (at-p5-l0)) (not (free-t0-a0))))
  (:action unload-p5-t0-a0-l0
    :parameters ()
    :precondition (and (at-t0-l0) (in-p5-t0-a0) (free-t0-a1))
    :effect (and (at-p5-l0) (free-t0-a0) (not (in-p5-t0-a0))))
  (:action load-p5-t0-a1-l0
    :parameters ()
    :precondition (and (at-t0-l0) (at-p5-l0) (free-t0-a1))
    :effect (and (in-p5-t0-a1) (not (at-p5-l0)) (not (free-t0-a1))))
  (:action unload-p5-t0-a1-l0
    :parameters ()
    :precondition (and (at-t0-l0) (in-p5-t0-a1))
    :effect (and (at-p5-l0) (free-t0-a1) (not (in-p5-t0-a1))))
  (:action load-p5-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (at-p5-l1) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p5-t0-a0) (not (at-p5-l1)) (not (free-t0-a0))))
  (:action unload-p5-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p5-t0-a0) (free-t0-a1))
    :effect (and (at-p5-l1) (free-t0-a0) (not (in-p5-t0-a0))))
  (:action load-p5-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (at-p5-l1) (free-t0-a1))
    :effect (and (in-p5-t0-a1) (not (at-p5-l1)) (not (free-t0-a1))))
  (:action unload-p5-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p5-t0-a1))
    :effect (and (at-p5-l1) (free-t0-a1) (not (in-p5-t0-a1))))
  (:action load-p5-t0-a0-l2
    :parameters ()
    :precondition (and (at-t0-l2) (at-p5-l2) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p5-t0-a0) (not (at-p5-l2)) (not (free-t0-a0))))
  (:action unload-p5-t0-a0-l2
    :parameters ()
    :precondition (and (at-t0-l2) (in-p5-t0-a0) (free-t0-a1))
    :effect (and (at-p5-l2) (free-t0-a0) (not (in-p5-t0-a0))))
  (:action load-p5-t0-a1-l2
    :parameters ()
    :precondition (and (at-t0-l2) (at-p5-l2) (free-t0-a1))
    :effect (and (in-p5-t0-a1) (not (at-p5-l2)) (not (free-t0-a1))))
  (:action unload-p5-t0-a1-l2
    :parameters ()
    :precondition (and (at-t0-l2) (in-p5-t0-a1))
    :effect (and (at-p5-l2) (free-t0-a1) (not (in-p5-t0-a1))))
  (:action load-p5-t0-a0-l3
    :parameters ()
    :precondition (and (at-t0-l3) (at-p5-l3) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p5-t0-a0) (not (at-p5-l3)) (not (free-t0-a0))))
  (:action unload-p5-t0-a0-l3
    :parameters ()
    :precondition (and (at-t0-l3) (in-p5-t0-a0) (free-t0-a1))
    :effect (and (at-p5-l3) (free-t0-a0) (not (in-p5-t0-a0))))
  (:action load-p5-t0-a1-l3
    :parameters ()
    :precondition (and (at-t0-l3) (at-p5-l3) (free-t0-a1))
    :effect (and (in-p5-t0-a1) (not (at-p5-l3)) (not (free-t0-a1))))
  (:action unload-p5-t0-a1-l3
    :parameters ()
    :precondition (and (at-t0-l3) (in-p5-t0-a1))
    :effect (and (at-p5-l3) (free-t0-a1) (not (in-p5-t0-a1))))
  (:action load-p5-t0-a0-l4
    :parameters ()
    :precondition (and (at-t0-l4) (at-p5-l4) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p5-t0-a0) (not (at-p5-l4)) (not (free-t0-a0))))
  (:action unload-p5-t0-a0-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p5-t0-a0) (free-t0-a1))
    :effect (and (at-p5-l4) (free-t0-a0) (not (in-p5-t0-a0))))
  (:action load-p5-t0-a1-l4
    :parameters ()
    :precondition (and (at-t0-l4) (at-p5-l4) (free-t0-a1))
    :effect (and (in-p5-t0-a1) (not (at-p5-l4)) (not (free-t0-a1))))
  (:action unload-p5-t0-a1-l4
    :parameters ()
    :precondition (and (at-t0-l4) (in-p5-t0-a1))
    :effect (and (at-p5-l4) (free-t0-a1) (not (in-p5-t0-a1))))
  (:action load-p5-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (at-p5-l5) (free-t0-a0) (free-t0-a1))
    :effect (and (in-p5-t0-a0) (not (at-p5-l5)) (not (free-t0-a0))))
  (:action unload-p5-t0-a0-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p5-t0-a0) (free-t0-a1))
    :effect (and (at-p5-l5) (free-t0-a0) (not (in-p5-t0-a0))))
  (:action load-p5-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (at-p5-l5) (free-t0-a1))
    :effect (and (in-p5-t0-a1) (not (at-p5-l5)) (not (free-t0-a1))))
  (:action unload-p5-t0-a1-l5
    :parameters ()
    :precondition (and (at-t0-l5) (in-p5-t0-a1))
    :effect (and (at-p5-l5) (free-t0-a1) (not (in-p5-t0-a1))))
  (:action deliver-p5-t0-a0-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p5-t0-a0) (free-t0-a1))
    :effect (and (delivered-p5) (free-t0-a0) (not (in-p5-t0-a0))))
  (:action deliver-p5-t0-a1-l1
    :parameters ()
    :precondition (and (at-t0-l1) (in-p5-t0-a1))
    :effect (and (delivered-p5) (free-t0-a1) (not (in-p5-t0-a1))))
  (:action drive-t1-l0-l1
    :parameters ()
    :precondition (and (at-t1-l0))
    :effect (and (at-t1-l1) (not (at-t1-l0))))
  (:action drive-t1-l0-l4
    :parameters ()
    :precondition (and (at-t1-l0))
    :effect (and (at-t1-l4) (not (at-t1-l0))))
  (:action drive-t1-l0-l5
    :parameters ()
    :precondition (and (at-t1-l0))
    :effect (and (at-t1-l5) (not (at-t1-l0))))
  (:action drive-t1-l1-l0
    :parameters ()
    :precondition (and (at-t1-l1))
    :effect (and (at-t1-l0) (not (at-t1-l1))))
  (:action drive-t1-l1-l2
    :parameters ()
    :precondition (and (at-t1-l1))
    :effect (and (at-t1-l2) (not (at-t1-l1))))
  (:action drive-t1-l2-l1
    :parameters ()
    :precondition (and (at-t1-l2))
    :effect (and (at-t1-l1) (not (at-t1-l2))))
  (:action drive-t1-l2-l3
    :parameters ()
    :precondition (and (at-t1-l2))
    :effect (and (at-t1-l3) (not (at-t1-l2))))
  (:action drive-t1-l3-l1
    :parameters ()
    :precondition (and (at-t1-l3))
    :effect (and (at-t1-l1) (not (at-t1-l3))))
  (:action drive-t1-l3-l2
    :parameters ()
    :precondition (and (at-t1-l3))
    :effect (and (at-t1-l2) (not (at-t1-l3))))
  (:action drive-t1-l3-l4
    :parameters ()
    :precondition (and (at-t1-l3))
    :effect (and (at-t1-l4) (not (at-t1-l3))))
  (:action drive-t1-l4-l3
    :parameters ()
    :precondition (and (at-t1-l4))
    :effect (and (at-t1-l3) (not (at-t1-l4))))
  (:action drive-t1-l4-l5
    :parameters ()
    :precondition (and (at-t1-l4))
    :effect (and (at-t1-l5) (not (at-t1-l4))))
  (:action drive-t1-l5-l3
    :parameters ()
    :precondition (and (at-t1-l5))
    :effect (and (at-t1-l3) (not (at-t1-l5))))
  (:action drive-t1-l5-l4
    :parameters ()
    :precondition (and (at-t1-l5))
    :effect (and (at-t1-l4) (not (at-t1-l5))))
  (:action load-p0-t1-a0-l0
    :parameters ()
    :precondition (and (at-t1-l0) (at-p0-l0) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p0-t1-a0) (not (at-p0-l0)) (not (free-t1-a0))))
  (:action unload-p0-t1-a0-l0
    :parameters ()
    :precondition (and (at-t1-l0) (in-p0-t1-a0) (free-t1-a1))
    :effect (and (at-p0-l0) (free-t1-a0) (not (in-p0-t1-a0))))
  (:action load-p0-t1-a1-l0
    :parameters ()
    :precondition (and (at-t1-l0) (at-p0-l0) (free-t1-a1))
    :effect (and (in-p0-t1-a1) (not (at-p0-l0)) (not (free-t1-a1))))
  (:action unload-p0-t1-a1-l0
    :parameters ()
    :precondition (and (at-t1-l0) (in-p0-t1-a1))
    :effect (and (at-p0-l0) (free-t1-a1) (not (in-p0-t1-a1))))
  (:action load-p0-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (at-p0-l1) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p0-t1-a0) (not (at-p0-l1)) (not (free-t1-a0))))
  (:action unload-p0-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p0-t1-a0) (free-t1-a1))
    :effect (and (at-p0-l1) (free-t1-a0) (not (in-p0-t1-a0))))
  (:action load-p0-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (at-p0-l1) (free-t1-a1))
    :effect (and (in-p0-t1-a1) (not (at-p0-l1)) (not (free-t1-a1))))
  (:action unload-p0-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p0-t1-a1))
    :effect (and (at-p0-l1) (free-t1-a1) (not (in-p0-t1-a1))))
  (:action load-p0-t1-a0-l2
    :parameters ()
    :precondition (and (at-t1-l2) (at-p0-l2) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p0-t1-a0) (not (at-p0-l2)) (not (free-t1-a0))))
  (:action unload-p0-t1-a0-l2
    :parameters ()
    :precondition (and (at-t1-l2) (in-p0-t1-a0) (free-t1-a1))
    :effect (and (at-p0-l2) (free-t1-a0) (not (in-p0-t1-a0))))
  (:action load-p0-t1-a1-l2
    :parameters ()
    :precondition (and (at-t1-l2) (at-p0-l2) (free-t1-a1))
    :effect (and (in-p0-t1-a1) (not (at-p0-l2)) (not (free-t1-a1))))
  (:action unload-p0-t1-a1-l2
    :parameters ()
    :precondition (and (at-t1-l2) (in-p0-t1-a1))
    :effect (and (at-p0-l2) (free-t1-a1) (not (in-p0-t1-a1))))
  (:action load-p0-t1-a0-l3
    :parameters ()
    :precondition (and (at-t1-l3) (at-p0-l3) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p0-t1-a0) (not (at-p0-l3)) (not (free-t1-a0))))
  (:action unload-p0-t1-a0-l3
    :parameters ()
    :precondition (and (at-t1-l3) (in-p0-t1-a0) (free-t1-a1))
    :effect (and (at-p0-l3) (free-t1-a0) (not (in-p0-t1-a0))))
  (:action load-p0-t1-a1-l3
    :parameters ()
    :precondition (and (at-t1-l3) (at-p0-l3) (free-t1-a1))
    :effect (and (in-p0-t1-a1) (not (at-p0-l3)) (not (free-t1-a1))))
  (:action unload-p0-t1-a1-l3
    :parameters ()
    :precondition (and (at-t1-l3) (in-p0-t1-a1))
    :effect (and (at-p0-l3) (free-t1-a1) (not (in-p0-t1-a1))))
  (:action load-p0-t1-a0-l4
    :parameters ()
    :precondition (and (at-t1-l4) (at-p0-l4) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p0-t1-a0) (not (at-p0-l4)) (not (free-t1-a0))))
  (:action unload-p0-t1-a0-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p0-t1-a0) (free-t1-a1))
    :effect (and (at-p0-l4) (free-t1-a0) (not (in-p0-t1-a0))))
  (:action load-p0-t1-a1-l4
    :parameters ()
    :precondition (and (at-t1-l4) (at-p0-l4) (free-t1-a1))
    :effect (and (in-p0-t1-a1) (not (at-p0-l4)) (not (free-t1-a1))))
  (:action unload-p0-t1-a1-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p0-t1-a1))
    :effect (and (at-p0-l4) (free-t1-a1) (not (in-p0-t1-a1))))
  (:action load-p0-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (at-p0-l5) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p0-t1-a0) (not (at-p0-l5)) (not (free-t1-a0))))
  (:action unload-p0-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p0-t1-a0) (free-t1-a1))
    :effect (and (at-p0-l5) (free-t1-a0) (not (in-p0-t1-a0))))
  (:action load-p0-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (at-p0-l5) (free-t1-a1))
    :effect (and (in-p0-t1-a1) (not (at-p0-l5)) (not (free-t1-a1))))
  (:action unload-p0-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p0-t1-a1))
    :effect (and (at-p0-l5) (free-t1-a1) (not (in-p0-t1-a1))))
  (:action deliver-p0-t1-a0-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p0-t1-a0) (free-t1-a1))
    :effect (and (delivered-p0) (free-t1-a0) (not (in-p0-t1-a0))))
  (:action deliver-p0-t1-a1-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p0-t1-a1))
    :effect (and (delivered-p0) (free-t1-a1) (not (in-p0-t1-a1))))
  (:action load-p1-t1-a0-l0
    :parameters ()
    :precondition (and (at-t1-l0) (at-p1-l0) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p1-t1-a0) (not (at-p1-l0)) (not (free-t1-a0))))
  (:action unload-p1-t1-a0-l0
    :parameters ()
    :precondition (and (at-t1-l0) (in-p1-t1-a0) (free-t1-a1))
    :effect (and (at-p1-l0) (free-t1-a0) (not (in-p1-t1-a0))))
  (:action load-p1-t1-a1-l0
    :parameters ()
    :precondition (and (at-t1-l0) (at-p1-l0) (free-t1-a1))
    :effect (and (in-p1-t1-a1) (not (at-p1-l0)) (not (free-t1-a1))))
  (:action unload-p1-t1-a1-l0
    :parameters ()
    :precondition (and (at-t1-l0) (in-p1-t1-a1))
    :effect (and (at-p1-l0) (free-t1-a1) (not (in-p1-t1-a1))))
  (:action load-p1-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (at-p1-l1) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p1-t1-a0) (not (at-p1-l1)) (not (free-t1-a0))))
  (:action unload-p1-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p1-t1-a0) (free-t1-a1))
    :effect (and (at-p1-l1) (free-t1-a0) (not (in-p1-t1-a0))))
  (:action load-p1-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (at-p1-l1) (free-t1-a1))
    :effect (and (in-p1-t1-a1) (not (at-p1-l1)) (not (free-t1-a1))))
  (:action unload-p1-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p1-t1-a1))
    :effect (and (at-p1-l1) (free-t1-a1) (not (in-p1-t1-a1))))
  (:action load-p1-t1-a0-l2
    :parameters ()
    :precondition (and (at-t1-l2) (at-p1-l2) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p1-t1-a0) (not (at-p1-l2)) (not (free-t1-a0))))
  (:action unload-p1-t1-a0-l2
    :parameters ()
    :precondition (and (at-t1-l2) (in-p1-t1-a0) (free-t1-a1))
    :effect (and (at-p1-l2) (free-t1-a0) (not (in-p1-t1-a0))))
  (:action load-p1-t1-a1-l2
    :parameters ()
    :precondition (and (at-t1-l2) (at-p1-l2) (free-t1-a1))
    :effect (and (in-p1-t1-a1) (not (at-p1-l2)) (not (free-t1-a1))))
  (:action unload-p1-t1-a1-l2
    :parameters ()
    :precondition (and (at-t1-l2) (in-p1-t1-a1))
    :effect (and (at-p1-l2) (free-t1-a1) (not (in-p1-t1-a1))))
  (:action load-p1-t1-a0-l3
    :parameters ()
    :precondition (and (at-t1-l3) (at-p1-l3) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p1-t1-a0) (not (at-p1-l3)) (not (free-t1-a0))))
  (:action unload-p1-t1-a0-l3
    :parameters ()
    :precondition (and (at-t1-l3) (in-p1-t1-a0) (free-t1-a1))
    :effect (and (at-p1-l3) (free-t1-a0) (not (in-p1-t1-a0))))
  (:action load-p1-t1-a1-l3
    :parameters ()
    :precondition (and (at-t1-l3) (at-p1-l3) (free-t1-a1))
    :effect (and (in-p1-t1-a1) (not (at-p1-l3)) (not (free-t1-a1))))
  (:action unload-p1-t1-a1-l3
    :parameters ()
    :precondition (and (at-t1-l3) (in-p1-t1-a1))
    :effect (and (at-p1-l3) (free-t1-a1) (not (in-p1-t1-a1))))
  (:action load-p1-t1-a0-l4
    :parameters ()
    :precondition (and (at-t1-l4) (at-p1-l4) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p1-t1-a0) (not (at-p1-l4)) (not (free-t1-a0))))
  (:action unload-p1-t1-a0-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p1-t1-a0) (free-t1-a1))
    :effect (and (at-p1-l4) (free-t1-a0) (not (in-p1-t1-a0))))
  (:action load-p1-t1-a1-l4
    :parameters ()
    :precondition (and (at-t1-l4) (at-p1-l4) (free-t1-a1))
    :effect (and (in-p1-t1-a1) (not (at-p1-l4)) (not (free-t1-a1))))
  (:action unload-p1-t1-a1-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p1-t1-a1))
    :effect (and (at-p1-l4) (free-t1-a1) (not (in-p1-t1-a1))))
  (:action load-p1-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (at-p1-l5) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p1-t1-a0) (not (at-p1-l5)) (not (free-t1-a0))))
  (:action unload-p1-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p1-t1-a0) (free-t1-a1))
    :effect (and (at-p1-l5) (free-t1-a0) (not (in-p1-t1-a0))))
  (:action load-p1-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (at-p1-l5) (free-t1-a1))
    :effect (and (in-p1-t1-a1) (not (at-p1-l5)) (not (free-t1-a1))))
  (:action unload-p1-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p1-t1-a1))
    :effect (and (at-p1-l5) (free-t1-a1) (not (in-p1-t1-a1))))
  (:action deliver-p1-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p1-t1-a0) (free-t1-a1))
    :effect (and (delivered-p1) (free-t1-a0) (not (in-p1-t1-a0))))
  (:action deliver-p1-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p1-t1-a1))
    :effect (and (delivered-p1) (free-t1-a1) (not (in-p1-t1-a1))))
  (:action load-p2-t1-a0-l0
    :parameters ()
    :precondition (and (at-t1-l0) (at-p2-l0) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p2-t1-a0) (not (at-p2-l0)) (not (free-t1-a0))))
  (:action unload-p2-t1-a0-l0
    :parameters ()
    :precondition (and (at-t1-l0) (in-p2-t1-a0) (free-t1-a1))
    :effect (and (at-p2-l0) (free-t1-a0) (not (in-p2-t1-a0))))
  (:action load-p2-t1-a1-l0
    :parameters ()
    :precondition (and (at-t1-l0) (at-p2-l0) (free-t1-a1))
    :effect (and (in-p2-t1-a1) (not (at-p2-l0)) (not (free-t1-a1))))
  (:action unload-p2-t1-a1-l0
    :parameters ()
    :precondition (and (at-t1-l0) (in-p2-t1-a1))
    :effect (and (at-p2-l0) (free-t1-a1) (not (in-p2-t1-a1))))
  (:action load-p2-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (at-p2-l1) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p2-t1-a0) (not (at-p2-l1)) (not (free-t1-a0))))
  (:action unload-p2-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p2-t1-a0) (free-t1-a1))
    :effect (and (at-p2-l1) (free-t1-a0) (not (in-p2-t1-a0))))
  (:action load-p2-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (at-p2-l1) (free-t1-a1))
    :effect (and (in-p2-t1-a1) (not (at-p2-l1)) (not (free-t1-a1))))
  (:action unload-p2-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p2-t1-a1))
    :effect (and (at-p2-l1) (free-t1-a1) (not (in-p2-t1-a1))))
  (:action load-p2-t1-a0-l2
    :parameters ()
    :precondition (and (at-t1-l2) (at-p2-l2) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p2-t1-a0) (not (at-p2-l2)) (not (free-t1-a0))))
  (:action unload-p2-t1-a0-l2
    :parameters ()
    :precondition (and (at-t1-l2) (in-p2-t1-a0) (free-t1-a1))
    :effect (and (at-p2-l2) (free-t1-a0) (not (in-p2-t1-a0))))
  (:action load-p2-t1-a1-l2
    :parameters ()
    :precondition (and (at-t1-l2) (at-p2-l2) (free-t1-a1))
    :effect (and (in-p2-t1-a1) (not (at-p2-l2)) (not (free-t1-a1))))
  (:action unload-p2-t1-a1-l2
    :parameters ()
    :precondition (and (at-t1-l2) (in-p2-t1-a1))
    :effect (and (at-p2-l2) (free-t1-a1) (not (in-p2-t1-a1))))
  (:action load-p2-t1-a0-l3
    :parameters ()
    :precondition (and (at-t1-l3) (at-p2-l3) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p2-t1-a0) (not (at-p2-l3)) (not (free-t1-a0))))
  (:action unload-p2-t1-a0-l3
    :parameters ()
    :precondition (and (at-t1-l3) (in-p2-t1-a0) (free-t1-a1))
    :effect (and (at-p2-l3) (free-t1-a0) (not (in-p2-t1-a0))))
  (:action load-p2-t1-a1-l3
    :parameters ()
    :precondition (and (at-t1-l3) (at-p2-l3) (free-t1-a1))
    :effect (and (in-p2-t1-a1) (not (at-p2-l3)) (not (free-t1-a1))))
  (:action unload-p2-t1-a1-l3
    :parameters ()
    :precondition (and (at-t1-l3) (in-p2-t1-a1))
    :effect (and (at-p2-l3) (free-t1-a1) (not (in-p2-t1-a1))))
  (:action load-p2-t1-a0-l4
    :parameters ()
    :precondition (and (at-t1-l4) (at-p2-l4) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p2-t1-a0) (not (at-p2-l4)) (not (free-t1-a0))))
  (:action unload-p2-t1-a0-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p2-t1-a0) (free-t1-a1))
    :effect (and (at-p2-l4) (free-t1-a0) (not (in-p2-t1-a0))))
  (:action load-p2-t1-a1-l4
    :parameters ()
    :precondition (and (at-t1-l4) (at-p2-l4) (free-t1-a1))
    :effect (and (in-p2-t1-a1) (not (at-p2-l4)) (not (free-t1-a1))))
  (:action unload-p2-t1-a1-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p2-t1-a1))
    :effect (and (at-p2-l4) (free-t1-a1) (not (in-p2-t1-a1))))
  (:action load-p2-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (at-p2-l5) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p2-t1-a0) (not (at-p2-l5)) (not (free-t1-a0))))
  (:action unload-p2-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p2-t1-a0) (free-t1-a1))
    :effect (and (at-p2-l5) (free-t1-a0) (not (in-p2-t1-a0))))
  (:action load-p2-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (at-p2-l5) (free-t1-a1))
    :effect (and (in-p2-t1-a1) (not (at-p2-l5)) (not (free-t1-a1))))
  (:action unload-p2-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p2-t1-a1))
    :effect (and (at-p2-l5) (free-t1-a1) (not (in-p2-t1-a1))))
  (:action deliver-p2-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p2-t1-a0) (free-t1-a1))
    :effect (and (delivered-p2) (free-t1-a0) (not (in-p2-t1-a0))))
  (:action deliver-p2-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p2-t1-a1))
    :effect (and (delivered-p2) (free-t1-a1) (not (in-p2-t1-a1))))
  (:action load-p3-t1-a0-l0
    :parameters ()
    :precondition (and (at-t1-l0) (at-p3-l0) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p3-t1-a0) (not (at-p3-l0)) (not (free-t1-a0))))
  (:action unload-p3-t1-a0-l0
    :parameters ()
    :precondition (and (at-t1-l0) (in-p3-t1-a0) (free-t1-a1))
    :effect (and (at-p3-l0) (free-t1-a0) (not (in-p3-t1-a0))))
  (:action load-p3-t1-a1-l0
    :parameters ()
    :precondition (and (at-t1-l0) (at-p3-l0) (free-t1-a1))
    :effect (and (in-p3-t1-a1) (not (at-p3-l0)) (not (free-t1-a1))))
  (:action unload-p3-t1-a1-l0
    :parameters ()
    :precondition (and (at-t1-l0) (in-p3-t1-a1))
    :effect (and (at-p3-l0) (free-t1-a1) (not (in-p3-t1-a1))))
  (:action load-p3-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (at-p3-l1) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p3-t1-a0) (not (at-p3-l1)) (not (free-t1-a0))))
  (:action unload-p3-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p3-t1-a0) (free-t1-a1))
    :effect (and (at-p3-l1) (free-t1-a0) (not (in-p3-t1-a0))))
  (:action load-p3-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (at-p3-l1) (free-t1-a1))
    :effect (and (in-p3-t1-a1) (not (at-p3-l1)) (not (free-t1-a1))))
  (:action unload-p3-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p3-t1-a1))
    :effect (and (at-p3-l1) (free-t1-a1) (not (in-p3-t1-a1))))
  (:action load-p3-t1-a0-l2
    :parameters ()
    :precondition (and (at-t1-l2) (at-p3-l2) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p3-t1-a0) (not (at-p3-l2)) (not (free-t1-a0))))
  (:action unload-p3-t1-a0-l2
    :parameters ()
    :precondition (and (at-t1-l2) (in-p3-t1-a0) (free-t1-a1))
    :effect (and (at-p3-l2) (free-t1-a0) (not (in-p3-t1-a0))))
  (:action load-p3-t1-a1-l2
    :parameters ()
    :precondition (and (at-t1-l2) (at-p3-l2) (free-t1-a1))
    :effect (and (in-p3-t1-a1) (not (at-p3-l2)) (not (free-t1-a1))))
  (:action unload-p3-t1-a1-l2
    :parameters ()
    :precondition (and (at-t1-l2) (in-p3-t1-a1))
    :effect (and (at-p3-l2) (free-t1-a1) (not (in-p3-t1-a1))))
  (:action load-p3-t1-a0-l3
    :parameters ()
    :precondition (and (at-t1-l3) (at-p3-l3) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p3-t1-a0) (not (at-p3-l3)) (not (free-t1-a0))))
  (:action unload-p3-t1-a0-l3
    :parameters ()
    :precondition (and (at-t1-l3) (in-p3-t1-a0) (free-t1-a1))
    :effect (and (at-p3-l3) (free-t1-a0) (not (in-p3-t1-a0))))
  (:action load-p3-t1-a1-l3
    :parameters ()
    :precondition (and (at-t1-l3) (at-p3-l3) (free-t1-a1))
    :effect (and (in-p3-t1-a1) (not (at-p3-l3)) (not (free-t1-a1))))
  (:action unload-p3-t1-a1-l3
    :parameters ()
    :precondition (and (at-t1-l3) (in-p3-t1-a1))
    :effect (and (at-p3-l3) (free-t1-a1) (not (in-p3-t1-a1))))
  (:action load-p3-t1-a0-l4
    :parameters ()
    :precondition (and (at-t1-l4) (at-p3-l4) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p3-t1-a0) (not (at-p3-l4)) (not (free-t1-a0))))
  (:action unload-p3-t1-a0-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p3-t1-a0) (free-t1-a1))
    :effect (and (at-p3-l4) (free-t1-a0) (not (in-p3-t1-a0))))
  (:action load-p3-t1-a1-l4
    :parameters ()
    :precondition (and (at-t1-l4) (at-p3-l4) (free-t1-a1))
    :effect (and (in-p3-t1-a1) (not (at-p3-l4)) (not (free-t1-a1))))
  (:action unload-p3-t1-a1-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p3-t1-a1))
    :effect (and (at-p3-l4) (free-t1-a1) (not (in-p3-t1-a1))))
  (:action load-p3-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (at-p3-l5) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p3-t1-a0) (not (at-p3-l5)) (not (free-t1-a0))))
  (:action unload-p3-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p3-t1-a0) (free-t1-a1))
    :effect (and (at-p3-l5) (free-t1-a0) (not (in-p3-t1-a0))))
  (:action load-p3-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (at-p3-l5) (free-t1-a1))
    :effect (and (in-p3-t1-a1) (not (at-p3-l5)) (not (free-t1-a1))))
  (:action unload-p3-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p3-t1-a1))
    :effect (and (at-p3-l5) (free-t1-a1) (not (in-p3-t1-a1))))
  (:action deliver-p3-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p3-t1-a0) (free-t1-a1))
    :effect (and (delivered-p3) (free-t1-a0) (not (in-p3-t1-a0))))
  (:action deliver-p3-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p3-t1-a1))
    :effect (and (delivered-p3) (free-t1-a1) (not (in-p3-t1-a1))))
  (:action load-p4-t1-a0-l0
    :parameters ()
    :precondition (and (at-t1-l0) (at-p4-l0) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p4-t1-a0) (not (at-p4-l0)) (not (free-t1-a0))))
  (:action unload-p4-t1-a0-l0
    :parameters ()
    :precondition (and (at-t1-l0) (in-p4-t1-a0) (free-t1-a1))
    :effect (and (at-p4-l0) (free-t1-a0) (not (in-p4-t1-a0))))
  (:action load-p4-t1-a1-l0
    :parameters ()
    :precondition (and (at-t1-l0) (at-p4-l0) (free-t1-a1))
    :effect (and (in-p4-t1-a1) (not (at-p4-l0)) (not (free-t1-a1))))
  (:action unload-p4-t1-a1-l0
    :parameters ()
    :precondition (and (at-t1-l0) (in-p4-t1-a1))
    :effect (and (at-p4-l0) (free-t1-a1) (not (in-p4-t1-a1))))
  (:action load-p4-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (at-p4-l1) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p4-t1-a0) (not (at-p4-l1)) (not (free-t1-a0))))
  (:action unload-p4-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p4-t1-a0) (free-t1-a1))
    :effect (and (at-p4-l1) (free-t1-a0) (not (in-p4-t1-a0))))
  (:action load-p4-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (at-p4-l1) (free-t1-a1))
    :effect (and (in-p4-t1-a1) (not (at-p4-l1)) (not (free-t1-a1))))
  (:action unload-p4-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p4-t1-a1))
    :effect (and (at-p4-l1) (free-t1-a1) (not (in-p4-t1-a1))))
  (:action load-p4-t1-a0-l2
    :parameters ()
    :precondition (and (at-t1-l2) (at-p4-l2) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p4-t1-a0) (not (at-p4-l2)) (not (free-t1-a0))))
  (:action unload-p4-t1-a0-l2
    :parameters ()
    :precondition (and (at-t1-l2) (in-p4-t1-a0) (free-t1-a1))
    :effect (and (at-p4-l2) (free-t1-a0) (not (in-p4-t1-a0))))
  (:action load-p4-t1-a1-l2
    :parameters ()
    :precondition (and (at-t1-l2) (at-p4-l2) (free-t1-a1))
    :effect (and (in-p4-t1-a1) (not (at-p4-l2)) (not (free-t1-a1))))
  (:action unload-p4-t1-a1-l2
    :parameters ()
    :precondition (and (at-t1-l2) (in-p4-t1-a1))
    :effect (and (at-p4-l2) (free-t1-a1) (not (in-p4-t1-a1))))
  (:action load-p4-t1-a0-l3
    :parameters ()
    :precondition (and (at-t1-l3) (at-p4-l3) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p4-t1-a0) (not (at-p4-l3)) (not (free-t1-a0))))
  (:action unload-p4-t1-a0-l3
    :parameters ()
    :precondition (and (at-t1-l3) (in-p4-t1-a0) (free-t1-a1))
    :effect (and (at-p4-l3) (free-t1-a0) (not (in-p4-t1-a0))))
  (:action load-p4-t1-a1-l3
    :parameters ()
    :precondition (and (at-t1-l3) (at-p4-l3) (free-t1-a1))
    :effect (and (in-p4-t1-a1) (not (at-p4-l3)) (not (free-t1-a1))))
  (:action unload-p4-t1-a1-l3
    :parameters ()
    :precondition (and (at-t1-l3) (in-p4-t1-a1))
    :effect (and (at-p4-l3) (free-t1-a1) (not (in-p4-t1-a1))))
  (:action load-p4-t1-a0-l4
    :parameters ()
    :precondition (and (at-t1-l4) (at-p4-l4) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p4-t1-a0) (not (at-p4-l4)) (not (free-t1-a0))))
  (:action unload-p4-t1-a0-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p4-t1-a0) (free-t1-a1))
    :effect (and (at-p4-l4) (free-t1-a0) (not (in-p4-t1-a0))))
  (:action load-p4-t1-a1-l4
    :parameters ()
    :precondition (and (at-t1-l4) (at-p4-l4) (free-t1-a1))
    :effect (and (in-p4-t1-a1) (not (at-p4-l4)) (not (free-t1-a1))))
  (:action unload-p4-t1-a1-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p4-t1-a1))
    :effect (and (at-p4-l4) (free-t1-a1) (not (in-p4-t1-a1))))
  (:action load-p4-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (at-p4-l5) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p4-t1-a0) (not (at-p4-l5)) (not (free-t1-a0))))
  (:action unload-p4-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p4-t1-a0) (free-t1-a1))
    :effect (and (at-p4-l5) (free-t1-a0) (not (in-p4-t1-a0))))
  (:action load-p4-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (at-p4-l5) (free-t1-a1))
    :effect (and (in-p4-t1-a1) (not (at-p4-l5)) (not (free-t1-a1))))
  (:action unload-p4-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p4-t1-a1))
    :effect (and (at-p4-l5) (free-t1-a1) (not (in-p4-t1-a1))))
  (:action deliver-p4-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p4-t1-a0) (free-t1-a1))
    :effect (and (delivered-p4) (free-t1-a0) (not (in-p4-t1-a0))))
  (:action deliver-p4-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p4-t1-a1))
    :effect (and (delivered-p4) (free-t1-a1) (not (in-p4-t1-a1))))
  (:action load-p5-t1-a0-l0
    :parameters ()
    :precondition (and (at-t1-l0) (at-p5-l0) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p5-t1-a0) (not (at-p5-l0)) (not (free-t1-a0))))
  (:action unload-p5-t1-a0-l0
    :parameters ()
    :precondition (and (at-t1-l0) (in-p5-t1-a0) (free-t1-a1))
    :effect (and (at-p5-l0) (free-t1-a0) (not (in-p5-t1-a0))))
  (:action load-p5-t1-a1-l0
    :parameters ()
    :precondition (and (at-t1-l0) (at-p5-l0) (free-t1-a1))
    :effect (and (in-p5-t1-a1) (not (at-p5-l0)) (not (free-t1-a1))))
  (:action unload-p5-t1-a1-l0
    :parameters ()
    :precondition (and (at-t1-l0) (in-p5-t1-a1))
    :effect (and (at-p5-l0) (free-t1-a1) (not (in-p5-t1-a1))))
  (:action load-p5-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (at-p5-l1) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p5-t1-a0) (not (at-p5-l1)) (not (free-t1-a0))))
  (:action unload-p5-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p5-t1-a0) (free-t1-a1))
    :effect (and (at-p5-l1) (free-t1-a0) (not (in-p5-t1-a0))))
  (:action load-p5-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (at-p5-l1) (free-t1-a1))
    :effect (and (in-p5-t1-a1) (not (at-p5-l1)) (not (free-t1-a1))))
  (:action unload-p5-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p5-t1-a1))
    :effect (and (at-p5-l1) (free-t1-a1) (not (in-p5-t1-a1))))
  (:action load-p5-t1-a0-l2
    :parameters ()
    :precondition (and (at-t1-l2) (at-p5-l2) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p5-t1-a0) (not (at-p5-l2)) (not (free-t1-a0))))
  (:action unload-p5-t1-a0-l2
    :parameters ()
    :precondition (and (at-t1-l2) (in-p5-t1-a0) (free-t1-a1))
    :effect (and (at-p5-l2) (free-t1-a0) (not (in-p5-t1-a0))))
  (:action load-p5-t1-a1-l2
    :parameters ()
    :precondition (and (at-t1-l2) (at-p5-l2) (free-t1-a1))
    :effect (and (in-p5-t1-a1) (not (at-p5-l2)) (not (free-t1-a1))))
  (:action unload-p5-t1-a1-l2
    :parameters ()
    :precondition (and (at-t1-l2) (in-p5-t1-a1))
    :effect (and (at-p5-l2) (free-t1-a1) (not (in-p5-t1-a1))))
  (:action load-p5-t1-a0-l3
    :parameters ()
    :precondition (and (at-t1-l3) (at-p5-l3) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p5-t1-a0) (not (at-p5-l3)) (not (free-t1-a0))))
  (:action unload-p5-t1-a0-l3
    :parameters ()
    :precondition (and (at-t1-l3) (in-p5-t1-a0) (free-t1-a1))
    :effect (and (at-p5-l3) (free-t1-a0) (not (in-p5-t1-a0))))
  (:action load-p5-t1-a1-l3
    :parameters ()
    :precondition (and (at-t1-l3) (at-p5-l3) (free-t1-a1))
    :effect (and (in-p5-t1-a1) (not (at-p5-l3)) (not (free-t1-a1))))
  (:action unload-p5-t1-a1-l3
    :parameters ()
    :precondition (and (at-t1-l3) (in-p5-t1-a1))
    :effect (and (at-p5-l3) (free-t1-a1) (not (in-p5-t1-a1))))
  (:action load-p5-t1-a0-l4
    :parameters ()
    :precondition (and (at-t1-l4) (at-p5-l4) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p5-t1-a0) (not (at-p5-l4)) (not (free-t1-a0))))
  (:action unload-p5-t1-a0-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p5-t1-a0) (free-t1-a1))
    :effect (and (at-p5-l4) (free-t1-a0) (not (in-p5-t1-a0))))
  (:action load-p5-t1-a1-l4
    :parameters ()
    :precondition (and (at-t1-l4) (at-p5-l4) (free-t1-a1))
    :effect (and (in-p5-t1-a1) (not (at-p5-l4)) (not (free-t1-a1))))
  (:action unload-p5-t1-a1-l4
    :parameters ()
    :precondition (and (at-t1-l4) (in-p5-t1-a1))
    :effect (and (at-p5-l4) (free-t1-a1) (not (in-p5-t1-a1))))
  (:action load-p5-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (at-p5-l5) (free-t1-a0) (free-t1-a1))
    :effect (and (in-p5-t1-a0) (not (at-p5-l5)) (not (free-t1-a0))))
  (:action unload-p5-t1-a0-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p5-t1-a0) (free-t1-a1))
    :effect (and (at-p5-l5) (free-t1-a0) (not (in-p5-t1-a0))))
  (:action load-p5-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (at-p5-l5) (free-t1-a1))
    :effect (and (in-p5-t1-a1) (not (at-p5-l5)) (not (free-t1-a1))))
  (:action unload-p5-t1-a1-l5
    :parameters ()
    :precondition (and (at-t1-l5) (in-p5-t1-a1))
    :effect (and (at-p5-l5) (free-t1-a1) (not (in-p5-t1-a1))))
  (:action deliver-p5-t1-a0-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p5-t1-a0) (free-t1-a1))
    :effect (and (delivered-p5) (free-t1-a0) (not (in-p5-t1-a0))))
  (:action deliver-p5-t1-a1-l1
    :parameters ()
    :precondition (and (at-t1-l1) (in-p5-t1-a1))
    :effect (and (delivered-p5) (free-t1-a1) (not (in-p5-t1-a1))))
)
