(define (problem p02) (:domain petri-alignment)
  (:init
    (token-c0p0) (token-c1p0) (trace-at-84) (= (total-cost) 0)
  )
  (:goal (and (token-c0p0) (token-c1p0) (trace-at-90)))
  (:metric minimize (total-cost))
)
