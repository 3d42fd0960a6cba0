(define (problem p02) (:domain ground-trucks)
  (:init
    (at-t0-l0) (free-t0-a0) (free-t0-a1) (at-p0-l0) (at-p1-l0)
  )
  (:goal (and (delivered-p0) (delivered-p1)))
)
