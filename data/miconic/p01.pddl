(define (problem miconic-p01)
  (:domain miconic)
  (:objects p1 - passenger
            f0 f1 - floor)
  (:init (lift-at f0) (above f0 f1) (origin p1 f1) (destin p1 f0))
  (:goal (and (served p1))))
