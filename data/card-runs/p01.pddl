(define (problem p01) (:domain card-runs)
  (:objects
    s0v0 s0v1 s0v2 s1v0 s1v1 s1v2 - card
    col0 col1 - base
    deal0 deal1 - mark
  )
  (:init
    (king s0v2) (king s1v2) (chain s0v1 s0v2) (fits s0v1 s0v2) (fits s0v1 s1v2) (chain s1v0 s1v1)
    (fits s1v0 s0v1) (fits s1v0 s1v1) (suit-king s1v0 s1v2) (chain s0v0 s0v1) (fits s0v0 s0v1) (fits s0v0 s1v1)
    (suit-king s0v0 s0v2) (chain s1v1 s1v2) (fits s1v1 s0v2) (fits s1v1 s1v2) (on s0v2 col0) (on s0v1 s0v2)
    (top s0v1) (free s0v1) (free s0v2) (on s1v2 col1) (on s1v0 s1v2) (top s1v0)
    (free s1v0) (stock-next deal0 s0v0) (stock-next s0v0 s1v1) (stock-next s1v1 deal1) (stock-top deal0) (steady)
    (= (total-cost) 0)
  )
  (:goal (and (gone s0v0) (gone s0v1) (gone s0v2) (gone s1v0) (gone s1v1) (gone s1v2) (steady)))
  (:metric minimize (total-cost))
)
