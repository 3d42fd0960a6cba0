(define (problem p04) (:domain reactions)
  (:objects
    br1 - bromine
    c1 c2 - carbon
    h1 h2 h3 h4 h5 - hydrogen
    mg1 - magnesium
    o1 - oxygen
  )
  (:init
    (single c1 br1) (single br1 c1) (single c1 h1) (single h1 c1) (single c1 h2) (single h2 c1)
    (single c1 h3) (single h3 c1) (double c2 o1) (double o1 c2) (single c2 h4) (single h4 c2)
    (single c2 h5) (single h5 c2)
  )
  (:goal (and (single c1 c2)))
)
