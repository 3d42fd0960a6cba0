; Packages travel by truck inside a city and by airplane between airports.
; Loading, unloading and driving have fixed costs; a flight costs what the
; problem's flight-cost table says for that pair of airports.
(define (domain logistics)
  (:requirements :strips :typing :equality :negative-preconditions :action-costs)
  (:types truck airplane package location city - object
          airport - location)
  (:predicates (at ?obj - (either package truck airplane) ?loc - location)
               (in ?pkg - package ?veh - (either truck airplane))
               (in-city ?loc - location ?city - city))
  (:functions (total-cost) - number
              (flight-cost ?from ?to - airport) - number)

  (:action load
    :parameters (?pkg - package ?veh - (either truck airplane) ?loc - location)
    :precondition (and (at ?veh ?loc) (at ?pkg ?loc))
    :effect (and (not (at ?pkg ?loc)) (in ?pkg ?veh) (increase (total-cost) 1)))

  (:action unload
    :parameters (?pkg - package ?veh - (either truck airplane) ?loc - location)
    :precondition (and (at ?veh ?loc) (in ?pkg ?veh))
    :effect (and (not (in ?pkg ?veh)) (at ?pkg ?loc) (increase (total-cost) 1)))

  (:action drive-truck
    :parameters (?truck - truck ?from ?to - location ?city - city)
    :precondition (and (at ?truck ?from) (in-city ?from ?city) (in-city ?to ?city)
                       (not (= ?from ?to)))
    :effect (and (not (at ?truck ?from)) (at ?truck ?to) (increase (total-cost) 2)))

  (:action fly-airplane
    :parameters (?airplane - airplane ?from ?to - airport)
    :precondition (and (at ?airplane ?from) (not (= ?from ?to)))
    :effect (and (not (at ?airplane ?from)) (at ?airplane ?to)
                 (increase (total-cost) (flight-cost ?from ?to)))))
