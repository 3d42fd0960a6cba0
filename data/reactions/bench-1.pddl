(define (problem bench-1) (:domain reactions)
  (:objects
    c1 c2 c3 c4 - carbon
    h1 h2 h3 h4 h5 h6 h7 h8 h9 h10 h11 h12 - hydrogen
    o1 o2 o3 o4 o5 - oxygen
  )
  (:init
    (single c1 c2) (single c2 c1) (single c2 o1) (single o1 c2) (single o1 h1) (single h1 o1)
    (single c1 h2) (single h2 c1) (single c1 h3) (single h3 c1) (single c1 h4) (single h4 c1)
    (single c2 h5) (single h5 c2) (single c2 h6) (single h6 c2) (single c3 c4) (single c4 c3)
    (double c4 o2) (double o2 c4) (single c4 o3) (single o3 c4) (single o3 h7) (single h7 o3)
    (single c3 h8) (single h8 c3) (single c3 h9) (single h9 c3) (single c3 h10) (single h10 c3)
    (single o4 o5) (single o5 o4) (single o4 h11) (single h11 o4) (single o5 h12) (single h12 o5)
  )
  (:goal (and (single c4 o1)))
)
