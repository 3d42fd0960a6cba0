(define (problem spanner-p04)
  (:domain spanner)
  (:objects bob - man
            spanner1 - spanner
            nut1 nut2 - nut
            shed location1 location2 gate - location)
  (:init (at bob shed)
         (at spanner1 location1) (useable spanner1)
         (loose nut1) (at nut1 gate)
         (loose nut2) (at nut2 gate)
         (link shed location1) (link location1 location2) (link location2 gate))
  (:goal (and (tightened nut1) (tightened nut2))))
