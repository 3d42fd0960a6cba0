(define (problem p01) (:domain folding-passes)
  (:objects
    b0 b1 b2 b3 - bead
    c0 c1 c2 c3 c4 c5 c6 - coord
    left right - spin
  )
  (:init
    (turns north left west) (turns east left north) (turns south left east) (turns west left south) (turns north right east) (turns east right south)
    (turns south right west) (turns west right north) (succ c0 c1) (succ c1 c2) (succ c2 c3) (succ c3 c4)
    (succ c4 c5) (succ c5 c6) (link b0 b1) (link b1 b2) (link b2 b3) (tail b3)
    (pos b0 c3 c3) (pos b1 c4 c3) (pos b2 c5 c3) (pos b3 c6 c3) (bond b0 east) (bond b1 east)
    (bond b2 east) (empty c0 c0) (empty c1 c0) (empty c2 c0) (empty c3 c0) (empty c4 c0)
    (empty c5 c0) (empty c6 c0) (empty c0 c1) (empty c1 c1) (empty c2 c1) (empty c3 c1)
    (empty c4 c1) (empty c5 c1) (empty c6 c1) (empty c0 c2) (empty c1 c2) (empty c2 c2)
    (empty c3 c2) (empty c4 c2) (empty c5 c2) (empty c6 c2) (empty c0 c3) (empty c1 c3)
    (empty c2 c3) (empty c0 c4) (empty c1 c4) (empty c2 c4) (empty c3 c4) (empty c4 c4)
    (empty c5 c4) (empty c6 c4) (empty c0 c5) (empty c1 c5) (empty c2 c5) (empty c3 c5)
    (empty c4 c5) (empty c5 c5) (empty c6 c5) (empty c0 c6) (empty c1 c6) (empty c2 c6)
    (empty c3 c6) (empty c4 c6) (empty c5 c6) (empty c6 c6) (= (total-cost) 0)
  )
  (:goal (and (pos b0 c3 c3) (pos b1 c3 c4) (pos b2 c2 c4) (pos b3 c1 c4) (not (busy))))
  (:metric minimize (total-cost))
)
