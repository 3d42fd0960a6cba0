(define (problem p01) (:domain free-cells)
  (:objects
    h c n0 n1 n2 n3 h0 h1 h2 h3 c0 c1 c2 c3
  )
  (:init
    (succ n0 n1) (succ n1 n2) (succ n2 n3) (rank h0 n0) (suit-of h0 h) (rank h1 n1)
    (suit-of h1 h) (fits h1 c2) (rank h2 n2) (suit-of h2 h) (fits h2 c3) (rank h3 n3)
    (suit-of h3 h) (home h0) (rank c0 n0) (suit-of c0 c) (rank c1 n1) (suit-of c1 c)
    (fits c1 h2) (rank c2 n2) (suit-of c2 c) (fits c2 h3) (rank c3 n3) (suit-of c3 c)
    (home c0) (bottom h3) (on c2 h3) (top c2) (bottom c1) (on c3 c1)
    (top c3) (bottom h2) (on h1 h2) (top h1) (cells-free n2) (columns-free n0)
  )
  (:goal (and (home h3) (home c3)))
)
