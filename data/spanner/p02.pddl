(define (problem spanner-p02)
  (:domain spanner)
  (:objects bob - man
            spanner1 spanner2 spanner3 - spanner
            nut1 nut2 - nut
            shed location1 location2 location3 gate - location)
  (:init (at bob shed)
         (at spanner1 location3) (useable spanner1)
         (at spanner2 location1) (useable spanner2)
         (at spanner3 location3) (useable spanner3)
         (loose nut1) (at nut1 gate)
         (loose nut2) (at nut2 gate)
         (link shed location1) (link location1 location2) (link location2 location3)
         (link location3 gate))
  (:goal (and (tightened nut1) (tightened nut2))))
