(define (problem bench-1) (:domain power-feed)
  (:objects
    b0 b1 b2 - breaker
    s0 s1 s2 s3 s4 s5 s6 s7 s8 s9 s10 s11 s12 s13 s14 s15 - switch
    l0 l1 l2 l3 l4 l5 l6 l7 l8 l9 l10 l11 l12 l13 - line
    front back - side
  )
  (:init
    (across front back) (across back front) (supply b0 front) (wired b0 back l0) (supply b1 front) (wired b1 back l1)
    (supply b2 front) (wired b2 back l2) (wired s0 front l2) (wired s0 back l3) (wired s1 front l2) (wired s1 back l4)
    (wired s2 front l2) (wired s2 back l5) (wired s3 front l5) (wired s3 back l6) (wired s4 front l6) (wired s4 back l7)
    (wired s5 front l0) (wired s5 back l8) (wired s6 front l7) (wired s6 back l9) (wired s7 front l3) (wired s7 back l10)
    (wired s8 front l10) (wired s8 back l11) (wired s9 front l0) (wired s9 back l12) (wired s10 front l2) (wired s10 back l13)
    (wired s11 front l1) (wired s11 back l5) (wired s12 front l7) (wired s12 back l3) (wired s13 front l6) (wired s13 back l8)
    (wired s14 front l1) (wired s14 back l9) (wired s15 front l3) (wired s15 back l0) (faulty l6) (faulty l7)
    (faulty l9) (closed b0) (closed b2) (closed s0) (closed s1) (closed s2)
    (closed s4) (closed s5) (closed s6) (closed s7) (closed s8) (closed s10)
    (closed s11) (closed s12) (closed s13) (closed s14) (closed s15)
  )
  (:goal (and (fed l0) (fed l1) (fed l2) (fed l3) (fed l4) (fed l5) (fed l8) (fed l10) (fed l11) (fed l12) (fed l13) (not (unsafe))))
)
