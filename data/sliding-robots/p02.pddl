(define (problem p02) (:domain sliding-robots)
  (:objects
    r0 r1 - robot
    up right down left - dir
    x0y0 x1y0 x2y0 x3y0 x0y1 x1y1 x2y1 x3y1 x0y2 x1y2 x2y2 x3y2 x0y3 x1y3 x2y3 x3y3 - cell
  )
  (:init
    (adjacent x0y0 x1y0 right) (adjacent x0y0 x0y1 down) (adjacent x1y0 x2y0 right) (adjacent x1y0 x1y1 down) (adjacent x1y0 x0y0 left) (adjacent x2y0 x3y0 right)
    (adjacent x2y0 x2y1 down) (adjacent x2y0 x1y0 left) (adjacent x3y0 x3y1 down) (adjacent x3y0 x2y0 left) (adjacent x0y1 x0y0 up) (adjacent x0y1 x1y1 right)
    (adjacent x0y1 x0y2 down) (adjacent x1y1 x1y0 up) (adjacent x1y1 x2y1 right) (adjacent x1y1 x1y2 down) (adjacent x1y1 x0y1 left) (adjacent x2y1 x2y0 up)
    (adjacent x2y1 x3y1 right) (adjacent x2y1 x2y2 down) (adjacent x2y1 x1y1 left) (adjacent x3y1 x3y0 up) (adjacent x3y1 x3y2 down) (adjacent x3y1 x2y1 left)
    (adjacent x0y2 x0y1 up) (adjacent x0y2 x1y2 right) (adjacent x0y2 x0y3 down) (adjacent x1y2 x1y1 up) (adjacent x1y2 x2y2 right) (adjacent x1y2 x1y3 down)
    (adjacent x1y2 x0y2 left) (adjacent x2y2 x2y1 up) (adjacent x2y2 x3y2 right) (adjacent x2y2 x2y3 down) (adjacent x2y2 x1y2 left) (adjacent x3y2 x3y1 up)
    (adjacent x3y2 x3y3 down) (adjacent x3y2 x2y2 left) (adjacent x0y3 x0y2 up) (adjacent x0y3 x1y3 right) (adjacent x1y3 x1y2 up) (adjacent x1y3 x2y3 right)
    (adjacent x1y3 x0y3 left) (adjacent x2y3 x2y2 up) (adjacent x2y3 x3y3 right) (adjacent x2y3 x1y3 left) (adjacent x3y3 x3y2 up) (adjacent x3y3 x2y3 left)
    (wall x0y0 left) (wall x0y0 up) (wall x0y1 left) (wall x0y2 left) (wall x0y3 down) (wall x0y3 left)
    (wall x0y3 right) (wall x1y0 up) (wall x1y3 down) (wall x1y3 left) (wall x2y0 down) (wall x2y0 up)
    (wall x2y1 down) (wall x2y1 up) (wall x2y2 up) (wall x2y3 down) (wall x3y0 right) (wall x3y0 up)
    (wall x3y1 right) (wall x3y2 right) (wall x3y3 down) (wall x3y3 right) (at r0 x0y0) (at r1 x3y3)
    (vacant x1y0) (vacant x2y0) (vacant x3y0) (vacant x0y1) (vacant x1y1) (vacant x2y1)
    (vacant x3y1) (vacant x0y2) (vacant x1y2) (vacant x2y2) (vacant x3y2) (vacant x0y3)
    (vacant x1y3) (vacant x2y3) (still) (= (total-cost) 0)
  )
  (:goal (and (at r0 x3y1) (still)))
  (:metric minimize (total-cost))
)
