(define (problem p01) (:domain petri-alignment)
  (:init
    (token-c0p0) (trace-at-86) (= (total-cost) 0)
  )
  (:goal (and (token-c0p0) (trace-at-90)))
  (:metric minimize (total-cost))
)
