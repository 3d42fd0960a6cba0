(define (problem p01) (:domain sliding-robots)
  (:objects
    r0 r1 - robot
    up right down left - dir
    x0y0 x1y0 x2y0 x0y1 x1y1 x2y1 x0y2 x1y2 x2y2 - cell
  )
  (:init
    (adjacent x0y0 x1y0 right) (adjacent x0y0 x0y1 down) (adjacent x1y0 x2y0 right) (adjacent x1y0 x1y1 down) (adjacent x1y0 x0y0 left) (adjacent x2y0 x2y1 down)
    (adjacent x2y0 x1y0 left) (adjacent x0y1 x0y0 up) (adjacent x0y1 x1y1 right) (adjacent x0y1 x0y2 down) (adjacent x1y1 x1y0 up) (adjacent x1y1 x2y1 right)
    (adjacent x1y1 x1y2 down) (adjacent x1y1 x0y1 left) (adjacent x2y1 x2y0 up) (adjacent x2y1 x2y2 down) (adjacent x2y1 x1y1 left) (adjacent x0y2 x0y1 up)
    (adjacent x0y2 x1y2 right) (adjacent x1y2 x1y1 up) (adjacent x1y2 x2y2 right) (adjacent x1y2 x0y2 left) (adjacent x2y2 x2y1 up) (adjacent x2y2 x1y2 left)
    (wall x0y0 left) (wall x0y0 up) (wall x0y1 down) (wall x0y1 left) (wall x0y2 down) (wall x0y2 left)
    (wall x0y2 up) (wall x1y0 up) (wall x1y2 down) (wall x2y0 right) (wall x2y0 up) (wall x2y1 right)
    (wall x2y2 down) (wall x2y2 right) (at r0 x0y0) (at r1 x2y2) (vacant x1y0) (vacant x2y0)
    (vacant x0y1) (vacant x1y1) (vacant x2y1) (vacant x0y2) (vacant x1y2) (still)
    (= (total-cost) 0)
  )
  (:goal (and (at r0 x0y2) (still)))
  (:metric minimize (total-cost))
)
