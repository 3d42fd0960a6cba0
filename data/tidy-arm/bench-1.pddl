(define (problem bench-1) (:domain tidy-arm)
  (:objects
    r0 - robot
    c0 - cart
    o0 o1 o2 o3 - item
    x0 x1 x2 x3 x4 x5 - xc
    y0 y1 y2 y3 y4 - yc
    dxm1 dxp0 dxp1 - xoff
    dym1 dyp0 dyp1 - yoff
  )
  (:init
    (east x0 x1) (east x1 x2) (east x2 x3) (east x3 x4) (east x4 x5) (south y0 y1)
    (south y1 y2) (south y2 y3) (south y3 y4) (east-off dxm1 dxp0) (east-off dxp0 dxp1) (south-off dym1 dyp0)
    (south-off dyp0 dyp1) (add-x x0 dxp0 x0) (add-x x0 dxp1 x1) (add-x x1 dxm1 x0) (add-x x1 dxp0 x1) (add-x x1 dxp1 x2)
    (add-x x2 dxm1 x1) (add-x x2 dxp0 x2) (add-x x2 dxp1 x3) (add-x x3 dxm1 x2) (add-x x3 dxp0 x3) (add-x x3 dxp1 x4)
    (add-x x4 dxm1 x3) (add-x x4 dxp0 x4) (add-x x4 dxp1 x5) (add-x x5 dxm1 x4) (add-x x5 dxp0 x5) (add-y y0 dyp0 y0)
    (add-y y0 dyp1 y1) (add-y y1 dym1 y0) (add-y y1 dyp0 y1) (add-y y1 dyp1 y2) (add-y y2 dym1 y1) (add-y y2 dyp0 y2)
    (add-y y2 dyp1 y3) (add-y y3 dym1 y2) (add-y y3 dyp0 y3) (add-y y3 dyp1 y4) (add-y y4 dym1 y3) (add-y y4 dyp0 y4)
    (centre-x dxp0) (centre-y dyp0) (base-at r0 x0 y0) (hand-empty r0) (hand-at r0 dxp0 dyp0) (unhitched r0)
    (base-blocked x0 y0) (base-blocked x1 y1) (hand-blocked x1 y1) (table x1 y1) (base-blocked x2 y1) (hand-blocked x2 y1)
    (table x2 y1) (base-blocked x4 y1) (hand-blocked x4 y1) (base-blocked x1 y2) (hand-blocked x1 y2) (base-blocked x4 y2)
    (hand-blocked x4 y2) (table x4 y2) (base-blocked x2 y3) (base-blocked x0 y4) (table x0 y4) (base-blocked x5 y4)
    (hand-blocked x5 y4) (table x5 y4) (cart-at c0 x2 y3) (loose c0) (item-at o0 x1 y1) (place-of o0 x4 y2)
    (item-at o1 x2 y1) (place-of o1 x0 y4) (item-at o2 x4 y2) (place-of o2 x5 y4) (item-at o3 x5 y4) (place-of o3 x1 y1)
  )
  (:goal (and (tidy o0) (tidy o1) (tidy o2) (tidy o3)))
)
