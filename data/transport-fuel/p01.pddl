(define (problem transport-fuel-p01)
  (:domain transport-fuel)
  (:objects l0 l1 l2 - location
            t0 - truck
            d0 - driver
            k0 k1 k2 - crane
            p0 p1 - package
            n0 n1 n2 n3 n4 n5 - level)
  (:init
    (at t0 l1) (drives d0 t0) (fuel t0 n5) (capacity t0 n1) (crane-at k0 l0) (crane-at k1 l1)
    (crane-at k2 l2) (fuel-cost l0 l1 n1) (fuel-cost l1 l0 n1) (fuel-cost l1 l2 n1) (fuel-cost l2 l1 n1) (pkg-at p0 l0)
    (pkg-at p1 l2) (sum n0 n0 n0) (sum n0 n1 n1) (sum n0 n2 n2) (sum n0 n3 n3) (sum n0 n4 n4)
    (sum n0 n5 n5) (next n0 n1) (sum n1 n0 n1) (sum n1 n1 n2) (sum n1 n2 n3) (sum n1 n3 n4)
    (sum n1 n4 n5) (next n1 n2) (sum n2 n0 n2) (sum n2 n1 n3) (sum n2 n2 n4) (sum n2 n3 n5)
    (next n2 n3) (sum n3 n0 n3) (sum n3 n1 n4) (sum n3 n2 n5) (next n3 n4) (sum n4 n0 n4)
    (sum n4 n1 n5) (next n4 n5) (sum n5 n0 n5))
  (:goal (and (pkg-at p0 l2) (pkg-at p1 l0))))
