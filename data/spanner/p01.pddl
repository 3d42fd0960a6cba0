(define (problem spanner-p01)
  (:domain spanner)
  (:objects bob - man
            spanner1 spanner2 - spanner
            nut1 - nut
            shed location1 location2 gate - location)
  (:init (at bob shed)
         (at spanner1 location1) (useable spanner1)
         (at spanner2 location2) (useable spanner2)
         (loose nut1) (at nut1 gate)
         (link shed location1) (link location1 location2) (link location2 gate))
  (:goal (and (tightened nut1))))
