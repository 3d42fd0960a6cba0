(define (problem bench-1) (:domain rovers)
  (:objects
    r0 r1 - rover
    w0 w1 w2 w3 w4 - waypoint
    st0 st1 - store
    cam0 cam1 - camera
    colour high-res - mode
    lan - lander
    o0 o1 - objective
  )
  (:init
    (at-lander lan w0) (channel-free lan) (visible w0 w1) (visible w0 w2) (visible w0 w4) (visible w1 w0)
    (visible w1 w2) (visible w1 w3) (visible w2 w0) (visible w2 w1) (visible w2 w3) (visible w2 w4)
    (visible w3 w1) (visible w3 w2) (visible w3 w4) (visible w4 w0) (visible w4 w2) (visible w4 w3)
    (at r0 w4) (available r0) (store-of st0 r0) (empty st0) (equipped-for-soil-analysis r0) (equipped-for-rock-analysis r0)
    (equipped-for-imaging r0) (on-board cam0 r0) (supports cam0 colour) (calibration-target cam0 o0) (can-traverse r0 w0 w1) (can-traverse r0 w0 w2)
    (can-traverse r0 w0 w4) (can-traverse r0 w1 w0) (can-traverse r0 w1 w2) (can-traverse r0 w1 w3) (can-traverse r0 w2 w0) (can-traverse r0 w2 w1)
    (can-traverse r0 w2 w3) (can-traverse r0 w2 w4) (can-traverse r0 w3 w1) (can-traverse r0 w3 w2) (can-traverse r0 w3 w4) (can-traverse r0 w4 w2)
    (can-traverse r0 w4 w3) (at r1 w3) (available r1) (store-of st1 r1) (empty st1) (equipped-for-soil-analysis r1)
    (equipped-for-rock-analysis r1) (equipped-for-imaging r1) (on-board cam1 r1) (supports cam1 high-res) (calibration-target cam1 o1) (can-traverse r1 w0 w1)
    (can-traverse r1 w0 w4) (can-traverse r1 w1 w0) (can-traverse r1 w1 w2) (can-traverse r1 w2 w1) (can-traverse r1 w2 w3) (can-traverse r1 w2 w4)
    (can-traverse r1 w3 w2) (can-traverse r1 w3 w4) (can-traverse r1 w4 w0) (can-traverse r1 w4 w2) (can-traverse r1 w4 w3) (at-soil-sample w3)
    (at-rock-sample w4) (visible-from o0 w4) (visible-from o0 w3) (visible-from o1 w4) (visible-from o1 w1)
  )
  (:goal (and (communicated-soil-data w3) (communicated-image-data o0 colour) (communicated-rock-data w4)))
)
