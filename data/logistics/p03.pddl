(define (problem logistics-p03)
  (:domain logistics)
  (:objects city1 city2 - city
            pos1 pos2 - location
            apt1 apt2 - airport
            truck1 truck2 - truck
            plane1 - airplane
            pkg1 pkg2 - package)
  (:init (in-city pos1 city1) (in-city apt1 city1)
         (in-city pos2 city2) (in-city apt2 city2)
         (at truck1 apt1) (at truck2 pos2) (at plane1 apt2)
         (at pkg1 pos1) (at pkg2 pos2)
         (= (flight-cost apt1 apt2) 5) (= (flight-cost apt2 apt1) 5)
         (= (total-cost) 0))
  (:goal (and (at pkg1 pos2) (at pkg2 pos1)))
  (:metric minimize (total-cost)))
