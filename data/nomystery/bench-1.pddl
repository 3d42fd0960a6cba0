(define (problem bench-1) (:domain nomystery)
  (:objects
    l0 l1 l2 l3 l4 l5 l6 - location
    p0 p1 p2 p3 p4 - package
    t0 - truck
    f0 f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 - level
  )
  (:init
    (connected l0 l1) (fuel-cost l0 l1 f1) (connected l0 l3) (fuel-cost l0 l3 f2) (connected l0 l5) (fuel-cost l0 l5 f1)
    (connected l1 l0) (fuel-cost l1 l0 f2) (connected l1 l2) (fuel-cost l1 l2 f2) (connected l1 l4) (fuel-cost l1 l4 f2)
    (connected l2 l1) (fuel-cost l2 l1 f1) (connected l2 l3) (fuel-cost l2 l3 f1) (connected l3 l2) (fuel-cost l3 l2 f1)
    (connected l3 l4) (fuel-cost l3 l4 f1) (connected l4 l1) (fuel-cost l4 l1 f2) (connected l4 l3) (fuel-cost l4 l3 f2)
    (connected l4 l5) (fuel-cost l4 l5 f2) (connected l5 l4) (fuel-cost l5 l4 f1) (connected l5 l6) (fuel-cost l5 l6 f1)
    (connected l6 l0) (fuel-cost l6 l0 f1) (connected l6 l5) (fuel-cost l6 l5 f2) (sum f0 f0 f0) (sum f0 f1 f1)
    (sum f0 f2 f2) (sum f0 f3 f3) (sum f0 f4 f4) (sum f0 f5 f5) (sum f0 f6 f6) (sum f0 f7 f7)
    (sum f0 f8 f8) (sum f0 f9 f9) (sum f0 f10 f10) (sum f1 f0 f1) (sum f1 f1 f2) (sum f1 f2 f3)
    (sum f1 f3 f4) (sum f1 f4 f5) (sum f1 f5 f6) (sum f1 f6 f7) (sum f1 f7 f8) (sum f1 f8 f9)
    (sum f1 f9 f10) (sum f2 f0 f2) (sum f2 f1 f3) (sum f2 f2 f4) (sum f2 f3 f5) (sum f2 f4 f6)
    (sum f2 f5 f7) (sum f2 f6 f8) (sum f2 f7 f9) (sum f2 f8 f10) (sum f3 f0 f3) (sum f3 f1 f4)
    (sum f3 f2 f5) (sum f3 f3 f6) (sum f3 f4 f7) (sum f3 f5 f8) (sum f3 f6 f9) (sum f3 f7 f10)
    (sum f4 f0 f4) (sum f4 f1 f5) (sum f4 f2 f6) (sum f4 f3 f7) (sum f4 f4 f8) (sum f4 f5 f9)
    (sum f4 f6 f10) (sum f5 f0 f5) (sum f5 f1 f6) (sum f5 f2 f7) (sum f5 f3 f8) (sum f5 f4 f9)
    (sum f5 f5 f10) (sum f6 f0 f6) (sum f6 f1 f7) (sum f6 f2 f8) (sum f6 f3 f9) (sum f6 f4 f10)
    (sum f7 f0 f7) (sum f7 f1 f8) (sum f7 f2 f9) (sum f7 f3 f10) (sum f8 f0 f8) (sum f8 f1 f9)
    (sum f8 f2 f10) (sum f9 f0 f9) (sum f9 f1 f10) (sum f10 f0 f10) (at t0 l0) (fuel t0 f10)
    (pkg-at p0 l4) (pkg-at p1 l6) (pkg-at p2 l3) (pkg-at p3 l4) (pkg-at p4 l2)
  )
  (:goal (and (pkg-at p0 l2) (pkg-at p1 l4) (pkg-at p2 l0) (pkg-at p3 l2) (pkg-at p4 l4)))
)
