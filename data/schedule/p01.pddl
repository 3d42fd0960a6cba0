(define (problem p01) (:domain schedule)
  (:objects
    part0 - part
  )
  (:init
    (surface-rough part0)
  )
  (:goal (and (surface-polished part0) (painted-blue part0)))
)
