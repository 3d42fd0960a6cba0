(define (problem p02) (:domain farm-rounds)
  (:objects
    r1 r2 r3 r4 - round
    w2 w3 w4 - worker
    n3 n4 - num
  )
  (:init
    (next-round r1 r2) (next-round r2 r3) (next-round r3 r4) (harvest-at r3) (reveal pit r2) (reveal seeds r3)
    (reveal plowland r4) (next-worker first w2) (next-worker w2 w3) (next-worker w3 w4) (next n0 n1) (next n1 n2)
    (next n2 n3) (next n3 n4) (sum n0 n0 n0) (sum n0 n1 n1) (sum n0 n2 n2) (sum n0 n3 n3)
    (sum n0 n4 n4) (sum n1 n0 n1) (sum n1 n1 n2) (sum n1 n2 n3) (sum n1 n3 n4) (sum n2 n0 n2)
    (sum n2 n1 n3) (sum n2 n2 n4) (sum n3 n0 n3) (sum n3 n1 n4) (sum n4 n0 n4) (less n0 n1)
    (less n0 n2) (less n0 n3) (less n0 n4) (less n1 n2) (less n1 n3) (less n1 n4)
    (less n2 n3) (less n2 n4) (less n3 n4) (yield forest wood n2) (yield pit clay n1) (yield seeds grain n1)
    (yield fishing food n1) (eats first n1) (eats w2 n2) (eats w3 n3) (room-for first n1) (room-for first n2)
    (room-for first n3) (room-for first n4) (room-for w2 n2) (room-for w2 n3) (room-for w2 n4) (room-for w3 n3)
    (room-for w3 n4) (open forest) (open fishing) (open building) (open growth) (open sowing)
    (unused forest r1) (unused fishing r1) (unused building r1) (unused growth r1) (unused sowing r1) (unused pit r1)
    (unused seeds r1) (unused plowland r1) (unused forest r2) (unused fishing r2) (unused building r2) (unused growth r2)
    (unused sowing r2) (unused pit r2) (unused seeds r2) (unused plowland r2) (unused forest r3) (unused fishing r3)
    (unused building r3) (unused growth r3) (unused sowing r3) (unused pit r3) (unused seeds r3) (unused plowland r3)
    (unused forest r4) (unused fishing r4) (unused building r4) (unused growth r4) (unused sowing r4) (unused pit r4)
    (unused seeds r4) (unused plowland r4) (now r1) (placing first) (family w2) (rooms n2)
    (fields n0) (sown n0) (have wood n0) (have clay n0) (have grain n0) (have food n2)
    (= (total-cost) 0)
  )
  (:goal (and (now r4) (family w3)))
  (:metric minimize (total-cost))
)
