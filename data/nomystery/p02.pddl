(define (problem p02) (:domain nomystery)
  (:objects
    l0 l1 l2 l3 - location
    p0 p1 - package
    t0 - truck
    f0 f1 f2 f3 f4 f5 f6 f7 f8 - level
  )
  (:init
    (connected l0 l1) (fuel-cost l0 l1 f1) (connected l0 l2) (fuel-cost l0 l2 f2) (connected l1 l0) (fuel-cost l1 l0 f2)
    (connected l1 l2) (fuel-cost l1 l2 f2) (connected l2 l1) (fuel-cost l2 l1 f1) (connected l2 l3) (fuel-cost l2 l3 f2)
    (connected l3 l2) (fuel-cost l3 l2 f2) (sum f0 f0 f0) (sum f0 f1 f1) (sum f0 f2 f2) (sum f0 f3 f3)
    (sum f0 f4 f4) (sum f0 f5 f5) (sum f0 f6 f6) (sum f0 f7 f7) (sum f0 f8 f8) (sum f1 f0 f1)
    (sum f1 f1 f2) (sum f1 f2 f3) (sum f1 f3 f4) (sum f1 f4 f5) (sum f1 f5 f6) (sum f1 f6 f7)
    (sum f1 f7 f8) (sum f2 f0 f2) (sum f2 f1 f3) (sum f2 f2 f4) (sum f2 f3 f5) (sum f2 f4 f6)
    (sum f2 f5 f7) (sum f2 f6 f8) (sum f3 f0 f3) (sum f3 f1 f4) (sum f3 f2 f5) (sum f3 f3 f6)
    (sum f3 f4 f7) (sum f3 f5 f8) (sum f4 f0 f4) (sum f4 f1 f5) (sum f4 f2 f6) (sum f4 f3 f7)
    (sum f4 f4 f8) (sum f5 f0 f5) (sum f5 f1 f6) (sum f5 f2 f7) (sum f5 f3 f8) (sum f6 f0 f6)
    (sum f6 f1 f7) (sum f6 f2 f8) (sum f7 f0 f7) (sum f7 f1 f8) (sum f8 f0 f8) (at t0 l0)
    (fuel t0 f8) (pkg-at p0 l3) (pkg-at p1 l2)
  )
  (:goal (and (pkg-at p0 l0) (pkg-at p1 l3)))
)
