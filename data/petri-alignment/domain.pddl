; Aligning a trace of 90 events with a Petri net of 5 components (schemas without parameters, as a compiler
; of alignment problems writes them). A component without a token takes no part in a problem.
(define (domain petri-alignment)
  (:requirements :strips :action-costs)
  (:predicates (token-c0p0) (token-c0p1) (token-c0p2) (token-c0p3) (token-c0p4) (token-c1p0) (token-c1p1) (token-c1p2) (token-c1p3) (token-c1p4) (token-c2p0) (token-c2p1) (token-c2p2) (token-c2p3) (token-c2p4) (token-c3p0) (token-c3p1) (token-c3p2) (token-c3p3) (token-c3p4) (token-c4p0) (token-c4p1) (token-c4p2) (token-c4p3) (token-c4p4) (trace-at-0) (trace-at-1) (trace-at-10) (trace-at-11) (trace-at-12) (trace-at-13) (trace-at-14) (trace-at-15) (trace-at-16) (trace-at-17) (trace-at-18) (trace-at-19) (trace-at-2) (trace-at-20) (trace-at-21) (trace-at-22) (trace-at-23) (trace-at-24) (trace-at-25) (trace-at-26) (trace-at-27) (trace-at-28) (trace-at-29) (trace-at-3) (trace-at-30) (trace-at-31) (trace-at-32) (trace-at-33) (trace-at-34) (trace-at-35) (trace-at-36) (trace-at-37) (trace-at-38) (trace-at-39) (trace-at-4) (trace-at-40) (trace-at-41) (trace-at-42) (trace-at-43) (trace-at-44) (trace-at-45) (trace-at-46) (trace-at-47) (trace-at-48) (trace-at-49) (trace-at-5) (trace-at-50) (trace-at-51) (trace-at-52) (trace-at-53) (trace-at-54) (trace-at-55) (trace-at-56) (trace-at-57) (trace-at-58) (trace-at-59) (trace-at-6) (trace-at-60) (trace-at-61) (trace-at-62) (trace-at-63) (trace-at-64) (trace-at-65) (trace-at-66) (trace-at-67) (trace-at-68) (trace-at-69) (trace-at-7) (trace-at-70) (trace-at-71) (trace-at-72) (trace-at-73) (trace-at-74) (trace-at-75) (trace-at-76) (trace-at-77) (trace-at-78) (trace-at-79) (trace-at-8) (trace-at-80) (trace-at-81) (trace-at-82) (trace-at-83) (trace-at-84) (trace-at-85) (trace-at-86) (trace-at-87) (trace-at-88) (trace-at-89) (trace-at-9) (trace-at-90))
  (:functions (total-cost))
  (:action model-t0-0-1
    :parameters ()
    :precondition (and (token-c0p0))
    :effect (and (token-c0p1) (not (token-c0p0)) (increase (total-cost) 1)))
  (:action model-t0-0-2
    :parameters ()
    :precondition (and (token-c0p0))
    :effect (and (token-c0p2) (not (token-c0p0)) (increase (total-cost) 1)))
  (:action model-t0-0-3
    :parameters ()
    :precondition (and (token-c0p0))
    :effect (and (token-c0p3) (not (token-c0p0)) (increase (total-cost) 1)))
  (:action model-t0-0-4
    :parameters ()
    :precondition (and (token-c0p0))
    :effect (and (token-c0p4) (not (token-c0p0)) (increase (total-cost) 1)))
  (:action model-t0-1-2
    :parameters ()
    :precondition (and (token-c0p1))
    :effect (and (token-c0p2) (not (token-c0p1)) (increase (total-cost) 1)))
  (:action model-t0-1-3
    :parameters ()
    :precondition (and (token-c0p1))
    :effect (and (token-c0p3) (not (token-c0p1)) (increase (total-cost) 1)))
  (:action model-t0-1-4
    :parameters ()
    :precondition (and (token-c0p1))
    :effect (and (token-c0p4) (not (token-c0p1)) (increase (total-cost) 1)))
  (:action model-t0-1-0
    :parameters ()
    :precondition (and (token-c0p1))
    :effect (and (token-c0p0) (not (token-c0p1)) (increase (total-cost) 1)))
  (:action model-t0-2-3
    :parameters ()
    :precondition (and (token-c0p2))
    :effect (and (token-c0p3) (not (token-c0p2)) (increase (total-cost) 1)))
  (:action model-t0-2-4
    :parameters ()
    :precondition (and (token-c0p2))
    :effect (and (token-c0p4) (not (token-c0p2)) (increase (total-cost) 1)))
  (:action model-t0-2-0
    :parameters ()
    :precondition (and (token-c0p2))
    :effect (and (token-c0p0) (not (token-c0p2)) (increase (total-cost) 1)))
  (:action model-t0-2-1
    :parameters ()
    :precondition (and (token-c0p2))
    :effect (and (token-c0p1) (not (token-c0p2)) (increase (total-cost) 1)))
  (:action model-t0-3-4
    :parameters ()
    :precondition (and (token-c0p3))
    :effect (and (token-c0p4) (not (token-c0p3)) (increase (total-cost) 1)))
  (:action model-t0-3-0
    :parameters ()
    :precondition (and (token-c0p3))
    :effect (and (token-c0p0) (not (token-c0p3)) (increase (total-cost) 1)))
  (:action model-t0-3-1
    :parameters ()
    :precondition (and (token-c0p3))
    :effect (and (token-c0p1) (not (token-c0p3)) (increase (total-cost) 1)))
  (:action model-t0-3-2
    :parameters ()
    :precondition (and (token-c0p3))
    :effect (and (token-c0p2) (not (token-c0p3)) (increase (total-cost) 1)))
  (:action model-t0-4-0
    :parameters ()
    :precondition (and (token-c0p4))
    :effect (and (token-c0p0) (not (token-c0p4)) (increase (total-cost) 1)))
  (:action model-t0-4-1
    :parameters ()
    :precondition (and (token-c0p4))
    :effect (and (token-c0p1) (not (token-c0p4)) (increase (total-cost) 1)))
  (:action model-t0-4-2
    :parameters ()
    :precondition (and (token-c0p4))
    :effect (and (token-c0p2) (not (token-c0p4)) (increase (total-cost) 1)))
  (:action model-t0-4-3
    :parameters ()
    :precondition (and (token-c0p4))
    :effect (and (token-c0p3) (not (token-c0p4)) (increase (total-cost) 1)))
  (:action model-t1-0-1
    :parameters ()
    :precondition (and (token-c1p0))
    :effect (and (token-c1p1) (not (token-c1p0)) (increase (total-cost) 1)))
  (:action model-t1-0-2
    :parameters ()
    :precondition (and (token-c1p0))
    :effect (and (token-c1p2) (not (token-c1p0)) (increase (total-cost) 1)))
  (:action model-t1-0-3
    :parameters ()
    :precondition (and (token-c1p0))
    :effect (and (token-c1p3) (not (token-c1p0)) (increase (total-cost) 1)))
  (:action model-t1-0-4
    :parameters ()
    :precondition (and (token-c1p0))
    :effect (and (token-c1p4) (not (token-c1p0)) (increase (total-cost) 1)))
  (:action model-t1-1-2
    :parameters ()
    :precondition (and (token-c1p1))
    :effect (and (token-c1p2) (not (token-c1p1)) (increase (total-cost) 1)))
  (:action model-t1-1-3
    :parameters ()
    :precondition (and (token-c1p1))
    :effect (and (token-c1p3) (not (token-c1p1)) (increase (total-cost) 1)))
  (:action model-t1-1-4
    :parameters ()
    :precondition (and (token-c1p1))
    :effect (and (token-c1p4) (not (token-c1p1)) (increase (total-cost) 1)))
  (:action model-t1-1-0
    :parameters ()
    :precondition (and (token-c1p1))
    :effect (and (token-c1p0) (not (token-c1p1)) (increase (total-cost) 1)))
  (:action model-t1-2-3
    :parameters ()
    :precondition (and (token-c1p2))
    :effect (and (token-c1p3) (not (token-c1p2)) (increase (total-cost) 1)))
  (:action model-t1-2-4
    :parameters ()
    :precondition (and (token-c1p2))
    :effect (and (token-c1p4) (not (token-c1p2)) (increase (total-cost) 1)))
  (:action model-t1-2-0
    :parameters ()
    :precondition (and (token-c1p2))
    :effect (and (token-c1p0) (not (token-c1p2)) (increase (total-cost) 1)))
  (:action model-t1-2-1
    :parameters ()
    :precondition (and (token-c1p2))
    :effect (and (token-c1p1) (not (token-c1p2)) (increase (total-cost) 1)))
  (:action model-t1-3-4
    :parameters ()
    :precondition (and (token-c1p3))
    :effect (and (token-c1p4) (not (token-c1p3)) (increase (total-cost) 1)))
  (:action model-t1-3-0
    :parameters ()
    :precondition (and (token-c1p3))
    :effect (and (token-c1p0) (not (token-c1p3)) (increase (total-cost) 1)))
  (:action model-t1-3-1
    :parameters ()
    :precondition (and (token-c1p3))
    :effect (and (token-c1p1) (not (token-c1p3)) (increase (total-cost) 1)))
  (:action model-t1-3-2
    :parameters ()
    :precondition (and (token-c1p3))
    :effect (and (token-c1p2) (not (token-c1p3)) (increase (total-cost) 1)))
  (:action model-t1-4-0
    :parameters ()
    :precondition (and (token-c1p4))
    :effect (and (token-c1p0) (not (token-c1p4)) (increase (total-cost) 1)))
  (:action model-t1-4-1
    :parameters ()
    :precondition (and (token-c1p4))
    :effect (and (token-c1p1) (not (token-c1p4)) (increase (total-cost) 1)))
  (:action model-t1-4-2
    :parameters ()
    :precondition (and (token-c1p4))
    :effect (and (token-c1p2) (not (token-c1p4)) (increase (total-cost) 1)))
  (:action model-t1-4-3
    :parameters ()
    :precondition (and (token-c1p4))
    :effect (and (token-c1p3) (not (token-c1p4)) (increase (total-cost) 1)))
  (:action model-t2-0-1
    :parameters ()
    :precondition (and (token-c2p0))
    :effect (and (token-c2p1) (not (token-c2p0)) (increase (total-cost) 1)))
  (:action model-t2-0-2
    :parameters ()
    :precondition (and (token-c2p0))
    :effect (and (token-c2p2) (not (token-c2p0)) (increase (total-cost) 1)))
  (:action model-t2-0-3
    :parameters ()
    :precondition (and (token-c2p0))
    :effect (and (token-c2p3) (not (token-c2p0)) (increase (total-cost) 1)))
  (:action model-t2-0-4
    :parameters ()
    :precondition (and (token-c2p0))
    :effect (and (token-c2p4) (not (token-c2p0)) (increase (total-cost) 1)))
  (:action model-t2-1-2
    :parameters ()
    :precondition (and (token-c2p1))
    :effect (and (token-c2p2) (not (token-c2p1)) (increase (total-cost) 1)))
  (:action model-t2-1-3
    :parameters ()
    :precondition (and (token-c2p1))
    :effect (and (token-c2p3) (not (token-c2p1)) (increase (total-cost) 1)))
  (:action model-t2-1-4
    :parameters ()
    :precondition (and (token-c2p1))
    :effect (and (token-c2p4) (not (token-c2p1)) (increase (total-cost) 1)))
  (:action model-t2-1-0
    :parameters ()
    :precondition (and (token-c2p1))
    :effect (and (token-c2p0) (not (token-c2p1)) (increase (total-cost) 1)))
  (:action model-t2-2-3
    :parameters ()
    :precondition (and (token-c2p2))
    :effect (and (token-c2p3) (not (token-c2p2)) (increase (total-cost) 1)))
  (:action model-t2-2-4
    :parameters ()
    :precondition (and (token-c2p2))
    :effect (and (token-c2p4) (not (token-c2p2)) (increase (total-cost) 1)))
  (:action model-t2-2-0
    :parameters ()
    :precondition (and (token-c2p2))
    :effect (and (token-c2p0) (not (token-c2p2)) (increase (total-cost) 1)))
  (:action model-t2-2-1
    :parameters ()
    :precondition (and (token-c2p2))
    :effect (and (token-c2p1) (not (token-c2p2)) (increase (total-cost) 1)))
  (:action model-t2-3-4
    :parameters ()
    :precondition (and (token-c2p3))
    :effect (and (token-c2p4) (not (token-c2p3)) (increase (total-cost) 1)))
  (:action model-t2-3-0
    :parameters ()
    :precondition (and (token-c2p3))
    :effect (and (token-c2p0) (not (token-c2p3)) (increase (total-cost) 1)))
  (:action model-t2-3-1
    :parameters ()
    :precondition (and (token-c2p3))
    :effect (and (token-c2p1) (not (token-c2p3)) (increase (total-cost) 1)))
  (:action model-t2-3-2
    :parameters ()
    :precondition (and (token-c2p3))
    :effect (and (token-c2p2) (not (token-c2p3)) (increase (total-cost) 1)))
  (:action model-t2-4-0
    :parameters ()
    :precondition (and (token-c2p4))
    :effect (and (token-c2p0) (not (token-c2p4)) (increase (total-cost) 1)))
  (:action model-t2-4-1
    :parameters ()
    :precondition (and (token-c2p4))
    :effect (and (token-c2p1) (not (token-c2p4)) (increase (total-cost) 1)))
  (:action model-t2-4-2
    :parameters ()
    :precondition (and (token-c2p4))
    :effect (and (token-c2p2) (not (token-c2p4)) (increase (total-cost) 1)))
  (:action model-t2-4-3
    :parameters ()
    :precondition (and (token-c2p4))
    :effect (and (token-c2p3) (not (token-c2p4)) (increase (total-cost) 1)))
  (:action model-t3-0-1
    :parameters ()
    :precondition (and (token-c3p0))
    :effect (and (token-c3p1) (not (token-c3p0)) (increase (total-cost) 1)))
  (:action model-t3-0-2
    :parameters ()
    :precondition (and (token-c3p0))
    :effect (and (token-c3p2) (not (token-c3p0)) (increase (total-cost) 1)))
  (:action model-t3-0-3
    :parameters ()
    :precondition (and (token-c3p0))
    :effect (and (token-c3p3) (not (token-c3p0)) (increase (total-cost) 1)))
  (:action model-t3-0-4
    :parameters ()
    :precondition (and (token-c3p0))
    :effect (and (token-c3p4) (not (token-c3p0)) (increase (total-cost) 1)))
  (:action model-t3-1-2
    :parameters ()
    :precondition (and (token-c3p1))
    :effect (and (token-c3p2) (not (token-c3p1)) (increase (total-cost) 1)))
  (:action model-t3-1-3
    :parameters ()
    :precondition (and (token-c3p1))
    :effect (and (token-c3p3) (not (token-c3p1)) (increase (total-cost) 1)))
  (:action model-t3-1-4
    :parameters ()
    :precondition (and (token-c3p1))
    :effect (and (token-c3p4) (not (token-c3p1)) (increase (total-cost) 1)))
  (:action model-t3-1-0
    :parameters ()
    :precondition (and (token-c3p1))
    :effect (and (token-c3p0) (not (token-c3p1)) (increase (total-cost) 1)))
  (:action model-t3-2-3
    :parameters ()
    :precondition (and (token-c3p2))
    :effect (and (token-c3p3) (not (token-c3p2)) (increase (total-cost) 1)))
  (:action model-t3-2-4
    :parameters ()
    :precondition (and (token-c3p2))
    :effect (and (token-c3p4) (not (token-c3p2)) (increase (total-cost) 1)))
  (:action model-t3-2-0
    :parameters ()
    :precondition (and (token-c3p2))
    :effect (and (token-c3p0) (not (token-c3p2)) (increase (total-cost) 1)))
  (:action model-t3-2-1
    :parameters ()
    :precondition (and (token-c3p2))
    :effect (and (token-c3p1) (not (token-c3p2)) (increase (total-cost) 1)))
  (:action model-t3-3-4
    :parameters ()
    :precondition (and (token-c3p3))
    :effect (and (token-c3p4) (not (token-c3p3)) (increase (total-cost) 1)))
  (:action model-t3-3-0
    :parameters ()
    :precondition (and (token-c3p3))
    :effect (and (token-c3p0) (not (token-c3p3)) (increase (total-cost) 1)))
  (:action model-t3-3-1
    :parameters ()
    :precondition (and (token-c3p3))
    :effect (and (token-c3p1) (not (token-c3p3)) (increase (total-cost) 1)))
  (:action model-t3-3-2
    :parameters ()
    :precondition (and (token-c3p3))
    :effect (and (token-c3p2) (not (token-c3p3)) (increase (total-cost) 1)))
  (:action model-t3-4-0
    :parameters ()
    :precondition (and (token-c3p4))
    :effect (and (token-c3p0) (not (token-c3p4)) (increase (total-cost) 1)))
  (:action model-t3-4-1
    :parameters ()
    :precondition (and (token-c3p4))
    :effect (and (token-c3p1) (not (token-c3p4)) (increase (total-cost) 1)))
  (:action model-t3-4-2
    :parameters ()
    :precondition (and (token-c3p4))
    :effect (and (token-c3p2) (not (token-c3p4)) (increase (total-cost) 1)))
  (:action model-t3-4-3
    :parameters ()
    :precondition (and (token-c3p4))
    :effect (and (token-c3p3) (not (token-c3p4)) (increase (total-cost) 1)))
  (:action model-t4-0-1
    :parameters ()
    :precondition (and (token-c4p0))
    :effect (and (token-c4p1) (not (token-c4p0)) (increase (total-cost) 1)))
  (:action model-t4-0-2
    :parameters ()
    :precondition (and (token-c4p0))
    :effect (and (token-c4p2) (not (token-c4p0)) (increase (total-cost) 1)))
  (:action model-t4-0-3
    :parameters ()
    :precondition (and (token-c4p0))
    :effect (and (token-c4p3) (not (token-c4p0)) (increase (total-cost) 1)))
  (:action model-t4-0-4
    :parameters ()
    :precondition (and (token-c4p0))
    :effect (and (token-c4p4) (not (token-c4p0)) (increase (total-cost) 1)))
  (:action model-t4-1-2
    :parameters ()
    :precondition (and (token-c4p1))
    :effect (and (token-c4p2) (not (token-c4p1)) (increase (total-cost) 1)))
  (:action model-t4-1-3
    :parameters ()
    :precondition (and (token-c4p1))
    :effect (and (token-c4p3) (not (token-c4p1)) (increase (total-cost) 1)))
  (:action model-t4-1-4
    :parameters ()
    :precondition (and (token-c4p1))
    :effect (and (token-c4p4) (not (token-c4p1)) (increase (total-cost) 1)))
  (:action model-t4-1-0
    :parameters ()
    :precondition (and (token-c4p1))
    :effect (and (token-c4p0) (not (token-c4p1)) (increase (total-cost) 1)))
  (:action model-t4-2-3
    :parameters ()
    :precondition (and (token-c4p2))
    :effect (and (token-c4p3) (not (token-c4p2)) (increase (total-cost) 1)))
  (:action model-t4-2-4
    :parameters ()
    :precondition (and (token-c4p2))
    :effect (and (token-c4p4) (not (token-c4p2)) (increase (total-cost) 1)))
  (:action model-t4-2-0
    :parameters ()
    :precondition (and (token-c4p2))
    :effect (and (token-c4p0) (not (token-c4p2)) (increase (total-cost) 1)))
  (:action model-t4-2-1
    :parameters ()
    :precondition (and (token-c4p2))
    :effect (and (token-c4p1) (not (token-c4p2)) (increase (total-cost) 1)))
  (:action model-t4-3-4
    :parameters ()
    :precondition (and (token-c4p3))
    :effect (and (token-c4p4) (not (token-c4p3)) (increase (total-cost) 1)))
  (:action model-t4-3-0
    :parameters ()
    :precondition (and (token-c4p3))
    :effect (and (token-c4p0) (not (token-c4p3)) (increase (total-cost) 1)))
  (:action model-t4-3-1
    :parameters ()
    :precondition (and (token-c4p3))
    :effect (and (token-c4p1) (not (token-c4p3)) (increase (total-cost) 1)))
  (:action model-t4-3-2
    :parameters ()
    :precondition (and (token-c4p3))
    :effect (and (token-c4p2) (not (token-c4p3)) (increase (total-cost) 1)))
  (:action model-t4-4-0
    :parameters ()
    :precondition (and (token-c4p4))
    :effect (and (token-c4p0) (not (token-c4p4)) (increase (total-cost) 1)))
  (:action model-t4-4-1
    :parameters ()
    :precondition (and (token-c4p4))
    :effect (and (token-c4p1) (not (token-c4p4)) (increase (total-cost) 1)))
  (:action model-t4-4-2
    :parameters ()
    :precondition (and (token-c4p4))
    :effect (and (token-c4p2) (not (token-c4p4)) (increase (total-cost) 1)))
  (:action model-t4-4-3
    :parameters ()
    :precondition (and (token-c4p4))
    :effect (and (token-c4p3) (not (token-c4p4)) (increase (total-cost) 1)))
  (:action log-0-c0p1
    :parameters ()
    :precondition (and (trace-at-0))
    :effect (and (trace-at-1) (not (trace-at-0)) (increase (total-cost) 1)))
  (:action sync-0-t0-0-1
    :parameters ()
    :precondition (and (trace-at-0) (token-c0p0))
    :effect (and (trace-at-1) (token-c0p1) (not (trace-at-0)) (not (token-c0p0)) (increase (total-cost) 0)))
  (:action sync-0-t0-2-1
    :parameters ()
    :precondition (and (trace-at-0) (token-c0p2))
    :effect (and (trace-at-1) (token-c0p1) (not (trace-at-0)) (not (token-c0p2)) (increase (total-cost) 0)))
  (:action sync-0-t0-3-1
    :parameters ()
    :precondition (and (trace-at-0) (token-c0p3))
    :effect (and (trace-at-1) (token-c0p1) (not (trace-at-0)) (not (token-c0p3)) (increase (total-cost) 0)))
  (:action sync-0-t0-4-1
    :parameters ()
    :precondition (and (trace-at-0) (token-c0p4))
    :effect (and (trace-at-1) (token-c0p1) (not (trace-at-0)) (not (token-c0p4)) (increase (total-cost) 0)))
  (:action log-1-c0p2
    :parameters ()
    :precondition (and (trace-at-1))
    :effect (and (trace-at-2) (not (trace-at-1)) (increase (total-cost) 1)))
  (:action sync-1-t0-0-2
    :parameters ()
    :precondition (and (trace-at-1) (token-c0p0))
    :effect (and (trace-at-2) (token-c0p2) (not (trace-at-1)) (not (token-c0p0)) (increase (total-cost) 0)))
  (:action sync-1-t0-1-2
    :parameters ()
    :precondition (and (trace-at-1) (token-c0p1))
    :effect (and (trace-at-2) (token-c0p2) (not (trace-at-1)) (not (token-c0p1)) (increase (total-cost) 0)))
  (:action sync-1-t0-3-2
    :parameters ()
    :precondition (and (trace-at-1) (token-c0p3))
    :effect (and (trace-at-2) (token-c0p2) (not (trace-at-1)) (not (token-c0p3)) (increase (total-cost) 0)))
  (:action sync-1-t0-4-2
    :parameters ()
    :precondition (and (trace-at-1) (token-c0p4))
    :effect (and (trace-at-2) (token-c0p2) (not (trace-at-1)) (not (token-c0p4)) (increase (total-cost) 0)))
  (:action log-2-c0p2
    :parameters ()
    :precondition (and (trace-at-2))
    :effect (and (trace-at-3) (not (trace-at-2)) (increase (total-cost) 1)))
  (:action sync-2-t0-0-2
    :parameters ()
    :precondition (and (trace-at-2) (token-c0p0))
    :effect (and (trace-at-3) (token-c0p2) (not (trace-at-2)) (not (token-c0p0)) (increase (total-cost) 0)))
  (:action sync-2-t0-1-2
    :parameters ()
    :precondition (and (trace-at-2) (token-c0p1))
    :effect (and (trace-at-3) (token-c0p2) (not (trace-at-2)) (not (token-c0p1)) (increase (total-cost) 0)))
  (:action sync-2-t0-3-2
    :parameters ()
    :precondition (and (trace-at-2) (token-c0p3))
    :effect (and (trace-at-3) (token-c0p2) (not (trace-at-2)) (not (token-c0p3)) (increase (total-cost) 0)))
  (:action sync-2-t0-4-2
    :parameters ()
    :precondition (and (trace-at-2) (token-c0p4))
    :effect (and (trace-at-3) (token-c0p2) (not (trace-at-2)) (not (token-c0p4)) (increase (total-cost) 0)))
  (:action log-3-c2p1
    :parameters ()
    :precondition (and (trace-at-3))
    :effect (and (trace-at-4) (not (trace-at-3)) (increase (total-cost) 1)))
  (:action sync-3-t2-0-1
    :parameters ()
    :precondition (and (trace-at-3) (token-c2p0))
    :effect (and (trace-at-4) (token-c2p1) (not (trace-at-3)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-3-t2-2-1
    :parameters ()
    :precondition (and (trace-at-3) (token-c2p2))
    :effect (and (trace-at-4) (token-c2p1) (not (trace-at-3)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-3-t2-3-1
    :parameters ()
    :precondition (and (trace-at-3) (token-c2p3))
    :effect (and (trace-at-4) (token-c2p1) (not (trace-at-3)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-3-t2-4-1
    :parameters ()
    :precondition (and (trace-at-3) (token-c2p4))
    :effect (and (trace-at-4) (token-c2p1) (not (trace-at-3)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-4-c1p0
    :parameters ()
    :precondition (and (trace-at-4))
    :effect (and (trace-at-5) (not (trace-at-4)) (increase (total-cost) 1)))
  (:action sync-4-t1-1-0
    :parameters ()
    :precondition (and (trace-at-4) (token-c1p1))
    :effect (and (trace-at-5) (token-c1p0) (not (trace-at-4)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-4-t1-2-0
    :parameters ()
    :precondition (and (trace-at-4) (token-c1p2))
    :effect (and (trace-at-5) (token-c1p0) (not (trace-at-4)) (not (token-c1p2)) (increase (total-cost) 0)))
  (:action sync-4-t1-3-0
    :parameters ()
    :precondition (and (trace-at-4) (token-c1p3))
    :effect (and (trace-at-5) (token-c1p0) (not (trace-at-4)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action sync-4-t1-4-0
    :parameters ()
    :precondition (and (trace-at-4) (token-c1p4))
    :effect (and (trace-at-5) (token-c1p0) (not (trace-at-4)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-5-c4p3
    :parameters ()
    :precondition (and (trace-at-5))
    :effect (and (trace-at-6) (not (trace-at-5)) (increase (total-cost) 1)))
  (:action sync-5-t4-0-3
    :parameters ()
    :precondition (and (trace-at-5) (token-c4p0))
    :effect (and (trace-at-6) (token-c4p3) (not (trace-at-5)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-5-t4-1-3
    :parameters ()
    :precondition (and (trace-at-5) (token-c4p1))
    :effect (and (trace-at-6) (token-c4p3) (not (trace-at-5)) (not (token-c4p1)) (increase (total-cost) 0)))
  (:action sync-5-t4-2-3
    :parameters ()
    :precondition (and (trace-at-5) (token-c4p2))
    :effect (and (trace-at-6) (token-c4p3) (not (trace-at-5)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-5-t4-4-3
    :parameters ()
    :precondition (and (trace-at-5) (token-c4p4))
    :effect (and (trace-at-6) (token-c4p3) (not (trace-at-5)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-6-c4p1
    :parameters ()
    :precondition (and (trace-at-6))
    :effect (and (trace-at-7) (not (trace-at-6)) (increase (total-cost) 1)))
  (:action sync-6-t4-0-1
    :parameters ()
    :precondition (and (trace-at-6) (token-c4p0))
    :effect (and (trace-at-7) (token-c4p1) (not (trace-at-6)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-6-t4-2-1
    :parameters ()
    :precondition (and (trace-at-6) (token-c4p2))
    :effect (and (trace-at-7) (token-c4p1) (not (trace-at-6)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-6-t4-3-1
    :parameters ()
    :precondition (and (trace-at-6) (token-c4p3))
    :effect (and (trace-at-7) (token-c4p1) (not (trace-at-6)) (not (token-c4p3)) (increase (total-cost) 0)))
  (:action sync-6-t4-4-1
    :parameters ()
    :precondition (and (trace-at-6) (token-c4p4))
    :effect (and (trace-at-7) (token-c4p1) (not (trace-at-6)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-7-c1p4
    :parameters ()
    :precondition (and (trace-at-7))
    :effect (and (trace-at-8) (not (trace-at-7)) (increase (total-cost) 1)))
  (:action sync-7-t1-0-4
    :parameters ()
    :precondition (and (trace-at-7) (token-c1p0))
    :effect (and (trace-at-8) (token-c1p4) (not (trace-at-7)) (not (token-c1p0)) (increase (total-cost) 0)))
  (:action sync-7-t1-1-4
    :parameters ()
    :precondition (and (trace-at-7) (token-c1p1))
    :effect (and (trace-at-8) (token-c1p4) (not (trace-at-7)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-7-t1-2-4
    :parameters ()
    :precondition (and (trace-at-7) (token-c1p2))
    :effect (and (trace-at-8) (token-c1p4) (not (trace-at-7)) (not (token-c1p2)) (increase (total-cost) 0)))
  (:action sync-7-t1-3-4
    :parameters ()
    :precondition (and (trace-at-7) (token-c1p3))
    :effect (and (trace-at-8) (token-c1p4) (not (trace-at-7)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action log-8-c1p3
    :parameters ()
    :precondition (and (trace-at-8))
    :effect (and (trace-at-9) (not (trace-at-8)) (increase (total-cost) 1)))
  (:action sync-8-t1-0-3
    :parameters ()
    :precondition (and (trace-at-8) (token-c1p0))
    :effect (and (trace-at-9) (token-c1p3) (not (trace-at-8)) (not (token-c1p0)) (increase (total-cost) 0)))
  (:action sync-8-t1-1-3
    :parameters ()
    :precondition (and (trace-at-8) (token-c1p1))
    :effect (and (trace-at-9) (token-c1p3) (not (trace-at-8)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-8-t1-2-3
    :parameters ()
    :precondition (and (trace-at-8) (token-c1p2))
    :effect (and (trace-at-9) (token-c1p3) (not (trace-at-8)) (not (token-c1p2)) (increase (total-cost) 0)))
  (:action sync-8-t1-4-3
    :parameters ()
    :precondition (and (trace-at-8) (token-c1p4))
    :effect (and (trace-at-9) (token-c1p3) (not (trace-at-8)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-9-c3p4
    :parameters ()
    :precondition (and (trace-at-9))
    :effect (and (trace-at-10) (not (trace-at-9)) (increase (total-cost) 1)))
  (:action sync-9-t3-0-4
    :parameters ()
    :precondition (and (trace-at-9) (token-c3p0))
    :effect (and (trace-at-10) (token-c3p4) (not (trace-at-9)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-9-t3-1-4
    :parameters ()
    :precondition (and (trace-at-9) (token-c3p1))
    :effect (and (trace-at-10) (token-c3p4) (not (trace-at-9)) (not (token-c3p1)) (increase (total-cost) 0)))
  (:action sync-9-t3-2-4
    :parameters ()
    :precondition (and (trace-at-9) (token-c3p2))
    :effect (and (trace-at-10) (token-c3p4) (not (trace-at-9)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-9-t3-3-4
    :parameters ()
    :precondition (and (trace-at-9) (token-c3p3))
    :effect (and (trace-at-10) (token-c3p4) (not (trace-at-9)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action log-10-c1p1
    :parameters ()
    :precondition (and (trace-at-10))
    :effect (and (trace-at-11) (not (trace-at-10)) (increase (total-cost) 1)))
  (:action sync-10-t1-0-1
    :parameters ()
    :precondition (and (trace-at-10) (token-c1p0))
    :effect (and (trace-at-11) (token-c1p1) (not (trace-at-10)) (not (token-c1p0)) (increase (total-cost) 0)))
  (:action sync-10-t1-2-1
    :parameters ()
    :precondition (and (trace-at-10) (token-c1p2))
    :effect (and (trace-at-11) (token-c1p1) (not (trace-at-10)) (not (token-c1p2)) (increase (total-cost) 0)))
  (:action sync-10-t1-3-1
    :parameters ()
    :precondition (and (trace-at-10) (token-c1p3))
    :effect (and (trace-at-11) (token-c1p1) (not (trace-at-10)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action sync-10-t1-4-1
    :parameters ()
    :precondition (and (trace-at-10) (token-c1p4))
    :effect (and (trace-at-11) (token-c1p1) (not (trace-at-10)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-11-c3p4
    :parameters ()
    :precondition (and (trace-at-11))
    :effect (and (trace-at-12) (not (trace-at-11)) (increase (total-cost) 1)))
  (:action sync-11-t3-0-4
    :parameters ()
    :precondition (and (trace-at-11) (token-c3p0))
    :effect (and (trace-at-12) (token-c3p4) (not (trace-at-11)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-11-t3-1-4
    :parameters ()
    :precondition (and (trace-at-11) (token-c3p1))
    :effect (and (trace-at-12) (token-c3p4) (not (trace-at-11)) (not (token-c3p1)) (increase (total-cost) 0)))
  (:action sync-11-t3-2-4
    :parameters ()
    :precondition (and (trace-at-11) (token-c3p2))
    :effect (and (trace-at-12) (token-c3p4) (not (trace-at-11)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-11-t3-3-4
    :parameters ()
    :precondition (and (trace-at-11) (token-c3p3))
    :effect (and (trace-at-12) (token-c3p4) (not (trace-at-11)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action log-12-c0p1
    :parameters ()
    :precondition (and (trace-at-12))
    :effect (and (trace-at-13) (not (trace-at-12)) (increase (total-cost) 1)))
  (:action sync-12-t0-0-1
    :parameters ()
    :precondition (and (trace-at-12) (token-c0p0))
    :effect (and (trace-at-13) (token-c0p1) (not (trace-at-12)) (not (token-c0p0)) (increase (total-cost) 0)))
  (:action sync-12-t0-2-1
    :parameters ()
    :precondition (and (trace-at-12) (token-c0p2))
    :effect (and (trace-at-13) (token-c0p1) (not (trace-at-12)) (not (token-c0p2)) (increase (total-cost) 0)))
  (:action sync-12-t0-3-1
    :parameters ()
    :precondition (and (trace-at-12) (token-c0p3))
    :effect (and (trace-at-13) (token-c0p1) (not (trace-at-12)) (not (token-c0p3)) (increase (total-cost) 0)))
  (:action sync-12-t0-4-1
    :parameters ()
    :precondition (and (trace-at-12) (token-c0p4))
    :effect (and (trace-at-13) (token-c0p1) (not (trace-at-12)) (not (token-c0p4)) (increase (total-cost) 0)))
  (:action log-13-c3p3
    :parameters ()
    :precondition (and (trace-at-13))
    :effect (and (trace-at-14) (not (trace-at-13)) (increase (total-cost) 1)))
  (:action sync-13-t3-0-3
    :parameters ()
    :precondition (and (trace-at-13) (token-c3p0))
    :effect (and (trace-at-14) (token-c3p3) (not (trace-at-13)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-13-t3-1-3
    :parameters ()
    :precondition (and (trace-at-13) (token-c3p1))
    :effect (and (trace-at-14) (token-c3p3) (not (trace-at-13)) (not (token-c3p1)) (increase (total-cost) 0)))
  (:action sync-13-t3-2-3
    :parameters ()
    :precondition (and (trace-at-13) (token-c3p2))
    :effect (and (trace-at-14) (token-c3p3) (not (trace-at-13)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-13-t3-4-3
    :parameters ()
    :precondition (and (trace-at-13) (token-c3p4))
    :effect (and (trace-at-14) (token-c3p3) (not (trace-at-13)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-14-c4p1
    :parameters ()
    :precondition (and (trace-at-14))
    :effect (and (trace-at-15) (not (trace-at-14)) (increase (total-cost) 1)))
  (:action sync-14-t4-0-1
    :parameters ()
    :precondition (and (trace-at-14) (token-c4p0))
    :effect (and (trace-at-15) (token-c4p1) (not (trace-at-14)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-14-t4-2-1
    :parameters ()
    :precondition (and (trace-at-14) (token-c4p2))
    :effect (and (trace-at-15) (token-c4p1) (not (trace-at-14)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-14-t4-3-1
    :parameters ()
    :precondition (and (trace-at-14) (token-c4p3))
    :effect (and (trace-at-15) (token-c4p1) (not (trace-at-14)) (not (token-c4p3)) (increase (total-cost) 0)))
  (:action sync-14-t4-4-1
    :parameters ()
    :precondition (and (trace-at-14) (token-c4p4))
    :effect (and (trace-at-15) (token-c4p1) (not (trace-at-14)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-15-c1p0
    :parameters ()
    :precondition (and (trace-at-15))
    :effect (and (trace-at-16) (not (trace-at-15)) (increase (total-cost) 1)))
  (:action sync-15-t1-1-0
    :parameters ()
    :precondition (and (trace-at-15) (token-c1p1))
    :effect (and (trace-at-16) (token-c1p0) (not (trace-at-15)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-15-t1-2-0
    :parameters ()
    :precondition (and (trace-at-15) (token-c1p2))
    :effect (and (trace-at-16) (token-c1p0) (not (trace-at-15)) (not (token-c1p2)) (increase (total-cost) 0)))
  (:action sync-15-t1-3-0
    :parameters ()
    :precondition (and (trace-at-15) (token-c1p3))
    :effect (and (trace-at-16) (token-c1p0) (not (trace-at-15)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action sync-15-t1-4-0
    :parameters ()
    :precondition (and (trace-at-15) (token-c1p4))
    :effect (and (trace-at-16) (token-c1p0) (not (trace-at-15)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-16-c2p3
    :parameters ()
    :precondition (and (trace-at-16))
    :effect (and (trace-at-17) (not (trace-at-16)) (increase (total-cost) 1)))
  (:action sync-16-t2-0-3
    :parameters ()
    :precondition (and (trace-at-16) (token-c2p0))
    :effect (and (trace-at-17) (token-c2p3) (not (trace-at-16)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-16-t2-1-3
    :parameters ()
    :precondition (and (trace-at-16) (token-c2p1))
    :effect (and (trace-at-17) (token-c2p3) (not (trace-at-16)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-16-t2-2-3
    :parameters ()
    :precondition (and (trace-at-16) (token-c2p2))
    :effect (and (trace-at-17) (token-c2p3) (not (trace-at-16)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-16-t2-4-3
    :parameters ()
    :precondition (and (trace-at-16) (token-c2p4))
    :effect (and (trace-at-17) (token-c2p3) (not (trace-at-16)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-17-c4p0
    :parameters ()
    :precondition (and (trace-at-17))
    :effect (and (trace-at-18) (not (trace-at-17)) (increase (total-cost) 1)))
  (:action sync-17-t4-1-0
    :parameters ()
    :precondition (and (trace-at-17) (token-c4p1))
    :effect (and (trace-at-18) (token-c4p0) (not (trace-at-17)) (not (token-c4p1)) (increase (total-cost) 0)))
  (:action sync-17-t4-2-0
    :parameters ()
    :precondition (and (trace-at-17) (token-c4p2))
    :effect (and (trace-at-18) (token-c4p0) (not (trace-at-17)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-17-t4-3-0
    :parameters ()
    :precondition (and (trace-at-17) (token-c4p3))
    :effect (and (trace-at-18) (token-c4p0) (not (trace-at-17)) (not (token-c4p3)) (increase (total-cost) 0)))
  (:action sync-17-t4-4-0
    :parameters ()
    :precondition (and (trace-at-17) (token-c4p4))
    :effect (and (trace-at-18) (token-c4p0) (not (trace-at-17)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-18-c2p2
    :parameters ()
    :precondition (and (trace-at-18))
    :effect (and (trace-at-19) (not (trace-at-18)) (increase (total-cost) 1)))
  (:action sync-18-t2-0-2
    :parameters ()
    :precondition (and (trace-at-18) (token-c2p0))
    :effect (and (trace-at-19) (token-c2p2) (not (trace-at-18)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-18-t2-1-2
    :parameters ()
    :precondition (and (trace-at-18) (token-c2p1))
    :effect (and (trace-at-19) (token-c2p2) (not (trace-at-18)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-18-t2-3-2
    :parameters ()
    :precondition (and (trace-at-18) (token-c2p3))
    :effect (and (trace-at-19) (token-c2p2) (not (trace-at-18)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-18-t2-4-2
    :parameters ()
    :precondition (and (trace-at-18) (token-c2p4))
    :effect (and (trace-at-19) (token-c2p2) (not (trace-at-18)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-19-c4p3
    :parameters ()
    :precondition (and (trace-at-19))
    :effect (and (trace-at-20) (not (trace-at-19)) (increase (total-cost) 1)))
  (:action sync-19-t4-0-3
    :parameters ()
    :precondition (and (trace-at-19) (token-c4p0))
    :effect (and (trace-at-20) (token-c4p3) (not (trace-at-19)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-19-t4-1-3
    :parameters ()
    :precondition (and (trace-at-19) (token-c4p1))
    :effect (and (trace-at-20) (token-c4p3) (not (trace-at-19)) (not (token-c4p1)) (increase (total-cost) 0)))
  (:action sync-19-t4-2-3
    :parameters ()
    :precondition (and (trace-at-19) (token-c4p2))
    :effect (and (trace-at-20) (token-c4p3) (not (trace-at-19)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-19-t4-4-3
    :parameters ()
    :precondition (and (trace-at-19) (token-c4p4))
    :effect (and (trace-at-20) (token-c4p3) (not (trace-at-19)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-20-c3p1
    :parameters ()
    :precondition (and (trace-at-20))
    :effect (and (trace-at-21) (not (trace-at-20)) (increase (total-cost) 1)))
  (:action sync-20-t3-0-1
    :parameters ()
    :precondition (and (trace-at-20) (token-c3p0))
    :effect (and (trace-at-21) (token-c3p1) (not (trace-at-20)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-20-t3-2-1
    :parameters ()
    :precondition (and (trace-at-20) (token-c3p2))
    :effect (and (trace-at-21) (token-c3p1) (not (trace-at-20)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-20-t3-3-1
    :parameters ()
    :precondition (and (trace-at-20) (token-c3p3))
    :effect (and (trace-at-21) (token-c3p1) (not (trace-at-20)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-20-t3-4-1
    :parameters ()
    :precondition (and (trace-at-20) (token-c3p4))
    :effect (and (trace-at-21) (token-c3p1) (not (trace-at-20)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-21-c2p1
    :parameters ()
    :precondition (and (trace-at-21))
    :effect (and (trace-at-22) (not (trace-at-21)) (increase (total-cost) 1)))
  (:action sync-21-t2-0-1
    :parameters ()
    :precondition (and (trace-at-21) (token-c2p0))
    :effect (and (trace-at-22) (token-c2p1) (not (trace-at-21)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-21-t2-2-1
    :parameters ()
    :precondition (and (trace-at-21) (token-c2p2))
    :effect (and (trace-at-22) (token-c2p1) (not (trace-at-21)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-21-t2-3-1
    :parameters ()
    :precondition (and (trace-at-21) (token-c2p3))
    :effect (and (trace-at-22) (token-c2p1) (not (trace-at-21)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-21-t2-4-1
    :parameters ()
    :precondition (and (trace-at-21) (token-c2p4))
    :effect (and (trace-at-22) (token-c2p1) (not (trace-at-21)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-22-c3p2
    :parameters ()
    :precondition (and (trace-at-22))
    :effect (and (trace-at-23) (not (trace-at-22)) (increase (total-cost) 1)))
  (:action sync-22-t3-0-2
    :parameters ()
    :precondition (and (trace-at-22) (token-c3p0))
    :effect (and (trace-at-23) (token-c3p2) (not (trace-at-22)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-22-t3-1-2
    :parameters ()
    :precondition (and (trace-at-22) (token-c3p1))
    :effect (and (trace-at-23) (token-c3p2) (not (trace-at-22)) (not (token-c3p1)) (increase (total-cost) 0)))
  (:action sync-22-t3-3-2
    :parameters ()
    :precondition (and (trace-at-22) (token-c3p3))
    :effect (and (trace-at-23) (token-c3p2) (not (trace-at-22)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-22-t3-4-2
    :parameters ()
    :precondition (and (trace-at-22) (token-c3p4))
    :effect (and (trace-at-23) (token-c3p2) (not (trace-at-22)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-23-c2p4
    :parameters ()
    :precondition (and (trace-at-23))
    :effect (and (trace-at-24) (not (trace-at-23)) (increase (total-cost) 1)))
  (:action sync-23-t2-0-4
    :parameters ()
    :precondition (and (trace-at-23) (token-c2p0))
    :effect (and (trace-at-24) (token-c2p4) (not (trace-at-23)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-23-t2-1-4
    :parameters ()
    :precondition (and (trace-at-23) (token-c2p1))
    :effect (and (trace-at-24) (token-c2p4) (not (trace-at-23)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-23-t2-2-4
    :parameters ()
    :precondition (and (trace-at-23) (token-c2p2))
    :effect (and (trace-at-24) (token-c2p4) (not (trace-at-23)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-23-t2-3-4
    :parameters ()
    :precondition (and (trace-at-23) (token-c2p3))
    :effect (and (trace-at-24) (token-c2p4) (not (trace-at-23)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action log-24-c3p1
    :parameters ()
    :precondition (and (trace-at-24))
    :effect (and (trace-at-25) (not (trace-at-24)) (increase (total-cost) 1)))
  (:action sync-24-t3-0-1
    :parameters ()
    :precondition (and (trace-at-24) (token-c3p0))
    :effect (and (trace-at-25) (token-c3p1) (not (trace-at-24)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-24-t3-2-1
    :parameters ()
    :precondition (and (trace-at-24) (token-c3p2))
    :effect (and (trace-at-25) (token-c3p1) (not (trace-at-24)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-24-t3-3-1
    :parameters ()
    :precondition (and (trace-at-24) (token-c3p3))
    :effect (and (trace-at-25) (token-c3p1) (not (trace-at-24)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-24-t3-4-1
    :parameters ()
    :precondition (and (trace-at-24) (token-c3p4))
    :effect (and (trace-at-25) (token-c3p1) (not (trace-at-24)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-25-c1p3
    :parameters ()
    :precondition (and (trace-at-25))
    :effect (and (trace-at-26) (not (trace-at-25)) (increase (total-cost) 1)))
  (:action sync-25-t1-0-3
    :parameters ()
    :precondition (and (trace-at-25) (token-c1p0))
    :effect (and (trace-at-26) (token-c1p3) (not (trace-at-25)) (not (token-c1p0)) (increase (total-cost) 0)))
  (:action sync-25-t1-1-3
    :parameters ()
    :precondition (and (trace-at-25) (token-c1p1))
    :effect (and (trace-at-26) (token-c1p3) (not (trace-at-25)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-25-t1-2-3
    :parameters ()
    :precondition (and (trace-at-25) (token-c1p2))
    :effect (and (trace-at-26) (token-c1p3) (not (trace-at-25)) (not (token-c1p2)) (increase (total-cost) 0)))
  (:action sync-25-t1-4-3
    :parameters ()
    :precondition (and (trace-at-25) (token-c1p4))
    :effect (and (trace-at-26) (token-c1p3) (not (trace-at-25)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-26-c0p1
    :parameters ()
    :precondition (and (trace-at-26))
    :effect (and (trace-at-27) (not (trace-at-26)) (increase (total-cost) 1)))
  (:action sync-26-t0-0-1
    :parameters ()
    :precondition (and (trace-at-26) (token-c0p0))
    :effect (and (trace-at-27) (token-c0p1) (not (trace-at-26)) (not (token-c0p0)) (increase (total-cost) 0)))
  (:action sync-26-t0-2-1
    :parameters ()
    :precondition (and (trace-at-26) (token-c0p2))
    :effect (and (trace-at-27) (token-c0p1) (not (trace-at-26)) (not (token-c0p2)) (increase (total-cost) 0)))
  (:action sync-26-t0-3-1
    :parameters ()
    :precondition (and (trace-at-26) (token-c0p3))
    :effect (and (trace-at-27) (token-c0p1) (not (trace-at-26)) (not (token-c0p3)) (increase (total-cost) 0)))
  (:action sync-26-t0-4-1
    :parameters ()
    :precondition (and (trace-at-26) (token-c0p4))
    :effect (and (trace-at-27) (token-c0p1) (not (trace-at-26)) (not (token-c0p4)) (increase (total-cost) 0)))
  (:action log-27-c0p0
    :parameters ()
    :precondition (and (trace-at-27))
    :effect (and (trace-at-28) (not (trace-at-27)) (increase (total-cost) 1)))
  (:action sync-27-t0-1-0
    :parameters ()
    :precondition (and (trace-at-27) (token-c0p1))
    :effect (and (trace-at-28) (token-c0p0) (not (trace-at-27)) (not (token-c0p1)) (increase (total-cost) 0)))
  (:action sync-27-t0-2-0
    :parameters ()
    :precondition (and (trace-at-27) (token-c0p2))
    :effect (and (trace-at-28) (token-c0p0) (not (trace-at-27)) (not (token-c0p2)) (increase (total-cost) 0)))
  (:action sync-27-t0-3-0
    :parameters ()
    :precondition (and (trace-at-27) (token-c0p3))
    :effect (and (trace-at-28) (token-c0p0) (not (trace-at-27)) (not (token-c0p3)) (increase (total-cost) 0)))
  (:action sync-27-t0-4-0
    :parameters ()
    :precondition (and (trace-at-27) (token-c0p4))
    :effect (and (trace-at-28) (token-c0p0) (not (trace-at-27)) (not (token-c0p4)) (increase (total-cost) 0)))
  (:action log-28-c2p1
    :parameters ()
    :precondition (and (trace-at-28))
    :effect (and (trace-at-29) (not (trace-at-28)) (increase (total-cost) 1)))
  (:action sync-28-t2-0-1
    :parameters ()
    :precondition (and (trace-at-28) (token-c2p0))
    :effect (and (trace-at-29) (token-c2p1) (not (trace-at-28)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-28-t2-2-1
    :parameters ()
    :precondition (and (trace-at-28) (token-c2p2))
    :effect (and (trace-at-29) (token-c2p1) (not (trace-at-28)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-28-t2-3-1
    :parameters ()
    :precondition (and (trace-at-28) (token-c2p3))
    :effect (and (trace-at-29) (token-c2p1) (not (trace-at-28)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-28-t2-4-1
    :parameters ()
    :precondition (and (trace-at-28) (token-c2p4))
    :effect (and (trace-at-29) (token-c2p1) (not (trace-at-28)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-29-c2p4
    :parameters ()
    :precondition (and (trace-at-29))
    :effect (and (trace-at-30) (not (trace-at-29)) (increase (total-cost) 1)))
  (:action sync-29-t2-0-4
    :parameters ()
    :precondition (and (trace-at-29) (token-c2p0))
    :effect (and (trace-at-30) (token-c2p4) (not (trace-at-29)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-29-t2-1-4
    :parameters ()
    :precondition (and (trace-at-29) (token-c2p1))
    :effect (and (trace-at-30) (token-c2p4) (not (trace-at-29)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-29-t2-2-4
    :parameters ()
    :precondition (and (trace-at-29) (token-c2p2))
    :effect (and (trace-at-30) (token-c2p4) (not (trace-at-29)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-29-t2-3-4
    :parameters ()
    :precondition (and (trace-at-29) (token-c2p3))
    :effect (and (trace-at-30) (token-c2p4) (not (trace-at-29)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action log-30-c2p0
    :parameters ()
    :precondition (and (trace-at-30))
    :effect (and (trace-at-31) (not (trace-at-30)) (increase (total-cost) 1)))
  (:action sync-30-t2-1-0
    :parameters ()
    :precondition (and (trace-at-30) (token-c2p1))
    :effect (and (trace-at-31) (token-c2p0) (not (trace-at-30)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-30-t2-2-0
    :parameters ()
    :precondition (and (trace-at-30) (token-c2p2))
    :effect (and (trace-at-31) (token-c2p0) (not (trace-at-30)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-30-t2-3-0
    :parameters ()
    :precondition (and (trace-at-30) (token-c2p3))
    :effect (and (trace-at-31) (token-c2p0) (not (trace-at-30)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-30-t2-4-0
    :parameters ()
    :precondition (and (trace-at-30) (token-c2p4))
    :effect (and (trace-at-31) (token-c2p0) (not (trace-at-30)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-31-c2p2
    :parameters ()
    :precondition (and (trace-at-31))
    :effect (and (trace-at-32) (not (trace-at-31)) (increase (total-cost) 1)))
  (:action sync-31-t2-0-2
    :parameters ()
    :precondition (and (trace-at-31) (token-c2p0))
    :effect (and (trace-at-32) (token-c2p2) (not (trace-at-31)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-31-t2-1-2
    :parameters ()
    :precondition (and (trace-at-31) (token-c2p1))
    :effect (and (trace-at-32) (token-c2p2) (not (trace-at-31)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-31-t2-3-2
    :parameters ()
    :precondition (and (trace-at-31) (token-c2p3))
    :effect (and (trace-at-32) (token-c2p2) (not (trace-at-31)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-31-t2-4-2
    :parameters ()
    :precondition (and (trace-at-31) (token-c2p4))
    :effect (and (trace-at-32) (token-c2p2) (not (trace-at-31)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-32-c2p3
    :parameters ()
    :precondition (and (trace-at-32))
    :effect (and (trace-at-33) (not (trace-at-32)) (increase (total-cost) 1)))
  (:action sync-32-t2-0-3
    :parameters ()
    :precondition (and (trace-at-32) (token-c2p0))
    :effect (and (trace-at-33) (token-c2p3) (not (trace-at-32)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-32-t2-1-3
    :parameters ()
    :precondition (and (trace-at-32) (token-c2p1))
    :effect (and (trace-at-33) (token-c2p3) (not (trace-at-32)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-32-t2-2-3
    :parameters ()
    :precondition (and (trace-at-32) (token-c2p2))
    :effect (and (trace-at-33) (token-c2p3) (not (trace-at-32)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-32-t2-4-3
    :parameters ()
    :precondition (and (trace-at-32) (token-c2p4))
    :effect (and (trace-at-33) (token-c2p3) (not (trace-at-32)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-33-c3p1
    :parameters ()
    :precondition (and (trace-at-33))
    :effect (and (trace-at-34) (not (trace-at-33)) (increase (total-cost) 1)))
  (:action sync-33-t3-0-1
    :parameters ()
    :precondition (and (trace-at-33) (token-c3p0))
    :effect (and (trace-at-34) (token-c3p1) (not (trace-at-33)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-33-t3-2-1
    :parameters ()
    :precondition (and (trace-at-33) (token-c3p2))
    :effect (and (trace-at-34) (token-c3p1) (not (trace-at-33)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-33-t3-3-1
    :parameters ()
    :precondition (and (trace-at-33) (token-c3p3))
    :effect (and (trace-at-34) (token-c3p1) (not (trace-at-33)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-33-t3-4-1
    :parameters ()
    :precondition (and (trace-at-33) (token-c3p4))
    :effect (and (trace-at-34) (token-c3p1) (not (trace-at-33)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-34-c1p0
    :parameters ()
    :precondition (and (trace-at-34))
    :effect (and (trace-at-35) (not (trace-at-34)) (increase (total-cost) 1)))
  (:action sync-34-t1-1-0
    :parameters ()
    :precondition (and (trace-at-34) (token-c1p1))
    :effect (and (trace-at-35) (token-c1p0) (not (trace-at-34)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-34-t1-2-0
    :parameters ()
    :precondition (and (trace-at-34) (token-c1p2))
    :effect (and (trace-at-35) (token-c1p0) (not (trace-at-34)) (not (token-c1p2)) (increase (total-cost) 0)))
  (:action sync-34-t1-3-0
    :parameters ()
    :precondition (and (trace-at-34) (token-c1p3))
    :effect (and (trace-at-35) (token-c1p0) (not (trace-at-34)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action sync-34-t1-4-0
    :parameters ()
    :precondition (and (trace-at-34) (token-c1p4))
    :effect (and (trace-at-35) (token-c1p0) (not (trace-at-34)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-35-c3p2
    :parameters ()
    :precondition (and (trace-at-35))
    :effect (and (trace-at-36) (not (trace-at-35)) (increase (total-cost) 1)))
  (:action sync-35-t3-0-2
    :parameters ()
    :precondition (and (trace-at-35) (token-c3p0))
    :effect (and (trace-at-36) (token-c3p2) (not (trace-at-35)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-35-t3-1-2
    :parameters ()
    :precondition (and (trace-at-35) (token-c3p1))
    :effect (and (trace-at-36) (token-c3p2) (not (trace-at-35)) (not (token-c3p1)) (increase (total-cost) 0)))
  (:action sync-35-t3-3-2
    :parameters ()
    :precondition (and (trace-at-35) (token-c3p3))
    :effect (and (trace-at-36) (token-c3p2) (not (trace-at-35)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-35-t3-4-2
    :parameters ()
    :precondition (and (trace-at-35) (token-c3p4))
    :effect (and (trace-at-36) (token-c3p2) (not (trace-at-35)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-36-c1p0
    :parameters ()
    :precondition (and (trace-at-36))
    :effect (and (trace-at-37) (not (trace-at-36)) (increase (total-cost) 1)))
  (:action sync-36-t1-1-0
    :parameters ()
    :precondition (and (trace-at-36) (token-c1p1))
    :effect (and (trace-at-37) (token-c1p0) (not (trace-at-36)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-36-t1-2-0
    :parameters ()
    :precondition (and (trace-at-36) (token-c1p2))
    :effect (and (trace-at-37) (token-c1p0) (not (trace-at-36)) (not (token-c1p2)) (increase (total-cost) 0)))
  (:action sync-36-t1-3-0
    :parameters ()
    :precondition (and (trace-at-36) (token-c1p3))
    :effect (and (trace-at-37) (token-c1p0) (not (trace-at-36)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action sync-36-t1-4-0
    :parameters ()
    :precondition (and (trace-at-36) (token-c1p4))
    :effect (and (trace-at-37) (token-c1p0) (not (trace-at-36)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-37-c1p2
    :parameters ()
    :precondition (and (trace-at-37))
    :effect (and (trace-at-38) (not (trace-at-37)) (increase (total-cost) 1)))
  (:action sync-37-t1-0-2
    :parameters ()
    :precondition (and (trace-at-37) (token-c1p0))
    :effect (and (trace-at-38) (token-c1p2) (not (trace-at-37)) (not (token-c1p0)) (increase (total-cost) 0)))
  (:action sync-37-t1-1-2
    :parameters ()
    :precondition (and (trace-at-37) (token-c1p1))
    :effect (and (trace-at-38) (token-c1p2) (not (trace-at-37)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-37-t1-3-2
    :parameters ()
    :precondition (and (trace-at-37) (token-c1p3))
    :effect (and (trace-at-38) (token-c1p2) (not (trace-at-37)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action sync-37-t1-4-2
    :parameters ()
    :precondition (and (trace-at-37) (token-c1p4))
    :effect (and (trace-at-38) (token-c1p2) (not (trace-at-37)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-38-c1p2
    :parameters ()
    :precondition (and (trace-at-38))
    :effect (and (trace-at-39) (not (trace-at-38)) (increase (total-cost) 1)))
  (:action sync-38-t1-0-2
    :parameters ()
    :precondition (and (trace-at-38) (token-c1p0))
    :effect (and (trace-at-39) (token-c1p2) (not (trace-at-38)) (not (token-c1p0)) (increase (total-cost) 0)))
  (:action sync-38-t1-1-2
    :parameters ()
    :precondition (and (trace-at-38) (token-c1p1))
    :effect (and (trace-at-39) (token-c1p2) (not (trace-at-38)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-38-t1-3-2
    :parameters ()
    :precondition (and (trace-at-38) (token-c1p3))
    :effect (and (trace-at-39) (token-c1p2) (not (trace-at-38)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action sync-38-t1-4-2
    :parameters ()
    :precondition (and (trace-at-38) (token-c1p4))
    :effect (and (trace-at-39) (token-c1p2) (not (trace-at-38)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-39-c0p0
    :parameters ()
    :precondition (and (trace-at-39))
    :effect (and (trace-at-40) (not (trace-at-39)) (increase (total-cost) 1)))
  (:action sync-39-t0-1-0
    :parameters ()
    :precondition (and (trace-at-39) (token-c0p1))
    :effect (and (trace-at-40) (token-c0p0) (not (trace-at-39)) (not (token-c0p1)) (increase (total-cost) 0)))
  (:action sync-39-t0-2-0
    :parameters ()
    :precondition (and (trace-at-39) (token-c0p2))
    :effect (and (trace-at-40) (token-c0p0) (not (trace-at-39)) (not (token-c0p2)) (increase (total-cost) 0)))
  (:action sync-39-t0-3-0
    :parameters ()
    :precondition (and (trace-at-39) (token-c0p3))
    :effect (and (trace-at-40) (token-c0p0) (not (trace-at-39)) (not (token-c0p3)) (increase (total-cost) 0)))
  (:action sync-39-t0-4-0
    :parameters ()
    :precondition (and (trace-at-39) (token-c0p4))
    :effect (and (trace-at-40) (token-c0p0) (not (trace-at-39)) (not (token-c0p4)) (increase (total-cost) 0)))
  (:action log-40-c1p0
    :parameters ()
    :precondition (and (trace-at-40))
    :effect (and (trace-at-41) (not (trace-at-40)) (increase (total-cost) 1)))
  (:action sync-40-t1-1-0
    :parameters ()
    :precondition (and (trace-at-40) (token-c1p1))
    :effect (and (trace-at-41) (token-c1p0) (not (trace-at-40)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-40-t1-2-0
    :parameters ()
    :precondition (and (trace-at-40) (token-c1p2))
    :effect (and (trace-at-41) (token-c1p0) (not (trace-at-40)) (not (token-c1p2)) (increase (total-cost) 0)))
  (:action sync-40-t1-3-0
    :parameters ()
    :precondition (and (trace-at-40) (token-c1p3))
    :effect (and (trace-at-41) (token-c1p0) (not (trace-at-40)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action sync-40-t1-4-0
    :parameters ()
    :precondition (and (trace-at-40) (token-c1p4))
    :effect (and (trace-at-41) (token-c1p0) (not (trace-at-40)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-41-c2p0
    :parameters ()
    :precondition (and (trace-at-41))
    :effect (and (trace-at-42) (not (trace-at-41)) (increase (total-cost) 1)))
  (:action sync-41-t2-1-0
    :parameters ()
    :precondition (and (trace-at-41) (token-c2p1))
    :effect (and (trace-at-42) (token-c2p0) (not (trace-at-41)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-41-t2-2-0
    :parameters ()
    :precondition (and (trace-at-41) (token-c2p2))
    :effect (and (trace-at-42) (token-c2p0) (not (trace-at-41)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-41-t2-3-0
    :parameters ()
    :precondition (and (trace-at-41) (token-c2p3))
    :effect (and (trace-at-42) (token-c2p0) (not (trace-at-41)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-41-t2-4-0
    :parameters ()
    :precondition (and (trace-at-41) (token-c2p4))
    :effect (and (trace-at-42) (token-c2p0) (not (trace-at-41)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-42-c1p0
    :parameters ()
    :precondition (and (trace-at-42))
    :effect (and (trace-at-43) (not (trace-at-42)) (increase (total-cost) 1)))
  (:action sync-42-t1-1-0
    :parameters ()
    :precondition (and (trace-at-42) (token-c1p1))
    :effect (and (trace-at-43) (token-c1p0) (not (trace-at-42)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-42-t1-2-0
    :parameters ()
    :precondition (and (trace-at-42) (token-c1p2))
    :effect (and (trace-at-43) (token-c1p0) (not (trace-at-42)) (not (token-c1p2)) (increase (total-cost) 0)))
  (:action sync-42-t1-3-0
    :parameters ()
    :precondition (and (trace-at-42) (token-c1p3))
    :effect (and (trace-at-43) (token-c1p0) (not (trace-at-42)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action sync-42-t1-4-0
    :parameters ()
    :precondition (and (trace-at-42) (token-c1p4))
    :effect (and (trace-at-43) (token-c1p0) (not (trace-at-42)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-43-c0p4
    :parameters ()
    :precondition (and (trace-at-43))
    :effect (and (trace-at-44) (not (trace-at-43)) (increase (total-cost) 1)))
  (:action sync-43-t0-0-4
    :parameters ()
    :precondition (and (trace-at-43) (token-c0p0))
    :effect (and (trace-at-44) (token-c0p4) (not (trace-at-43)) (not (token-c0p0)) (increase (total-cost) 0)))
  (:action sync-43-t0-1-4
    :parameters ()
    :precondition (and (trace-at-43) (token-c0p1))
    :effect (and (trace-at-44) (token-c0p4) (not (trace-at-43)) (not (token-c0p1)) (increase (total-cost) 0)))
  (:action sync-43-t0-2-4
    :parameters ()
    :precondition (and (trace-at-43) (token-c0p2))
    :effect (and (trace-at-44) (token-c0p4) (not (trace-at-43)) (not (token-c0p2)) (increase (total-cost) 0)))
  (:action sync-43-t0-3-4
    :parameters ()
    :precondition (and (trace-at-43) (token-c0p3))
    :effect (and (trace-at-44) (token-c0p4) (not (trace-at-43)) (not (token-c0p3)) (increase (total-cost) 0)))
  (:action log-44-c3p1
    :parameters ()
    :precondition (and (trace-at-44))
    :effect (and (trace-at-45) (not (trace-at-44)) (increase (total-cost) 1)))
  (:action sync-44-t3-0-1
    :parameters ()
    :precondition (and (trace-at-44) (token-c3p0))
    :effect (and (trace-at-45) (token-c3p1) (not (trace-at-44)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-44-t3-2-1
    :parameters ()
    :precondition (and (trace-at-44) (token-c3p2))
    :effect (and (trace-at-45) (token-c3p1) (not (trace-at-44)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-44-t3-3-1
    :parameters ()
    :precondition (and (trace-at-44) (token-c3p3))
    :effect (and (trace-at-45) (token-c3p1) (not (trace-at-44)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-44-t3-4-1
    :parameters ()
    :precondition (and (trace-at-44) (token-c3p4))
    :effect (and (trace-at-45) (token-c3p1) (not (trace-at-44)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-45-c3p1
    :parameters ()
    :precondition (and (trace-at-45))
    :effect (and (trace-at-46) (not (trace-at-45)) (increase (total-cost) 1)))
  (:action sync-45-t3-0-1
    :parameters ()
    :precondition (and (trace-at-45) (token-c3p0))
    :effect (and (trace-at-46) (token-c3p1) (not (trace-at-45)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-45-t3-2-1
    :parameters ()
    :precondition (and (trace-at-45) (token-c3p2))
    :effect (and (trace-at-46) (token-c3p1) (not (trace-at-45)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-45-t3-3-1
    :parameters ()
    :precondition (and (trace-at-45) (token-c3p3))
    :effect (and (trace-at-46) (token-c3p1) (not (trace-at-45)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-45-t3-4-1
    :parameters ()
    :precondition (and (trace-at-45) (token-c3p4))
    :effect (and (trace-at-46) (token-c3p1) (not (trace-at-45)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-46-c2p1
    :parameters ()
    :precondition (and (trace-at-46))
    :effect (and (trace-at-47) (not (trace-at-46)) (increase (total-cost) 1)))
  (:action sync-46-t2-0-1
    :parameters ()
    :precondition (and (trace-at-46) (token-c2p0))
    :effect (and (trace-at-47) (token-c2p1) (not (trace-at-46)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-46-t2-2-1
    :parameters ()
    :precondition (and (trace-at-46) (token-c2p2))
    :effect (and (trace-at-47) (token-c2p1) (not (trace-at-46)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-46-t2-3-1
    :parameters ()
    :precondition (and (trace-at-46) (token-c2p3))
    :effect (and (trace-at-47) (token-c2p1) (not (trace-at-46)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-46-t2-4-1
    :parameters ()
    :precondition (and (trace-at-46) (token-c2p4))
    :effect (and (trace-at-47) (token-c2p1) (not (trace-at-46)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-47-c3p1
    :parameters ()
    :precondition (and (trace-at-47))
    :effect (and (trace-at-48) (not (trace-at-47)) (increase (total-cost) 1)))
  (:action sync-47-t3-0-1
    :parameters ()
    :precondition (and (trace-at-47) (token-c3p0))
    :effect (and (trace-at-48) (token-c3p1) (not (trace-at-47)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-47-t3-2-1
    :parameters ()
    :precondition (and (trace-at-47) (token-c3p2))
    :effect (and (trace-at-48) (token-c3p1) (not (trace-at-47)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-47-t3-3-1
    :parameters ()
    :precondition (and (trace-at-47) (token-c3p3))
    :effect (and (trace-at-48) (token-c3p1) (not (trace-at-47)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-47-t3-4-1
    :parameters ()
    :precondition (and (trace-at-47) (token-c3p4))
    :effect (and (trace-at-48) (token-c3p1) (not (trace-at-47)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-48-c4p1
    :parameters ()
    :precondition (and (trace-at-48))
    :effect (and (trace-at-49) (not (trace-at-48)) (increase (total-cost) 1)))
  (:action sync-48-t4-0-1
    :parameters ()
    :precondition (and (trace-at-48) (token-c4p0))
    :effect (and (trace-at-49) (token-c4p1) (not (trace-at-48)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-48-t4-2-1
    :parameters ()
    :precondition (and (trace-at-48) (token-c4p2))
    :effect (and (trace-at-49) (token-c4p1) (not (trace-at-48)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-48-t4-3-1
    :parameters ()
    :precondition (and (trace-at-48) (token-c4p3))
    :effect (and (trace-at-49) (token-c4p1) (not (trace-at-48)) (not (token-c4p3)) (increase (total-cost) 0)))
  (:action sync-48-t4-4-1
    :parameters ()
    :precondition (and (trace-at-48) (token-c4p4))
    :effect (and (trace-at-49) (token-c4p1) (not (trace-at-48)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-49-c3p2
    :parameters ()
    :precondition (and (trace-at-49))
    :effect (and (trace-at-50) (not (trace-at-49)) (increase (total-cost) 1)))
  (:action sync-49-t3-0-2
    :parameters ()
    :precondition (and (trace-at-49) (token-c3p0))
    :effect (and (trace-at-50) (token-c3p2) (not (trace-at-49)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-49-t3-1-2
    :parameters ()
    :precondition (and (trace-at-49) (token-c3p1))
    :effect (and (trace-at-50) (token-c3p2) (not (trace-at-49)) (not (token-c3p1)) (increase (total-cost) 0)))
  (:action sync-49-t3-3-2
    :parameters ()
    :precondition (and (trace-at-49) (token-c3p3))
    :effect (and (trace-at-50) (token-c3p2) (not (trace-at-49)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-49-t3-4-2
    :parameters ()
    :precondition (and (trace-at-49) (token-c3p4))
    :effect (and (trace-at-50) (token-c3p2) (not (trace-at-49)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-50-c1p0
    :parameters ()
    :precondition (and (trace-at-50))
    :effect (and (trace-at-51) (not (trace-at-50)) (increase (total-cost) 1)))
  (:action sync-50-t1-1-0
    :parameters ()
    :precondition (and (trace-at-50) (token-c1p1))
    :effect (and (trace-at-51) (token-c1p0) (not (trace-at-50)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-50-t1-2-0
    :parameters ()
    :precondition (and (trace-at-50) (token-c1p2))
    :effect (and (trace-at-51) (token-c1p0) (not (trace-at-50)) (not (token-c1p2)) (increase (total-cost) 0)))
  (:action sync-50-t1-3-0
    :parameters ()
    :precondition (and (trace-at-50) (token-c1p3))
    :effect (and (trace-at-51) (token-c1p0) (not (trace-at-50)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action sync-50-t1-4-0
    :parameters ()
    :precondition (and (trace-at-50) (token-c1p4))
    :effect (and (trace-at-51) (token-c1p0) (not (trace-at-50)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-51-c2p4
    :parameters ()
    :precondition (and (trace-at-51))
    :effect (and (trace-at-52) (not (trace-at-51)) (increase (total-cost) 1)))
  (:action sync-51-t2-0-4
    :parameters ()
    :precondition (and (trace-at-51) (token-c2p0))
    :effect (and (trace-at-52) (token-c2p4) (not (trace-at-51)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-51-t2-1-4
    :parameters ()
    :precondition (and (trace-at-51) (token-c2p1))
    :effect (and (trace-at-52) (token-c2p4) (not (trace-at-51)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-51-t2-2-4
    :parameters ()
    :precondition (and (trace-at-51) (token-c2p2))
    :effect (and (trace-at-52) (token-c2p4) (not (trace-at-51)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-51-t2-3-4
    :parameters ()
    :precondition (and (trace-at-51) (token-c2p3))
    :effect (and (trace-at-52) (token-c2p4) (not (trace-at-51)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action log-52-c2p3
    :parameters ()
    :precondition (and (trace-at-52))
    :effect (and (trace-at-53) (not (trace-at-52)) (increase (total-cost) 1)))
  (:action sync-52-t2-0-3
    :parameters ()
    :precondition (and (trace-at-52) (token-c2p0))
    :effect (and (trace-at-53) (token-c2p3) (not (trace-at-52)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-52-t2-1-3
    :parameters ()
    :precondition (and (trace-at-52) (token-c2p1))
    :effect (and (trace-at-53) (token-c2p3) (not (trace-at-52)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-52-t2-2-3
    :parameters ()
    :precondition (and (trace-at-52) (token-c2p2))
    :effect (and (trace-at-53) (token-c2p3) (not (trace-at-52)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-52-t2-4-3
    :parameters ()
    :precondition (and (trace-at-52) (token-c2p4))
    :effect (and (trace-at-53) (token-c2p3) (not (trace-at-52)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-53-c4p3
    :parameters ()
    :precondition (and (trace-at-53))
    :effect (and (trace-at-54) (not (trace-at-53)) (increase (total-cost) 1)))
  (:action sync-53-t4-0-3
    :parameters ()
    :precondition (and (trace-at-53) (token-c4p0))
    :effect (and (trace-at-54) (token-c4p3) (not (trace-at-53)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-53-t4-1-3
    :parameters ()
    :precondition (and (trace-at-53) (token-c4p1))
    :effect (and (trace-at-54) (token-c4p3) (not (trace-at-53)) (not (token-c4p1)) (increase (total-cost) 0)))
  (:action sync-53-t4-2-3
    :parameters ()
    :precondition (and (trace-at-53) (token-c4p2))
    :effect (and (trace-at-54) (token-c4p3) (not (trace-at-53)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-53-t4-4-3
    :parameters ()
    :precondition (and (trace-at-53) (token-c4p4))
    :effect (and (trace-at-54) (token-c4p3) (not (trace-at-53)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-54-c3p1
    :parameters ()
    :precondition (and (trace-at-54))
    :effect (and (trace-at-55) (not (trace-at-54)) (increase (total-cost) 1)))
  (:action sync-54-t3-0-1
    :parameters ()
    :precondition (and (trace-at-54) (token-c3p0))
    :effect (and (trace-at-55) (token-c3p1) (not (trace-at-54)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-54-t3-2-1
    :parameters ()
    :precondition (and (trace-at-54) (token-c3p2))
    :effect (and (trace-at-55) (token-c3p1) (not (trace-at-54)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-54-t3-3-1
    :parameters ()
    :precondition (and (trace-at-54) (token-c3p3))
    :effect (and (trace-at-55) (token-c3p1) (not (trace-at-54)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-54-t3-4-1
    :parameters ()
    :precondition (and (trace-at-54) (token-c3p4))
    :effect (and (trace-at-55) (token-c3p1) (not (trace-at-54)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-55-c4p4
    :parameters ()
    :precondition (and (trace-at-55))
    :effect (and (trace-at-56) (not (trace-at-55)) (increase (total-cost) 1)))
  (:action sync-55-t4-0-4
    :parameters ()
    :precondition (and (trace-at-55) (token-c4p0))
    :effect (and (trace-at-56) (token-c4p4) (not (trace-at-55)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-55-t4-1-4
    :parameters ()
    :precondition (and (trace-at-55) (token-c4p1))
    :effect (and (trace-at-56) (token-c4p4) (not (trace-at-55)) (not (token-c4p1)) (increase (total-cost) 0)))
  (:action sync-55-t4-2-4
    :parameters ()
    :precondition (and (trace-at-55) (token-c4p2))
    :effect (and (trace-at-56) (token-c4p4) (not (trace-at-55)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-55-t4-3-4
    :parameters ()
    :precondition (and (trace-at-55) (token-c4p3))
    :effect (and (trace-at-56) (token-c4p4) (not (trace-at-55)) (not (token-c4p3)) (increase (total-cost) 0)))
  (:action log-56-c2p1
    :parameters ()
    :precondition (and (trace-at-56))
    :effect (and (trace-at-57) (not (trace-at-56)) (increase (total-cost) 1)))
  (:action sync-56-t2-0-1
    :parameters ()
    :precondition (and (trace-at-56) (token-c2p0))
    :effect (and (trace-at-57) (token-c2p1) (not (trace-at-56)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-56-t2-2-1
    :parameters ()
    :precondition (and (trace-at-56) (token-c2p2))
    :effect (and (trace-at-57) (token-c2p1) (not (trace-at-56)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-56-t2-3-1
    :parameters ()
    :precondition (and (trace-at-56) (token-c2p3))
    :effect (and (trace-at-57) (token-c2p1) (not (trace-at-56)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-56-t2-4-1
    :parameters ()
    :precondition (and (trace-at-56) (token-c2p4))
    :effect (and (trace-at-57) (token-c2p1) (not (trace-at-56)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-57-c3p3
    :parameters ()
    :precondition (and (trace-at-57))
    :effect (and (trace-at-58) (not (trace-at-57)) (increase (total-cost) 1)))
  (:action sync-57-t3-0-3
    :parameters ()
    :precondition (and (trace-at-57) (token-c3p0))
    :effect (and (trace-at-58) (token-c3p3) (not (trace-at-57)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-57-t3-1-3
    :parameters ()
    :precondition (and (trace-at-57) (token-c3p1))
    :effect (and (trace-at-58) (token-c3p3) (not (trace-at-57)) (not (token-c3p1)) (increase (total-cost) 0)))
  (:action sync-57-t3-2-3
    :parameters ()
    :precondition (and (trace-at-57) (token-c3p2))
    :effect (and (trace-at-58) (token-c3p3) (not (trace-at-57)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-57-t3-4-3
    :parameters ()
    :precondition (and (trace-at-57) (token-c3p4))
    :effect (and (trace-at-58) (token-c3p3) (not (trace-at-57)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-58-c2p1
    :parameters ()
    :precondition (and (trace-at-58))
    :effect (and (trace-at-59) (not (trace-at-58)) (increase (total-cost) 1)))
  (:action sync-58-t2-0-1
    :parameters ()
    :precondition (and (trace-at-58) (token-c2p0))
    :effect (and (trace-at-59) (token-c2p1) (not (trace-at-58)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-58-t2-2-1
    :parameters ()
    :precondition (and (trace-at-58) (token-c2p2))
    :effect (and (trace-at-59) (token-c2p1) (not (trace-at-58)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-58-t2-3-1
    :parameters ()
    :precondition (and (trace-at-58) (token-c2p3))
    :effect (and (trace-at-59) (token-c2p1) (not (trace-at-58)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-58-t2-4-1
    :parameters ()
    :precondition (and (trace-at-58) (token-c2p4))
    :effect (and (trace-at-59) (token-c2p1) (not (trace-at-58)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-59-c2p1
    :parameters ()
    :precondition (and (trace-at-59))
    :effect (and (trace-at-60) (not (trace-at-59)) (increase (total-cost) 1)))
  (:action sync-59-t2-0-1
    :parameters ()
    :precondition (and (trace-at-59) (token-c2p0))
    :effect (and (trace-at-60) (token-c2p1) (not (trace-at-59)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-59-t2-2-1
    :parameters ()
    :precondition (and (trace-at-59) (token-c2p2))
    :effect (and (trace-at-60) (token-c2p1) (not (trace-at-59)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-59-t2-3-1
    :parameters ()
    :precondition (and (trace-at-59) (token-c2p3))
    :effect (and (trace-at-60) (token-c2p1) (not (trace-at-59)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-59-t2-4-1
    :parameters ()
    :precondition (and (trace-at-59) (token-c2p4))
    :effect (and (trace-at-60) (token-c2p1) (not (trace-at-59)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-60-c2p4
    :parameters ()
    :precondition (and (trace-at-60))
    :effect (and (trace-at-61) (not (trace-at-60)) (increase (total-cost) 1)))
  (:action sync-60-t2-0-4
    :parameters ()
    :precondition (and (trace-at-60) (token-c2p0))
    :effect (and (trace-at-61) (token-c2p4) (not (trace-at-60)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-60-t2-1-4
    :parameters ()
    :precondition (and (trace-at-60) (token-c2p1))
    :effect (and (trace-at-61) (token-c2p4) (not (trace-at-60)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-60-t2-2-4
    :parameters ()
    :precondition (and (trace-at-60) (token-c2p2))
    :effect (and (trace-at-61) (token-c2p4) (not (trace-at-60)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-60-t2-3-4
    :parameters ()
    :precondition (and (trace-at-60) (token-c2p3))
    :effect (and (trace-at-61) (token-c2p4) (not (trace-at-60)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action log-61-c1p0
    :parameters ()
    :precondition (and (trace-at-61))
    :effect (and (trace-at-62) (not (trace-at-61)) (increase (total-cost) 1)))
  (:action sync-61-t1-1-0
    :parameters ()
    :precondition (and (trace-at-61) (token-c1p1))
    :effect (and (trace-at-62) (token-c1p0) (not (trace-at-61)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-61-t1-2-0
    :parameters ()
    :precondition (and (trace-at-61) (token-c1p2))
    :effect (and (trace-at-62) (token-c1p0) (not (trace-at-61)) (not (token-c1p2)) (increase (total-cost) 0)))
  (:action sync-61-t1-3-0
    :parameters ()
    :precondition (and (trace-at-61) (token-c1p3))
    :effect (and (trace-at-62) (token-c1p0) (not (trace-at-61)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action sync-61-t1-4-0
    :parameters ()
    :precondition (and (trace-at-61) (token-c1p4))
    :effect (and (trace-at-62) (token-c1p0) (not (trace-at-61)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-62-c4p4
    :parameters ()
    :precondition (and (trace-at-62))
    :effect (and (trace-at-63) (not (trace-at-62)) (increase (total-cost) 1)))
  (:action sync-62-t4-0-4
    :parameters ()
    :precondition (and (trace-at-62) (token-c4p0))
    :effect (and (trace-at-63) (token-c4p4) (not (trace-at-62)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-62-t4-1-4
    :parameters ()
    :precondition (and (trace-at-62) (token-c4p1))
    :effect (and (trace-at-63) (token-c4p4) (not (trace-at-62)) (not (token-c4p1)) (increase (total-cost) 0)))
  (:action sync-62-t4-2-4
    :parameters ()
    :precondition (and (trace-at-62) (token-c4p2))
    :effect (and (trace-at-63) (token-c4p4) (not (trace-at-62)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-62-t4-3-4
    :parameters ()
    :precondition (and (trace-at-62) (token-c4p3))
    :effect (and (trace-at-63) (token-c4p4) (not (trace-at-62)) (not (token-c4p3)) (increase (total-cost) 0)))
  (:action log-63-c2p2
    :parameters ()
    :precondition (and (trace-at-63))
    :effect (and (trace-at-64) (not (trace-at-63)) (increase (total-cost) 1)))
  (:action sync-63-t2-0-2
    :parameters ()
    :precondition (and (trace-at-63) (token-c2p0))
    :effect (and (trace-at-64) (token-c2p2) (not (trace-at-63)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-63-t2-1-2
    :parameters ()
    :precondition (and (trace-at-63) (token-c2p1))
    :effect (and (trace-at-64) (token-c2p2) (not (trace-at-63)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-63-t2-3-2
    :parameters ()
    :precondition (and (trace-at-63) (token-c2p3))
    :effect (and (trace-at-64) (token-c2p2) (not (trace-at-63)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-63-t2-4-2
    :parameters ()
    :precondition (and (trace-at-63) (token-c2p4))
    :effect (and (trace-at-64) (token-c2p2) (not (trace-at-63)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-64-c4p2
    :parameters ()
    :precondition (and (trace-at-64))
    :effect (and (trace-at-65) (not (trace-at-64)) (increase (total-cost) 1)))
  (:action sync-64-t4-0-2
    :parameters ()
    :precondition (and (trace-at-64) (token-c4p0))
    :effect (and (trace-at-65) (token-c4p2) (not (trace-at-64)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-64-t4-1-2
    :parameters ()
    :precondition (and (trace-at-64) (token-c4p1))
    :effect (and (trace-at-65) (token-c4p2) (not (trace-at-64)) (not (token-c4p1)) (increase (total-cost) 0)))
  (:action sync-64-t4-3-2
    :parameters ()
    :precondition (and (trace-at-64) (token-c4p3))
    :effect (and (trace-at-65) (token-c4p2) (not (trace-at-64)) (not (token-c4p3)) (increase (total-cost) 0)))
  (:action sync-64-t4-4-2
    :parameters ()
    :precondition (and (trace-at-64) (token-c4p4))
    :effect (and (trace-at-65) (token-c4p2) (not (trace-at-64)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-65-c4p3
    :parameters ()
    :precondition (and (trace-at-65))
    :effect (and (trace-at-66) (not (trace-at-65)) (increase (total-cost) 1)))
  (:action sync-65-t4-0-3
    :parameters ()
    :precondition (and (trace-at-65) (token-c4p0))
    :effect (and (trace-at-66) (token-c4p3) (not (trace-at-65)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-65-t4-1-3
    :parameters ()
    :precondition (and (trace-at-65) (token-c4p1))
    :effect (and (trace-at-66) (token-c4p3) (not (trace-at-65)) (not (token-c4p1)) (increase (total-cost) 0)))
  (:action sync-65-t4-2-3
    :parameters ()
    :precondition (and (trace-at-65) (token-c4p2))
    :effect (and (trace-at-66) (token-c4p3) (not (trace-at-65)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-65-t4-4-3
    :parameters ()
    :precondition (and (trace-at-65) (token-c4p4))
    :effect (and (trace-at-66) (token-c4p3) (not (trace-at-65)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-66-c2p4
    :parameters ()
    :precondition (and (trace-at-66))
    :effect (and (trace-at-67) (not (trace-at-66)) (increase (total-cost) 1)))
  (:action sync-66-t2-0-4
    :parameters ()
    :precondition (and (trace-at-66) (token-c2p0))
    :effect (and (trace-at-67) (token-c2p4) (not (trace-at-66)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-66-t2-1-4
    :parameters ()
    :precondition (and (trace-at-66) (token-c2p1))
    :effect (and (trace-at-67) (token-c2p4) (not (trace-at-66)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-66-t2-2-4
    :parameters ()
    :precondition (and (trace-at-66) (token-c2p2))
    :effect (and (trace-at-67) (token-c2p4) (not (trace-at-66)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-66-t2-3-4
    :parameters ()
    :precondition (and (trace-at-66) (token-c2p3))
    :effect (and (trace-at-67) (token-c2p4) (not (trace-at-66)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action log-67-c4p0
    :parameters ()
    :precondition (and (trace-at-67))
    :effect (and (trace-at-68) (not (trace-at-67)) (increase (total-cost) 1)))
  (:action sync-67-t4-1-0
    :parameters ()
    :precondition (and (trace-at-67) (token-c4p1))
    :effect (and (trace-at-68) (token-c4p0) (not (trace-at-67)) (not (token-c4p1)) (increase (total-cost) 0)))
  (:action sync-67-t4-2-0
    :parameters ()
    :precondition (and (trace-at-67) (token-c4p2))
    :effect (and (trace-at-68) (token-c4p0) (not (trace-at-67)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-67-t4-3-0
    :parameters ()
    :precondition (and (trace-at-67) (token-c4p3))
    :effect (and (trace-at-68) (token-c4p0) (not (trace-at-67)) (not (token-c4p3)) (increase (total-cost) 0)))
  (:action sync-67-t4-4-0
    :parameters ()
    :precondition (and (trace-at-67) (token-c4p4))
    :effect (and (trace-at-68) (token-c4p0) (not (trace-at-67)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-68-c3p1
    :parameters ()
    :precondition (and (trace-at-68))
    :effect (and (trace-at-69) (not (trace-at-68)) (increase (total-cost) 1)))
  (:action sync-68-t3-0-1
    :parameters ()
    :precondition (and (trace-at-68) (token-c3p0))
    :effect (and (trace-at-69) (token-c3p1) (not (trace-at-68)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-68-t3-2-1
    :parameters ()
    :precondition (and (trace-at-68) (token-c3p2))
    :effect (and (trace-at-69) (token-c3p1) (not (trace-at-68)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-68-t3-3-1
    :parameters ()
    :precondition (and (trace-at-68) (token-c3p3))
    :effect (and (trace-at-69) (token-c3p1) (not (trace-at-68)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-68-t3-4-1
    :parameters ()
    :precondition (and (trace-at-68) (token-c3p4))
    :effect (and (trace-at-69) (token-c3p1) (not (trace-at-68)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-69-c1p2
    :parameters ()
    :precondition (and (trace-at-69))
    :effect (and (trace-at-70) (not (trace-at-69)) (increase (total-cost) 1)))
  (:action sync-69-t1-0-2
    :parameters ()
    :precondition (and (trace-at-69) (token-c1p0))
    :effect (and (trace-at-70) (token-c1p2) (not (trace-at-69)) (not (token-c1p0)) (increase (total-cost) 0)))
  (:action sync-69-t1-1-2
    :parameters ()
    :precondition (and (trace-at-69) (token-c1p1))
    :effect (and (trace-at-70) (token-c1p2) (not (trace-at-69)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-69-t1-3-2
    :parameters ()
    :precondition (and (trace-at-69) (token-c1p3))
    :effect (and (trace-at-70) (token-c1p2) (not (trace-at-69)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action sync-69-t1-4-2
    :parameters ()
    :precondition (and (trace-at-69) (token-c1p4))
    :effect (and (trace-at-70) (token-c1p2) (not (trace-at-69)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-70-c3p0
    :parameters ()
    :precondition (and (trace-at-70))
    :effect (and (trace-at-71) (not (trace-at-70)) (increase (total-cost) 1)))
  (:action sync-70-t3-1-0
    :parameters ()
    :precondition (and (trace-at-70) (token-c3p1))
    :effect (and (trace-at-71) (token-c3p0) (not (trace-at-70)) (not (token-c3p1)) (increase (total-cost) 0)))
  (:action sync-70-t3-2-0
    :parameters ()
    :precondition (and (trace-at-70) (token-c3p2))
    :effect (and (trace-at-71) (token-c3p0) (not (trace-at-70)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-70-t3-3-0
    :parameters ()
    :precondition (and (trace-at-70) (token-c3p3))
    :effect (and (trace-at-71) (token-c3p0) (not (trace-at-70)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-70-t3-4-0
    :parameters ()
    :precondition (and (trace-at-70) (token-c3p4))
    :effect (and (trace-at-71) (token-c3p0) (not (trace-at-70)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-71-c1p3
    :parameters ()
    :precondition (and (trace-at-71))
    :effect (and (trace-at-72) (not (trace-at-71)) (increase (total-cost) 1)))
  (:action sync-71-t1-0-3
    :parameters ()
    :precondition (and (trace-at-71) (token-c1p0))
    :effect (and (trace-at-72) (token-c1p3) (not (trace-at-71)) (not (token-c1p0)) (increase (total-cost) 0)))
  (:action sync-71-t1-1-3
    :parameters ()
    :precondition (and (trace-at-71) (token-c1p1))
    :effect (and (trace-at-72) (token-c1p3) (not (trace-at-71)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-71-t1-2-3
    :parameters ()
    :precondition (and (trace-at-71) (token-c1p2))
    :effect (and (trace-at-72) (token-c1p3) (not (trace-at-71)) (not (token-c1p2)) (increase (total-cost) 0)))
  (:action sync-71-t1-4-3
    :parameters ()
    :precondition (and (trace-at-71) (token-c1p4))
    :effect (and (trace-at-72) (token-c1p3) (not (trace-at-71)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-72-c3p0
    :parameters ()
    :precondition (and (trace-at-72))
    :effect (and (trace-at-73) (not (trace-at-72)) (increase (total-cost) 1)))
  (:action sync-72-t3-1-0
    :parameters ()
    :precondition (and (trace-at-72) (token-c3p1))
    :effect (and (trace-at-73) (token-c3p0) (not (trace-at-72)) (not (token-c3p1)) (increase (total-cost) 0)))
  (:action sync-72-t3-2-0
    :parameters ()
    :precondition (and (trace-at-72) (token-c3p2))
    :effect (and (trace-at-73) (token-c3p0) (not (trace-at-72)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-72-t3-3-0
    :parameters ()
    :precondition (and (trace-at-72) (token-c3p3))
    :effect (and (trace-at-73) (token-c3p0) (not (trace-at-72)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-72-t3-4-0
    :parameters ()
    :precondition (and (trace-at-72) (token-c3p4))
    :effect (and (trace-at-73) (token-c3p0) (not (trace-at-72)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-73-c3p1
    :parameters ()
    :precondition (and (trace-at-73))
    :effect (and (trace-at-74) (not (trace-at-73)) (increase (total-cost) 1)))
  (:action sync-73-t3-0-1
    :parameters ()
    :precondition (and (trace-at-73) (token-c3p0))
    :effect (and (trace-at-74) (token-c3p1) (not (trace-at-73)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-73-t3-2-1
    :parameters ()
    :precondition (and (trace-at-73) (token-c3p2))
    :effect (and (trace-at-74) (token-c3p1) (not (trace-at-73)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-73-t3-3-1
    :parameters ()
    :precondition (and (trace-at-73) (token-c3p3))
    :effect (and (trace-at-74) (token-c3p1) (not (trace-at-73)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-73-t3-4-1
    :parameters ()
    :precondition (and (trace-at-73) (token-c3p4))
    :effect (and (trace-at-74) (token-c3p1) (not (trace-at-73)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-74-c3p1
    :parameters ()
    :precondition (and (trace-at-74))
    :effect (and (trace-at-75) (not (trace-at-74)) (increase (total-cost) 1)))
  (:action sync-74-t3-0-1
    :parameters ()
    :precondition (and (trace-at-74) (token-c3p0))
    :effect (and (trace-at-75) (token-c3p1) (not (trace-at-74)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-74-t3-2-1
    :parameters ()
    :precondition (and (trace-at-74) (token-c3p2))
    :effect (and (trace-at-75) (token-c3p1) (not (trace-at-74)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-74-t3-3-1
    :parameters ()
    :precondition (and (trace-at-74) (token-c3p3))
    :effect (and (trace-at-75) (token-c3p1) (not (trace-at-74)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-74-t3-4-1
    :parameters ()
    :precondition (and (trace-at-74) (token-c3p4))
    :effect (and (trace-at-75) (token-c3p1) (not (trace-at-74)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-75-c2p1
    :parameters ()
    :precondition (and (trace-at-75))
    :effect (and (trace-at-76) (not (trace-at-75)) (increase (total-cost) 1)))
  (:action sync-75-t2-0-1
    :parameters ()
    :precondition (and (trace-at-75) (token-c2p0))
    :effect (and (trace-at-76) (token-c2p1) (not (trace-at-75)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-75-t2-2-1
    :parameters ()
    :precondition (and (trace-at-75) (token-c2p2))
    :effect (and (trace-at-76) (token-c2p1) (not (trace-at-75)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-75-t2-3-1
    :parameters ()
    :precondition (and (trace-at-75) (token-c2p3))
    :effect (and (trace-at-76) (token-c2p1) (not (trace-at-75)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-75-t2-4-1
    :parameters ()
    :precondition (and (trace-at-75) (token-c2p4))
    :effect (and (trace-at-76) (token-c2p1) (not (trace-at-75)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-76-c4p1
    :parameters ()
    :precondition (and (trace-at-76))
    :effect (and (trace-at-77) (not (trace-at-76)) (increase (total-cost) 1)))
  (:action sync-76-t4-0-1
    :parameters ()
    :precondition (and (trace-at-76) (token-c4p0))
    :effect (and (trace-at-77) (token-c4p1) (not (trace-at-76)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-76-t4-2-1
    :parameters ()
    :precondition (and (trace-at-76) (token-c4p2))
    :effect (and (trace-at-77) (token-c4p1) (not (trace-at-76)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-76-t4-3-1
    :parameters ()
    :precondition (and (trace-at-76) (token-c4p3))
    :effect (and (trace-at-77) (token-c4p1) (not (trace-at-76)) (not (token-c4p3)) (increase (total-cost) 0)))
  (:action sync-76-t4-4-1
    :parameters ()
    :precondition (and (trace-at-76) (token-c4p4))
    :effect (and (trace-at-77) (token-c4p1) (not (trace-at-76)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-77-c2p4
    :parameters ()
    :precondition (and (trace-at-77))
    :effect (and (trace-at-78) (not (trace-at-77)) (increase (total-cost) 1)))
  (:action sync-77-t2-0-4
    :parameters ()
    :precondition (and (trace-at-77) (token-c2p0))
    :effect (and (trace-at-78) (token-c2p4) (not (trace-at-77)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-77-t2-1-4
    :parameters ()
    :precondition (and (trace-at-77) (token-c2p1))
    :effect (and (trace-at-78) (token-c2p4) (not (trace-at-77)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-77-t2-2-4
    :parameters ()
    :precondition (and (trace-at-77) (token-c2p2))
    :effect (and (trace-at-78) (token-c2p4) (not (trace-at-77)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-77-t2-3-4
    :parameters ()
    :precondition (and (trace-at-77) (token-c2p3))
    :effect (and (trace-at-78) (token-c2p4) (not (trace-at-77)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action log-78-c2p4
    :parameters ()
    :precondition (and (trace-at-78))
    :effect (and (trace-at-79) (not (trace-at-78)) (increase (total-cost) 1)))
  (:action sync-78-t2-0-4
    :parameters ()
    :precondition (and (trace-at-78) (token-c2p0))
    :effect (and (trace-at-79) (token-c2p4) (not (trace-at-78)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-78-t2-1-4
    :parameters ()
    :precondition (and (trace-at-78) (token-c2p1))
    :effect (and (trace-at-79) (token-c2p4) (not (trace-at-78)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-78-t2-2-4
    :parameters ()
    :precondition (and (trace-at-78) (token-c2p2))
    :effect (and (trace-at-79) (token-c2p4) (not (trace-at-78)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-78-t2-3-4
    :parameters ()
    :precondition (and (trace-at-78) (token-c2p3))
    :effect (and (trace-at-79) (token-c2p4) (not (trace-at-78)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action log-79-c2p1
    :parameters ()
    :precondition (and (trace-at-79))
    :effect (and (trace-at-80) (not (trace-at-79)) (increase (total-cost) 1)))
  (:action sync-79-t2-0-1
    :parameters ()
    :precondition (and (trace-at-79) (token-c2p0))
    :effect (and (trace-at-80) (token-c2p1) (not (trace-at-79)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-79-t2-2-1
    :parameters ()
    :precondition (and (trace-at-79) (token-c2p2))
    :effect (and (trace-at-80) (token-c2p1) (not (trace-at-79)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-79-t2-3-1
    :parameters ()
    :precondition (and (trace-at-79) (token-c2p3))
    :effect (and (trace-at-80) (token-c2p1) (not (trace-at-79)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-79-t2-4-1
    :parameters ()
    :precondition (and (trace-at-79) (token-c2p4))
    :effect (and (trace-at-80) (token-c2p1) (not (trace-at-79)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-80-c3p3
    :parameters ()
    :precondition (and (trace-at-80))
    :effect (and (trace-at-81) (not (trace-at-80)) (increase (total-cost) 1)))
  (:action sync-80-t3-0-3
    :parameters ()
    :precondition (and (trace-at-80) (token-c3p0))
    :effect (and (trace-at-81) (token-c3p3) (not (trace-at-80)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-80-t3-1-3
    :parameters ()
    :precondition (and (trace-at-80) (token-c3p1))
    :effect (and (trace-at-81) (token-c3p3) (not (trace-at-80)) (not (token-c3p1)) (increase (total-cost) 0)))
  (:action sync-80-t3-2-3
    :parameters ()
    :precondition (and (trace-at-80) (token-c3p2))
    :effect (and (trace-at-81) (token-c3p3) (not (trace-at-80)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-80-t3-4-3
    :parameters ()
    :precondition (and (trace-at-80) (token-c3p4))
    :effect (and (trace-at-81) (token-c3p3) (not (trace-at-80)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-81-c4p3
    :parameters ()
    :precondition (and (trace-at-81))
    :effect (and (trace-at-82) (not (trace-at-81)) (increase (total-cost) 1)))
  (:action sync-81-t4-0-3
    :parameters ()
    :precondition (and (trace-at-81) (token-c4p0))
    :effect (and (trace-at-82) (token-c4p3) (not (trace-at-81)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-81-t4-1-3
    :parameters ()
    :precondition (and (trace-at-81) (token-c4p1))
    :effect (and (trace-at-82) (token-c4p3) (not (trace-at-81)) (not (token-c4p1)) (increase (total-cost) 0)))
  (:action sync-81-t4-2-3
    :parameters ()
    :precondition (and (trace-at-81) (token-c4p2))
    :effect (and (trace-at-82) (token-c4p3) (not (trace-at-81)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-81-t4-4-3
    :parameters ()
    :precondition (and (trace-at-81) (token-c4p4))
    :effect (and (trace-at-82) (token-c4p3) (not (trace-at-81)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-82-c3p2
    :parameters ()
    :precondition (and (trace-at-82))
    :effect (and (trace-at-83) (not (trace-at-82)) (increase (total-cost) 1)))
  (:action sync-82-t3-0-2
    :parameters ()
    :precondition (and (trace-at-82) (token-c3p0))
    :effect (and (trace-at-83) (token-c3p2) (not (trace-at-82)) (not (token-c3p0)) (increase (total-cost) 0)))
  (:action sync-82-t3-1-2
    :parameters ()
    :precondition (and (trace-at-82) (token-c3p1))
    :effect (and (trace-at-83) (token-c3p2) (not (trace-at-82)) (not (token-c3p1)) (increase (total-cost) 0)))
  (:action sync-82-t3-3-2
    :parameters ()
    :precondition (and (trace-at-82) (token-c3p3))
    :effect (and (trace-at-83) (token-c3p2) (not (trace-at-82)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-82-t3-4-2
    :parameters ()
    :precondition (and (trace-at-82) (token-c3p4))
    :effect (and (trace-at-83) (token-c3p2) (not (trace-at-82)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-83-c4p3
    :parameters ()
    :precondition (and (trace-at-83))
    :effect (and (trace-at-84) (not (trace-at-83)) (increase (total-cost) 1)))
  (:action sync-83-t4-0-3
    :parameters ()
    :precondition (and (trace-at-83) (token-c4p0))
    :effect (and (trace-at-84) (token-c4p3) (not (trace-at-83)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-83-t4-1-3
    :parameters ()
    :precondition (and (trace-at-83) (token-c4p1))
    :effect (and (trace-at-84) (token-c4p3) (not (trace-at-83)) (not (token-c4p1)) (increase (total-cost) 0)))
  (:action sync-83-t4-2-3
    :parameters ()
    :precondition (and (trace-at-83) (token-c4p2))
    :effect (and (trace-at-84) (token-c4p3) (not (trace-at-83)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-83-t4-4-3
    :parameters ()
    :precondition (and (trace-at-83) (token-c4p4))
    :effect (and (trace-at-84) (token-c4p3) (not (trace-at-83)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-84-c2p4
    :parameters ()
    :precondition (and (trace-at-84))
    :effect (and (trace-at-85) (not (trace-at-84)) (increase (total-cost) 1)))
  (:action sync-84-t2-0-4
    :parameters ()
    :precondition (and (trace-at-84) (token-c2p0))
    :effect (and (trace-at-85) (token-c2p4) (not (trace-at-84)) (not (token-c2p0)) (increase (total-cost) 0)))
  (:action sync-84-t2-1-4
    :parameters ()
    :precondition (and (trace-at-84) (token-c2p1))
    :effect (and (trace-at-85) (token-c2p4) (not (trace-at-84)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-84-t2-2-4
    :parameters ()
    :precondition (and (trace-at-84) (token-c2p2))
    :effect (and (trace-at-85) (token-c2p4) (not (trace-at-84)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-84-t2-3-4
    :parameters ()
    :precondition (and (trace-at-84) (token-c2p3))
    :effect (and (trace-at-85) (token-c2p4) (not (trace-at-84)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action log-85-c3p0
    :parameters ()
    :precondition (and (trace-at-85))
    :effect (and (trace-at-86) (not (trace-at-85)) (increase (total-cost) 1)))
  (:action sync-85-t3-1-0
    :parameters ()
    :precondition (and (trace-at-85) (token-c3p1))
    :effect (and (trace-at-86) (token-c3p0) (not (trace-at-85)) (not (token-c3p1)) (increase (total-cost) 0)))
  (:action sync-85-t3-2-0
    :parameters ()
    :precondition (and (trace-at-85) (token-c3p2))
    :effect (and (trace-at-86) (token-c3p0) (not (trace-at-85)) (not (token-c3p2)) (increase (total-cost) 0)))
  (:action sync-85-t3-3-0
    :parameters ()
    :precondition (and (trace-at-85) (token-c3p3))
    :effect (and (trace-at-86) (token-c3p0) (not (trace-at-85)) (not (token-c3p3)) (increase (total-cost) 0)))
  (:action sync-85-t3-4-0
    :parameters ()
    :precondition (and (trace-at-85) (token-c3p4))
    :effect (and (trace-at-86) (token-c3p0) (not (trace-at-85)) (not (token-c3p4)) (increase (total-cost) 0)))
  (:action log-86-c4p1
    :parameters ()
    :precondition (and (trace-at-86))
    :effect (and (trace-at-87) (not (trace-at-86)) (increase (total-cost) 1)))
  (:action sync-86-t4-0-1
    :parameters ()
    :precondition (and (trace-at-86) (token-c4p0))
    :effect (and (trace-at-87) (token-c4p1) (not (trace-at-86)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-86-t4-2-1
    :parameters ()
    :precondition (and (trace-at-86) (token-c4p2))
    :effect (and (trace-at-87) (token-c4p1) (not (trace-at-86)) (not (token-c4p2)) (increase (total-cost) 0)))
  (:action sync-86-t4-3-1
    :parameters ()
    :precondition (and (trace-at-86) (token-c4p3))
    :effect (and (trace-at-87) (token-c4p1) (not (trace-at-86)) (not (token-c4p3)) (increase (total-cost) 0)))
  (:action sync-86-t4-4-1
    :parameters ()
    :precondition (and (trace-at-86) (token-c4p4))
    :effect (and (trace-at-87) (token-c4p1) (not (trace-at-86)) (not (token-c4p4)) (increase (total-cost) 0)))
  (:action log-87-c1p2
    :parameters ()
    :precondition (and (trace-at-87))
    :effect (and (trace-at-88) (not (trace-at-87)) (increase (total-cost) 1)))
  (:action sync-87-t1-0-2
    :parameters ()
    :precondition (and (trace-at-87) (token-c1p0))
    :effect (and (trace-at-88) (token-c1p2) (not (trace-at-87)) (not (token-c1p0)) (increase (total-cost) 0)))
  (:action sync-87-t1-1-2
    :parameters ()
    :precondition (and (trace-at-87) (token-c1p1))
    :effect (and (trace-at-88) (token-c1p2) (not (trace-at-87)) (not (token-c1p1)) (increase (total-cost) 0)))
  (:action sync-87-t1-3-2
    :parameters ()
    :precondition (and (trace-at-87) (token-c1p3))
    :effect (and (trace-at-88) (token-c1p2) (not (trace-at-87)) (not (token-c1p3)) (increase (total-cost) 0)))
  (:action sync-87-t1-4-2
    :parameters ()
    :precondition (and (trace-at-87) (token-c1p4))
    :effect (and (trace-at-88) (token-c1p2) (not (trace-at-87)) (not (token-c1p4)) (increase (total-cost) 0)))
  (:action log-88-c2p0
    :parameters ()
    :precondition (and (trace-at-88))
    :effect (and (trace-at-89) (not (trace-at-88)) (increase (total-cost) 1)))
  (:action sync-88-t2-1-0
    :parameters ()
    :precondition (and (trace-at-88) (token-c2p1))
    :effect (and (trace-at-89) (token-c2p0) (not (trace-at-88)) (not (token-c2p1)) (increase (total-cost) 0)))
  (:action sync-88-t2-2-0
    :parameters ()
    :precondition (and (trace-at-88) (token-c2p2))
    :effect (and (trace-at-89) (token-c2p0) (not (trace-at-88)) (not (token-c2p2)) (increase (total-cost) 0)))
  (:action sync-88-t2-3-0
    :parameters ()
    :precondition (and (trace-at-88) (token-c2p3))
    :effect (and (trace-at-89) (token-c2p0) (not (trace-at-88)) (not (token-c2p3)) (increase (total-cost) 0)))
  (:action sync-88-t2-4-0
    :parameters ()
    :precondition (and (trace-at-88) (token-c2p4))
    :effect (and (trace-at-89) (token-c2p0) (not (trace-at-88)) (not (token-c2p4)) (increase (total-cost) 0)))
  (:action log-89-c4p2
    :parameters ()
    :precondition (and (trace-at-89))
    :effect (and (trace-at-90) (not (trace-at-89)) (increase (total-cost) 1)))
  (:action sync-89-t4-0-2
    :parameters ()
    :precondition (and (trace-at-89) (token-c4p0))
    :effect (and (trace-at-90) (token-c4p2) (not (trace-at-89)) (not (token-c4p0)) (increase (total-cost) 0)))
  (:action sync-89-t4-1-2
    :parameters ()
    :precondition (and (trace-at-89) (token-c4p1))
    :effect (and (trace-at-90) (token-c4p2) (not (trace-at-89)) (not (token-c4p1)) (increase (total-cost) 0)))
  (:action sync-89-t4-3-2
    :parameters ()
    :precondition (and (trace-at-89) (token-c4p3))
    :effect (and (trace-at-90) (token-c4p2) (not (trace-at-89)) (not (token-c4p3)) (increase (total-cost) 0)))
  (:action sync-89-t4-4-2
    :parameters ()
    :precondition (and (trace-at-89) (token-c4p4))
    :effect (and (trace-at-90) (token-c4p2) (not (trace-at-89)) (not (token-c4p4)) (increase (total-cost) 0)))
)
