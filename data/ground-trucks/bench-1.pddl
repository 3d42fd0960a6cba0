(define (problem bench-1) (:domain ground-trucks)
  (:init
    (at-t0-l0) (at-t1-l1) (free-t0-a0) (free-t0-a1) (free-t1-a0) (free-t1-a1)
    (at-p0-l0) (at-p1-l0) (at-p2-l2) (at-p3-l3)
  )
  (:goal (and (delivered-p0) (delivered-p1) (delivered-p2) (delivered-p3)))
)
