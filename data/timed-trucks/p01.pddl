(define (problem p01) (:domain timed-trucks)
  (:init
    (time-now_t4) (at_package1_l1) (free_a2_truck1) (free_a1_truck1) (at_truck1_l1)
  )
  (:goal (and (delivered_package1_l3_t5)))
)
