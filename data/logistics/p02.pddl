(define (problem logistics-p02)
  (:domain logistics)
  (:objects city1 city2 city3 - city
            pos1 - location
            apt1 apt2 apt3 - airport
            truck1 - truck
            plane1 - airplane
            pkg1 pkg2 - package)
  (:init (in-city pos1 city1) (in-city apt1 city1)
         (in-city apt2 city2) (in-city apt3 city3)
         (at truck1 pos1) (at plane1 apt1)
         (at pkg1 apt1) (at pkg2 apt2)
         (= (flight-cost apt1 apt2) 3) (= (flight-cost apt2 apt1) 3)
         (= (flight-cost apt2 apt3) 3) (= (flight-cost apt3 apt2) 3)
         (= (flight-cost apt1 apt3) 10) (= (flight-cost apt3 apt1) 10)
         (= (total-cost) 0))
  (:goal (and (at pkg1 apt3) (at pkg2 pos1)))
  (:metric minimize (total-cost)))
