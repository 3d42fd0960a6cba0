(define (problem bench-1) (:domain card-runs)
  (:objects
    s0v0 s0v1 s0v2 s0v3 s1v0 s1v1 s1v2 s1v3 s2v0 s2v1 s2v2 s2v3 s3v0 s3v1 s3v2 s3v3 - card
    col0 col1 col2 col3 - base
    deal0 deal1 deal2 - mark
  )
  (:init
    (chain s0v2 s0v3) (fits s0v2 s0v3) (fits s0v2 s1v3) (fits s0v2 s2v3) (fits s0v2 s3v3) (king s0v3)
    (chain s1v0 s1v1) (fits s1v0 s0v1) (fits s1v0 s1v1) (fits s1v0 s2v1) (fits s1v0 s3v1) (suit-king s1v0 s1v3)
    (chain s3v1 s3v2) (fits s3v1 s0v2) (fits s3v1 s1v2) (fits s3v1 s2v2) (fits s3v1 s3v2) (chain s2v1 s2v2)
    (fits s2v1 s0v2) (fits s2v1 s1v2) (fits s2v1 s2v2) (fits s2v1 s3v2) (chain s0v1 s0v2) (fits s0v1 s0v2)
    (fits s0v1 s1v2) (fits s0v1 s2v2) (fits s0v1 s3v2) (chain s1v2 s1v3) (fits s1v2 s0v3) (fits s1v2 s1v3)
    (fits s1v2 s2v3) (fits s1v2 s3v3) (king s1v3) (chain s0v0 s0v1) (fits s0v0 s0v1) (fits s0v0 s1v1)
    (fits s0v0 s2v1) (fits s0v0 s3v1) (suit-king s0v0 s0v3) (king s3v3) (chain s2v2 s2v3) (fits s2v2 s0v3)
    (fits s2v2 s1v3) (fits s2v2 s2v3) (fits s2v2 s3v3) (chain s3v2 s3v3) (fits s3v2 s0v3) (fits s3v2 s1v3)
    (fits s3v2 s2v3) (fits s3v2 s3v3) (chain s3v0 s3v1) (fits s3v0 s0v1) (fits s3v0 s1v1) (fits s3v0 s2v1)
    (fits s3v0 s3v1) (suit-king s3v0 s3v3) (chain s1v1 s1v2) (fits s1v1 s0v2) (fits s1v1 s1v2) (fits s1v1 s2v2)
    (fits s1v1 s3v2) (king s2v3) (chain s2v0 s2v1) (fits s2v0 s0v1) (fits s2v0 s1v1) (fits s2v0 s2v1)
    (fits s2v0 s3v1) (suit-king s2v0 s2v3) (on s0v2 col0) (on s2v1 s0v2) (top s2v1) (free s2v1)
    (on s0v3 col1) (on s0v1 s0v3) (top s0v1) (free s0v1) (on s1v0 col2) (on s1v2 s1v0)
    (top s1v2) (free s1v2) (on s3v1 col3) (on s1v3 s3v1) (top s1v3) (free s1v3)
    (stock-next deal0 s0v0) (stock-next s0v0 s3v3) (stock-next s3v3 s2v2) (stock-next s2v2 s3v2) (stock-next s3v2 deal1) (stock-next deal1 s3v0)
    (stock-next s3v0 s1v1) (stock-next s1v1 s2v3) (stock-next s2v3 s2v0) (stock-next s2v0 deal2) (stock-top deal0) (steady)
    (= (total-cost) 0)
  )
  (:goal (and (gone s0v0) (gone s0v1) (gone s0v2) (gone s0v3) (gone s1v0) (gone s1v1) (gone s1v2) (gone s1v3) (gone s2v0) (gone s2v1) (gone s2v2) (gone s2v3) (gone s3v0) (gone s3v1) (gone s3v2) (gone s3v3) (steady)))
  (:metric minimize (total-cost))
)
