(define (problem p01) (:domain folding)
  (:objects
    n0 n1 n2 n3 - node
    k0 k1 k2 k3 k4 k5 k6 - coord
    east south west north - heading
  )
  (:init
    (origin n0 k3 k3) (next n0 n1) (next n1 n2) (next n2 n3) (after n2 n1) (after n3 n1)
    (after n3 n2) (earlier n0 n2) (earlier n0 n3) (earlier n1 n3) (cw east south) (cw south west)
    (cw west north) (cw north east) (heading n1 east) (heading n2 east) (heading n3 east) (step-x east k0 k1)
    (step-x west k1 k0) (step-y south k0 k1) (step-y north k1 k0) (adjacent k0 k1) (adjacent k1 k0) (step-x north k0 k0)
    (step-x south k0 k0) (step-y east k0 k0) (step-y west k0 k0) (step-x east k1 k2) (step-x west k2 k1) (step-y south k1 k2)
    (step-y north k2 k1) (adjacent k1 k2) (adjacent k2 k1) (step-x north k1 k1) (step-x south k1 k1) (step-y east k1 k1)
    (step-y west k1 k1) (step-x east k2 k3) (step-x west k3 k2) (step-y south k2 k3) (step-y north k3 k2) (adjacent k2 k3)
    (adjacent k3 k2) (step-x north k2 k2) (step-x south k2 k2) (step-y east k2 k2) (step-y west k2 k2) (step-x east k3 k4)
    (step-x west k4 k3) (step-y south k3 k4) (step-y north k4 k3) (adjacent k3 k4) (adjacent k4 k3) (step-x north k3 k3)
    (step-x south k3 k3) (step-y east k3 k3) (step-y west k3 k3) (step-x east k4 k5) (step-x west k5 k4) (step-y south k4 k5)
    (step-y north k5 k4) (adjacent k4 k5) (adjacent k5 k4) (step-x north k4 k4) (step-x south k4 k4) (step-y east k4 k4)
    (step-y west k4 k4) (step-x east k5 k6) (step-x west k6 k5) (step-y south k5 k6) (step-y north k6 k5) (adjacent k5 k6)
    (adjacent k6 k5) (step-x north k5 k5) (step-x south k5 k5) (step-y east k5 k5) (step-y west k5 k5) (step-x north k6 k6)
    (step-x south k6 k6) (step-y east k6 k6) (step-y west k6 k6) (want-contact n0 n3)
  )
  (:goal (and (not (collision)) (contact n0 n3)))
)
