(define (problem logistics-p01)
  (:domain logistics)
  (:objects city1 city2 - city
            pos1 pos2 - location
            apt1 apt2 - airport
            truck1 truck2 - truck
            plane1 - airplane
            pkg1 - package)
  (:init (in-city pos1 city1) (in-city apt1 city1)
         (in-city pos2 city2) (in-city apt2 city2)
         (at truck1 pos1) (at truck2 apt2) (at plane1 apt1)
         (at pkg1 pos1)
         (= (flight-cost apt1 apt2) 4) (= (flight-cost apt2 apt1) 4)
         (= (total-cost) 0))
  (:goal (and (at pkg1 pos2)))
  (:metric minimize (total-cost)))
