(define (problem p01) (:domain nomystery)
  (:objects
    l0 l1 l2 - location
    p0 p1 - package
    t0 - truck
    f0 f1 f2 f3 f4 f5 f6 - level
  )
  (:init
    (connected l0 l1) (fuel-cost l0 l1 f1) (connected l1 l0) (fuel-cost l1 l0 f1) (connected l1 l2) (fuel-cost l1 l2 f2)
    (connected l2 l0) (fuel-cost l2 l0 f2) (connected l2 l1) (fuel-cost l2 l1 f2) (sum f0 f0 f0) (sum f0 f1 f1)
    (sum f0 f2 f2) (sum f0 f3 f3) (sum f0 f4 f4) (sum f0 f5 f5) (sum f0 f6 f6) (sum f1 f0 f1)
    (sum f1 f1 f2) (sum f1 f2 f3) (sum f1 f3 f4) (sum f1 f4 f5) (sum f1 f5 f6) (sum f2 f0 f2)
    (sum f2 f1 f3) (sum f2 f2 f4) (sum f2 f3 f5) (sum f2 f4 f6) (sum f3 f0 f3) (sum f3 f1 f4)
    (sum f3 f2 f5) (sum f3 f3 f6) (sum f4 f0 f4) (sum f4 f1 f5) (sum f4 f2 f6) (sum f5 f0 f5)
    (sum f5 f1 f6) (sum f6 f0 f6) (at t0 l0) (fuel t0 f6) (pkg-at p0 l2) (pkg-at p1 l1)
  )
  (:goal (and (pkg-at p0 l0) (pkg-at p1 l2)))
)
