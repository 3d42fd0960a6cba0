(define (problem transport-fuel-bench-1)
  (:domain transport-fuel)
  (:objects l0 l1 l2 l3 l4 l5 - location
            t0 t1 - truck
            d0 d1 - driver
            k0 k1 k2 k3 k4 k5 - crane
            p0 p1 p2 p3 - package
            n0 n1 n2 n3 n4 n5 n6 n7 n8 - level)
  (:init
    (at t0 l0) (drives d0 t0) (fuel t0 n8) (capacity t0 n2) (at t1 l3) (drives d1 t1)
    (fuel t1 n8) (capacity t1 n2) (crane-at k0 l0) (crane-at k1 l1) (crane-at k2 l2) (crane-at k3 l3)
    (crane-at k4 l4) (crane-at k5 l5) (fuel-cost l0 l1 n1) (fuel-cost l1 l0 n1) (fuel-cost l1 l2 n1) (fuel-cost l2 l1 n1)
    (fuel-cost l2 l3 n2) (fuel-cost l3 l2 n2) (fuel-cost l3 l4 n1) (fuel-cost l4 l3 n1) (fuel-cost l4 l5 n1) (fuel-cost l5 l4 n1)
    (fuel-cost l5 l0 n2) (fuel-cost l0 l5 n2) (fuel-cost l1 l4 n2) (fuel-cost l4 l1 n2) (pkg-at p0 l0) (pkg-at p1 l2)
    (pkg-at p2 l3) (pkg-at p3 l5) (sum n0 n0 n0) (sum n0 n1 n1) (sum n0 n2 n2) (sum n0 n3 n3)
    (sum n0 n4 n4) (sum n0 n5 n5) (sum n0 n6 n6) (sum n0 n7 n7) (sum n0 n8 n8) (next n0 n1)
    (sum n1 n0 n1) (sum n1 n1 n2) (sum n1 n2 n3) (sum n1 n3 n4) (sum n1 n4 n5) (sum n1 n5 n6)
    (sum n1 n6 n7) (sum n1 n7 n8) (next n1 n2) (sum n2 n0 n2) (sum n2 n1 n3) (sum n2 n2 n4)
    (sum n2 n3 n5) (sum n2 n4 n6) (sum n2 n5 n7) (sum n2 n6 n8) (next n2 n3) (sum n3 n0 n3)
    (sum n3 n1 n4) (sum n3 n2 n5) (sum n3 n3 n6) (sum n3 n4 n7) (sum n3 n5 n8) (next n3 n4)
    (sum n4 n0 n4) (sum n4 n1 n5) (sum n4 n2 n6) (sum n4 n3 n7) (sum n4 n4 n8) (next n4 n5)
    (sum n5 n0 n5) (sum n5 n1 n6) (sum n5 n2 n7) (sum n5 n3 n8) (next n5 n6) (sum n6 n0 n6)
    (sum n6 n1 n7) (sum n6 n2 n8) (next n6 n7) (sum n7 n0 n7) (sum n7 n1 n8) (next n7 n8)
    (sum n8 n0 n8))
  (:goal (and (pkg-at p0 l4) (pkg-at p1 l5) (pkg-at p2 l0) (pkg-at p3 l1))))
