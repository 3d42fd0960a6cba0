(define (problem pieces-p01)
  (:domain pieces)
  (:objects c0-0 c1-0 c2-0 c0-1 c1-1 c2-1 c0-2 c1-2 c2-2 - cell
            piece1 piece2 - piece)
  (:init
    (right c0-0 c1-0) (left-edge c0-0) (below c0-0 c0-1) (top-edge c0-0) (right c1-0 c2-0) (below c1-0 c1-1)
    (top-edge c1-0) (right-edge c2-0) (below c2-0 c2-1) (top-edge c2-0) (right c0-1 c1-1) (left-edge c0-1)
    (below c0-1 c0-2) (right c1-1 c2-1) (below c1-1 c1-2) (right-edge c2-1) (below c2-1 c2-2) (right c0-2 c1-2)
    (left-edge c0-2) (bottom-edge c0-2) (right c1-2 c2-2) (bottom-edge c1-2) (right-edge c2-2) (bottom-edge c2-2)
    (at piece1 c0-0) (at piece1 c1-0) (at piece2 c2-2)
  )
  (:goal (and (at piece1 c1-2) (at piece1 c2-2))))
