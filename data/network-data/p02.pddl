(define (problem p02) (:domain network-data)
  (:objects
    d0-0 d0-1 d0-2 d1-0 - item
    h0 h1 - host
    s0 s1 - script
    u0 u1 u2 u3 u4 u5 - units
  )
  (:init
    (minus u1 u1 u0) (minus u2 u1 u1) (minus u2 u2 u0) (minus u3 u1 u2) (minus u3 u2 u1) (minus u3 u3 u0)
    (minus u4 u1 u3) (minus u4 u2 u2) (minus u4 u3 u1) (minus u4 u4 u0) (minus u5 u1 u4) (minus u5 u2 u3)
    (minus u5 u3 u2) (minus u5 u4 u1) (minus u5 u5 u0) (link h0 h1) (link h1 h0) (= (send-cost h0 h1) 2)
    (= (send-cost h1 h0) 2) (size d0-0 u2) (size d0-1 u1) (size d0-2 u3) (size d1-0 u2) (free h0 u5)
    (= (disk-cost h0 u1) 2) (= (disk-cost h0 u2) 2) (= (disk-cost h0 u3) 3) (free h1 u3) (= (disk-cost h1 u1) 1) (= (disk-cost h1 u2) 2)
    (= (disk-cost h1 u3) 6) (on-disk d0-0 h1) (on-disk d0-1 h0) (on-disk d0-2 h0) (makes s0 d0-2 d0-1 d1-0) (= (run-cost s0 h0) 2)
    (= (run-cost s0 h1) 4) (makes s1 d0-1 d0-0 d1-0) (= (run-cost s1 h0) 3) (= (run-cost s1 h1) 2) (= (total-cost) 0)
  )
  (:goal (and (on-disk d1-0 h0)))
  (:metric minimize (total-cost))
)
