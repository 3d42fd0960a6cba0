(define (problem bench-1) (:domain petri-alignment)
  (:init
    (token-c0p0) (token-c1p0) (token-c2p0) (token-c3p0) (token-c4p0) (trace-at-0)
    (= (total-cost) 0)
  )
  (:goal (and (token-c0p0) (token-c1p0) (token-c2p0) (token-c3p0) (token-c4p0) (trace-at-90)))
  (:metric minimize (total-cost))
)
