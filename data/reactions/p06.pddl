(define (problem p06) (:domain reactions)
  (:objects
    br1 - bromine
    c1 c2 c3 - carbon
    h1 h2 h3 h4 h5 h6 h7 h8 h9 h10 h11 h13 - hydrogen
    o1 o6 - oxygen
    na1 - sodium
  )
  (:init
    (double c1 c2) (double c2 c1) (single c2 c3) (single c3 c2) (single c1 h1) (single h1 c1)
    (single c1 h2) (single h2 c1) (single c2 h3) (single h3 c2) (single c3 h4) (single h4 c3)
    (single c3 h5) (single h5 c3) (single c3 h6) (single h6 c3) (single h9 br1) (single br1 h9)
    (single o1 h7) (single h7 o1) (single o1 h8) (single h8 o1) (single h10 h11) (single h11 h10)
    (single o6 h13) (single h13 o6) (single o6 na1) (single na1 o6)
  )
  (:goal (and (single c2 o6)))
)
