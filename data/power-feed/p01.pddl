(define (problem p01) (:domain power-feed)
  (:objects
    b0 b1 - breaker
    s0 s1 s2 s3 s4 s5 s6 - switch
    l0 l1 l2 l3 l4 - line
    front back - side
  )
  (:init
    (across front back) (across back front) (supply b0 front) (wired b0 back l0) (supply b1 front) (wired b1 back l1)
    (wired s0 front l0) (wired s0 back l2) (wired s1 front l1) (wired s1 back l3) (wired s2 front l2) (wired s2 back l4)
    (wired s3 front l0) (wired s3 back l4) (wired s4 front l3) (wired s4 back l0) (wired s5 front l1) (wired s5 back l2)
    (wired s6 front l3) (wired s6 back l2) (faulty l2) (closed b0) (closed s0) (closed s1)
    (closed s3) (closed s4) (closed s5) (closed s6)
  )
  (:goal (and (fed l0) (fed l1) (fed l3) (fed l4) (not (unsafe))))
)
