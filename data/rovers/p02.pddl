(define (problem p02) (:domain rovers)
  (:objects
    r0 - rover
    w0 w1 w2 w3 w4 - waypoint
    st0 - store
    cam0 - camera
    colour high-res - mode
    lan - lander
    o0 o1 - objective
  )
  (:init
    (at-lander lan w0) (channel-free lan) (visible w0 w1) (visible w0 w4) (visible w1 w0) (visible w1 w2)
    (visible w1 w3) (visible w2 w1) (visible w2 w3) (visible w2 w4) (visible w3 w1) (visible w3 w2)
    (visible w3 w4) (visible w4 w0) (visible w4 w2) (visible w4 w3) (at r0 w3) (available r0)
    (store-of st0 r0) (empty st0) (equipped-for-soil-analysis r0) (equipped-for-rock-analysis r0) (equipped-for-imaging r0) (on-board cam0 r0)
    (supports cam0 colour) (calibration-target cam0 o0) (can-traverse r0 w0 w1) (can-traverse r0 w1 w0) (can-traverse r0 w1 w2) (can-traverse r0 w1 w3)
    (can-traverse r0 w2 w1) (can-traverse r0 w2 w3) (can-traverse r0 w3 w2) (can-traverse r0 w3 w4) (can-traverse r0 w4 w2) (can-traverse r0 w4 w3)
    (at-soil-sample w2) (at-soil-sample w3) (at-rock-sample w1) (visible-from o0 w1) (visible-from o0 w4) (visible-from o1 w0)
    (visible-from o1 w1)
  )
  (:goal (and (communicated-soil-data w2) (communicated-image-data o0 colour) (communicated-rock-data w1)))
)
