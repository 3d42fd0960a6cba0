(define (problem bench-1) (:domain schedule)
  (:objects
    part0 part1 - part
  )
  (:init
    (surface-rough part0) (surface-rough part1)
  )
  (:goal (and (surface-polished part0) (painted-blue part0) (painted-red part1) (shape-cylindrical part1)))
)
