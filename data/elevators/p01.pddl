(define (problem elevators-p01)
  (:domain elevators)
  (:objects f0 f1 f2 - floor
            n0 n1 - count
            p0 p1 - passenger
            s0 - slow-elevator
            x0 - fast-elevator)
  (:init
    (above f0 f1) (= (travel-slow f0 f1) 8) (= (travel-fast f0 f1) 14) (above f0 f2) (= (travel-slow f0 f2) 10)
    (= (travel-fast f0 f2) 15) (above f1 f2) (= (travel-slow f1 f2) 8) (= (travel-fast f1 f2) 14) (next n0 n1)
    (lift-at s0 f0) (passengers s0 n0) (reachable-floor s0 f0) (reachable-floor s0 f1) (reachable-floor s0 f2)
    (can-hold s0 n1) (lift-at x0 f2) (passengers x0 n0) (reachable-floor x0 f0) (reachable-floor x0 f2)
    (can-hold x0 n1) (passenger-at p0 f0) (passenger-at p1 f2) (= (total-cost) 0))
  (:goal (and (passenger-at p0 f2) (passenger-at p1 f1)))
  (:metric minimize (total-cost)))
