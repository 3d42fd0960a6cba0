(define (problem elevators-p02)
  (:domain elevators)
  (:objects f0 f1 f2 f3 - floor
            n0 n1 n2 - count
            p0 p1 p2 - passenger
            s0 s1 - slow-elevator
            x0 - fast-elevator)
  (:init
    (above f0 f1) (= (travel-slow f0 f1) 8) (= (travel-fast f0 f1) 14) (above f0 f2) (= (travel-slow f0 f2) 10)
    (= (travel-fast f0 f2) 15) (above f0 f3) (= (travel-slow f0 f3) 12) (= (travel-fast f0 f3) 16) (above f1 f2)
    (= (travel-slow f1 f2) 8) (= (travel-fast f1 f2) 14) (above f1 f3) (= (travel-slow f1 f3) 10) (= (travel-fast f1 f3) 15)
    (above f2 f3) (= (travel-slow f2 f3) 8) (= (travel-fast f2 f3) 14) (next n0 n1) (next n1 n2)
    (lift-at s0 f0) (passengers s0 n0) (reachable-floor s0 f0) (reachable-floor s0 f1) (can-hold s0 n1)
    (can-hold s0 n2) (lift-at s1 f3) (passengers s1 n0) (reachable-floor s1 f1) (reachable-floor s1 f2)
    (reachable-floor s1 f3) (can-hold s1 n1) (can-hold s1 n2) (lift-at x0 f1) (passengers x0 n0)
    (reachable-floor x0 f0) (reachable-floor x0 f1) (reachable-floor x0 f2) (reachable-floor x0 f3) (can-hold x0 n1)
    (passenger-at p0 f0) (passenger-at p1 f3) (passenger-at p2 f1) (= (total-cost) 0))
  (:goal (and (passenger-at p0 f3) (passenger-at p1 f0) (passenger-at p2 f2)))
  (:metric minimize (total-cost)))
