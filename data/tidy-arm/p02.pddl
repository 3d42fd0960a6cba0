(define (problem p02) (:domain tidy-arm)
  (:objects
    r0 - robot
    c0 - cart
    o0 - item
    x0 x1 x2 x3 - xc
    y0 y1 y2 - yc
    dxm1 dxp0 dxp1 - xoff
    dym1 dyp0 dyp1 - yoff
  )
  (:init
    (east x0 x1) (east x1 x2) (east x2 x3) (south y0 y1) (south y1 y2) (east-off dxm1 dxp0)
    (east-off dxp0 dxp1) (south-off dym1 dyp0) (south-off dyp0 dyp1) (add-x x0 dxp0 x0) (add-x x0 dxp1 x1) (add-x x1 dxm1 x0)
    (add-x x1 dxp0 x1) (add-x x1 dxp1 x2) (add-x x2 dxm1 x1) (add-x x2 dxp0 x2) (add-x x2 dxp1 x3) (add-x x3 dxm1 x2)
    (add-x x3 dxp0 x3) (add-y y0 dyp0 y0) (add-y y0 dyp1 y1) (add-y y1 dym1 y0) (add-y y1 dyp0 y1) (add-y y1 dyp1 y2)
    (add-y y2 dym1 y1) (add-y y2 dyp0 y2) (centre-x dxp0) (centre-y dyp0) (base-at r0 x0 y0) (hand-empty r0)
    (hand-at r0 dxp0 dyp0) (unhitched r0) (base-blocked x0 y0) (base-blocked x1 y1) (hand-blocked x1 y1) (table x1 y1)
    (base-blocked x2 y1) (base-blocked x0 y2) (hand-blocked x0 y2) (base-blocked x3 y2) (table x3 y2) (cart-at c0 x2 y1)
    (loose c0) (item-at o0 x1 y1) (place-of o0 x3 y2)
  )
  (:goal (and (tidy o0)))
)
