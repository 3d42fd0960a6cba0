(define (problem p01) (:domain reactions)
  (:objects
    c1 c2 - carbon
    h1 h2 h3 h4 h5 h6 - hydrogen
  )
  (:init
    (double c1 c2) (double c2 c1) (single c1 h1) (single h1 c1) (single c1 h2) (single h2 c1)
    (single c2 h3) (single h3 c2) (single c2 h4) (single h4 c2) (single h5 h6) (single h6 h5)
  )
  (:goal (and (single c1 c2)))
)
