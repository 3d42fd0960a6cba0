(define (problem bench-1) (:domain schedule)
  (:objects
    part0 part1 part2 - part
  )
  (:init
    (surface-rough part0) (surface-rough part1) (surface-rough part2)
  )
  (:goal (and (surface-polished part0) (painted-blue part0) (painted-red part1) (shape-cylindrical part1) (has-hole part2) (painted-blue part2)))
)
