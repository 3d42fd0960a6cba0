(define (problem p02) (:domain schedule)
  (:objects
    part0 - part
  )
  (:init
    (surface-rough part0)
  )
  (:goal (and (has-hole part0) (painted-blue part0)))
)
