(define (problem p01) (:domain ground-trucks)
  (:init
    (at-t0-l0) (free-t0-a0) (free-t0-a1) (at-p0-l0)
  )
  (:goal (and (delivered-p0)))
)
