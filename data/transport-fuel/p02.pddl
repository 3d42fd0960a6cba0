(define (problem transport-fuel-p02)
  (:domain transport-fuel)
  (:objects l0 l1 l2 l3 - location
            t0 t1 - truck
            d0 d1 - driver
            k0 k1 k2 k3 - crane
            p0 p1 - package
            n0 n1 n2 n3 - level)
  (:init
    (at t0 l1) (drives d0 t0) (fuel t0 n3) (capacity t0 n2) (at t1 l2) (drives d1 t1)
    (fuel t1 n3) (capacity t1 n2) (crane-at k0 l0) (crane-at k1 l1) (crane-at k2 l2) (crane-at k3 l3)
    (fuel-cost l0 l1 n1) (fuel-cost l1 l0 n1) (fuel-cost l1 l2 n1) (fuel-cost l2 l1 n1) (fuel-cost l2 l3 n1) (fuel-cost l3 l2 n1)
    (fuel-cost l0 l3 n2) (fuel-cost l3 l0 n2) (pkg-at p0 l0) (pkg-at p1 l3) (sum n0 n0 n0) (sum n0 n1 n1)
    (sum n0 n2 n2) (sum n0 n3 n3) (next n0 n1) (sum n1 n0 n1) (sum n1 n1 n2) (sum n1 n2 n3)
    (next n1 n2) (sum n2 n0 n2) (sum n2 n1 n3) (next n2 n3) (sum n3 n0 n3))
  (:goal (and (pkg-at p0 l2) (pkg-at p1 l1))))
