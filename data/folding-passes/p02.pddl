(define (problem p02) (:domain folding-passes)
  (:objects
    b0 b1 b2 b3 b4 - bead
    c0 c1 c2 c3 c4 c5 c6 c7 c8 - coord
    left right - spin
  )
  (:init
    (turns north left west) (turns east left north) (turns south left east) (turns west left south) (turns north right east) (turns east right south)
    (turns south right west) (turns west right north) (succ c0 c1) (succ c1 c2) (succ c2 c3) (succ c3 c4)
    (succ c4 c5) (succ c5 c6) (succ c6 c7) (succ c7 c8) (link b0 b1) (link b1 b2)
    (link b2 b3) (link b3 b4) (tail b4) (pos b0 c4 c4) (pos b1 c5 c4) (pos b2 c6 c4)
    (pos b3 c7 c4) (pos b4 c8 c4) (bond b0 east) (bond b1 east) (bond b2 east) (bond b3 east)
    (empty c0 c0) (empty c1 c0) (empty c2 c0) (empty c3 c0) (empty c4 c0) (empty c5 c0)
    (empty c6 c0) (empty c7 c0) (empty c8 c0) (empty c0 c1) (empty c1 c1) (empty c2 c1)
    (empty c3 c1) (empty c4 c1) (empty c5 c1) (empty c6 c1) (empty c7 c1) (empty c8 c1)
    (empty c0 c2) (empty c1 c2) (empty c2 c2) (empty c3 c2) (empty c4 c2) (empty c5 c2)
    (empty c6 c2) (empty c7 c2) (empty c8 c2) (empty c0 c3) (empty c1 c3) (empty c2 c3)
    (empty c3 c3) (empty c4 c3) (empty c5 c3) (empty c6 c3) (empty c7 c3) (empty c8 c3)
    (empty c0 c4) (empty c1 c4) (empty c2 c4) (empty c3 c4) (empty c0 c5) (empty c1 c5)
    (empty c2 c5) (empty c3 c5) (empty c4 c5) (empty c5 c5) (empty c6 c5) (empty c7 c5)
    (empty c8 c5) (empty c0 c6) (empty c1 c6) (empty c2 c6) (empty c3 c6) (empty c4 c6)
    (empty c5 c6) (empty c6 c6) (empty c7 c6) (empty c8 c6) (empty c0 c7) (empty c1 c7)
    (empty c2 c7) (empty c3 c7) (empty c4 c7) (empty c5 c7) (empty c6 c7) (empty c7 c7)
    (empty c8 c7) (empty c0 c8) (empty c1 c8) (empty c2 c8) (empty c3 c8) (empty c4 c8)
    (empty c5 c8) (empty c6 c8) (empty c7 c8) (empty c8 c8) (= (total-cost) 0)
  )
  (:goal (and (pos b0 c4 c4) (pos b1 c5 c4) (pos b2 c5 c3) (pos b3 c5 c2) (pos b4 c5 c1) (not (busy))))
  (:metric minimize (total-cost))
)
