(define (problem p02) (:domain timed-trucks)
  (:init
    (time-now_t4) (at_package1_l1) (at_package2_l2) (free_a2_truck1) (free_a1_truck1) (free_a2_truck2)
    (free_a1_truck2) (at_truck1_l1) (at_truck2_l2)
  )
  (:goal (and (delivered_package2_l3_t6) (at-destination_package1_l3)))
)
