(define (problem p01) (:domain string-programs)
  (:objects
    a b dash - char
    p1 p2 p3 p4 - pos
    t0 t1 - test
    f0 f1 - frame
  )
  (:init
    (next p0 p1) (next p1 p2) (next p2 p3) (next p3 p4) (last-test t1) (offset p0 p0 p0 p0)
    (offset p0 p0 p1 p1) (offset p0 p0 p2 p2) (offset p0 p0 p3 p3) (offset p0 p0 p4 p4) (offset p0 p1 p0 p1) (offset p0 p1 p1 p2)
    (offset p0 p1 p2 p3) (offset p0 p1 p3 p4) (offset p0 p2 p0 p2) (offset p0 p2 p1 p3) (offset p0 p2 p2 p4) (offset p0 p3 p0 p3)
    (offset p0 p3 p1 p4) (offset p0 p4 p0 p4) (offset p1 p1 p0 p0) (offset p1 p1 p1 p1) (offset p1 p1 p2 p2) (offset p1 p1 p3 p3)
    (offset p1 p1 p4 p4) (offset p1 p2 p0 p1) (offset p1 p2 p1 p2) (offset p1 p2 p2 p3) (offset p1 p2 p3 p4) (offset p1 p3 p0 p2)
    (offset p1 p3 p1 p3) (offset p1 p3 p2 p4) (offset p1 p4 p0 p3) (offset p1 p4 p1 p4) (offset p2 p2 p0 p0) (offset p2 p2 p1 p1)
    (offset p2 p2 p2 p2) (offset p2 p2 p3 p3) (offset p2 p2 p4 p4) (offset p2 p3 p0 p1) (offset p2 p3 p1 p2) (offset p2 p3 p2 p3)
    (offset p2 p3 p3 p4) (offset p2 p4 p0 p2) (offset p2 p4 p1 p3) (offset p2 p4 p2 p4) (offset p3 p3 p0 p0) (offset p3 p3 p1 p1)
    (offset p3 p3 p2 p2) (offset p3 p3 p3 p3) (offset p3 p3 p4 p4) (offset p3 p4 p0 p1) (offset p3 p4 p1 p2) (offset p3 p4 p2 p3)
    (offset p3 p4 p3 p4) (offset p4 p4 p0 p0) (offset p4 p4 p1 p1) (offset p4 p4 p2 p2) (offset p4 p4 p3 p3) (offset p4 p4 p4 p4)
    (next-test t0 t1) (text t0 p0 a) (text t0 p1 dash) (text t0 p2 b) (text-end t0 p3) (want t0 p0 b)
    (want-len t0 p1) (seek-to t0 p0 a p1) (seek-to t0 p0 b p3) (seek-to t0 p0 dash p2) (seek-to t0 p1 b p3) (seek-to t0 p1 dash p2)
    (seek-to t0 p2 b p3) (text t1 p0 a) (text t1 p1 b) (text t1 p2 dash) (text t1 p3 a) (text-end t1 p4)
    (want t1 p0 a) (want-len t1 p1) (seek-to t1 p0 a p1) (seek-to t1 p0 b p2) (seek-to t1 p0 dash p3) (seek-to t1 p1 a p4)
    (seek-to t1 p1 b p2) (seek-to t1 p1 dash p3) (seek-to t1 p2 a p4) (seek-to t1 p2 dash p3) (seek-to t1 p3 a p4) (blank-0)
    (blank-1) (stop-2) (next-frame f0 f1) (testing t0) (bottom f0) (top f0)
    (line-0 f0) (out-len p0) (cursor p0) (= (total-cost) 0)
  )
  (:goal (and (solved)))
  (:metric minimize (total-cost))
)
