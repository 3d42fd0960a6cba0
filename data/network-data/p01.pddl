(define (problem p01) (:domain network-data)
  (:objects
    d0-0 d0-1 d1-0 - item
    h0 h1 - host
    s0 - script
    u0 u1 u2 u3 u4 u5 u6 - units
  )
  (:init
    (minus u1 u1 u0) (minus u2 u1 u1) (minus u2 u2 u0) (minus u3 u1 u2) (minus u3 u2 u1) (minus u3 u3 u0)
    (minus u4 u1 u3) (minus u4 u2 u2) (minus u4 u3 u1) (minus u4 u4 u0) (minus u5 u1 u4) (minus u5 u2 u3)
    (minus u5 u3 u2) (minus u5 u4 u1) (minus u5 u5 u0) (minus u6 u1 u5) (minus u6 u2 u4) (minus u6 u3 u3)
    (minus u6 u4 u2) (minus u6 u5 u1) (minus u6 u6 u0) (link h0 h1) (link h1 h0) (= (send-cost h0 h1) 3)
    (= (send-cost h1 h0) 3) (size d0-0 u1) (size d0-1 u2) (size d1-0 u3) (free h0 u6) (= (disk-cost h0 u1) 1)
    (= (disk-cost h0 u2) 2) (= (disk-cost h0 u3) 3) (free h1 u4) (= (disk-cost h1 u1) 2) (= (disk-cost h1 u2) 2) (= (disk-cost h1 u3) 3)
    (on-disk d0-0 h0) (on-disk d0-1 h0) (makes s0 d0-1 d0-0 d1-0) (= (run-cost s0 h0) 2) (= (run-cost s0 h1) 3) (= (total-cost) 0)
  )
  (:goal (and (on-disk d1-0 h0)))
  (:metric minimize (total-cost))
)
