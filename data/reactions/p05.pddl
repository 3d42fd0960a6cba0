(define (problem p05) (:domain reactions)
  (:objects
    c1 c2 - carbon
    cl1 - chlorine
    h1 h2 h3 h4 h5 h6 h7 h8 - hydrogen
    n1 - nitrogen
  )
  (:init
    (single n1 c1) (single c1 n1) (single n1 h1) (single h1 n1) (single n1 h2) (single h2 n1)
    (single c1 h3) (single h3 c1) (single c1 h4) (single h4 c1) (single c1 h5) (single h5 c1)
    (single c2 cl1) (single cl1 c2) (single c2 h6) (single h6 c2) (single c2 h7) (single h7 c2)
    (single c2 h8) (single h8 c2)
  )
  (:goal (and (single n1 c2)))
)
