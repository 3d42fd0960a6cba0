(define (problem p02) (:domain free-cells)
  (:objects
    h c d s n0 n1 n2 n3 n4 h0 h1 h2 c0 c1 c2 d0 d1 d2 s0 s1 s2
  )
  (:init
    (succ n0 n1) (succ n1 n2) (succ n2 n3) (succ n3 n4) (rank h0 n0) (suit-of h0 h)
    (rank h1 n1) (suit-of h1 h) (fits h1 c2) (fits h1 s2) (rank h2 n2) (suit-of h2 h)
    (home h0) (rank c0 n0) (suit-of c0 c) (rank c1 n1) (suit-of c1 c) (fits c1 h2)
    (fits c1 d2) (rank c2 n2) (suit-of c2 c) (home c0) (rank d0 n0) (suit-of d0 d)
    (rank d1 n1) (suit-of d1 d) (fits d1 c2) (fits d1 s2) (rank d2 n2) (suit-of d2 d)
    (home d0) (rank s0 n0) (suit-of s0 s) (rank s1 n1) (suit-of s1 s) (fits s1 h2)
    (fits s1 d2) (rank s2 n2) (suit-of s2 s) (home s0) (bottom h1) (on h2 h1)
    (top h2) (bottom d2) (on s1 d2) (top s1) (bottom s2) (on d1 s2)
    (top d1) (bottom c1) (on c2 c1) (top c2) (cells-free n1) (columns-free n0)
  )
  (:goal (and (home h2) (home c2) (home d2) (home s2)))
)
