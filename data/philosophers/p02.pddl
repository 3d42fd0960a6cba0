(define (problem p02) (:domain philosophers)
  (:objects
    p0 p1 - process
    thinking hungry has-left eating done-left - location
    p0-think p0-take-left p0-take-right p0-put-left p0-put-right p1-think p1-take-left p1-take-right p1-put-left p1-put-right - transition
    fork0 fork1 - channel
    k0 k1 - cell
    token - message
  )
  (:init
    (ring fork0 k0 k1) (ring fork0 k1 k0) (ring fork1 k0 k1) (ring fork1 k1 k0) (head fork0 k0) (head fork1 k0)
    (tail fork0 k1) (tail fork1 k1) (holds fork0 k0 token) (holds fork1 k0 token) (vacant fork0 k1) (vacant fork1 k1)
    (settled fork0) (settled fork1) (edge p0 p0-think thinking hungry) (silent p0-think) (edge p0 p0-take-left hungry has-left) (receives p0-take-left fork0 token)
    (edge p0 p0-take-right has-left eating) (receives p0-take-right fork1 token) (edge p0 p0-put-left eating done-left) (sends p0-put-left fork0 token) (edge p0 p0-put-right done-left thinking) (sends p0-put-right fork1 token)
    (at p0 thinking) (ready p0) (edge p1 p1-think thinking hungry) (silent p1-think) (edge p1 p1-take-left hungry has-left) (receives p1-take-left fork1 token)
    (edge p1 p1-take-right has-left eating) (receives p1-take-right fork0 token) (edge p1 p1-put-left eating done-left) (sends p1-put-left fork1 token) (edge p1 p1-put-right done-left thinking) (sends p1-put-right fork0 token)
    (at p1 thinking) (ready p1)
  )
  (:goal (and (deadlock)))
)
