(define (problem panel-p01) (:domain panel)
  (:init (wired s1) (wired s2))
  (:goal (and (locked) (not (alarm)) (on s2)))
)
