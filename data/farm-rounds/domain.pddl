; A farm game in rounds. In a round the family members take turns, each taking
; an action space not yet used in this round: spaces yield goods, plow a field,
; sow grain, build a room from wood and clay, or bring a child (who joins at the
; round's end if there is a room); (unused ?sp ?r): space ?sp is still free in
; round ?r. Each round opens one more space. A harvest round then reaps the sown
; fields, and the family must be fed: a member eats food, and grain can be cooked
; into two food. Counts are levels (num).
(define (domain farm-rounds)
  (:requirements :typing :negative-preconditions :action-costs)
  (:types round worker num space good)
  (:constants wood clay grain food - good
              forest pit seeds fishing plowland sowing building growth - space
              n0 n1 n2 - num first - worker)
  (:predicates (next-round ?r ?r2 - round) (harvest-at ?r - round) (reveal ?sp - space ?r - round)
               (next-worker ?w ?w2 - worker) (next ?n ?n2 - num) (sum ?a ?b ?c - num) (less ?a ?b - num)
               (yield ?sp - space ?g - good ?k - num) (eats ?w - worker ?n - num) (room-for ?w - worker ?n - num)
               (now ?r - round) (placing ?w - worker) (family ?w - worker) (open ?sp - space) (unused ?sp - space ?r - round)
               (have ?g - good ?n - num) (fields ?n - num) (sown ?n - num) (rooms ?n - num)
               (cradle ?w - worker) (expecting) (returning ?r - round) (reaping ?r - round) (feeding ?r - round))
  (:functions (total-cost))
  (:action take
    :parameters (?sp - space ?g - good ?w ?w2 - worker ?r - round ?k ?n ?n2 - num)
    :precondition (and (now ?r) (placing ?w) (next-worker ?w ?w2) (open ?sp) (unused ?sp ?r)
                       (yield ?sp ?g ?k) (have ?g ?n) (sum ?n ?k ?n2))
    :effect (and (not (placing ?w)) (placing ?w2) (not (unused ?sp ?r)) (not (have ?g ?n)) (have ?g ?n2)
                 (increase (total-cost) 1)))
  (:action plow
    :parameters (?w ?w2 - worker ?r - round ?f ?f2 - num)
    :precondition (and (now ?r) (placing ?w) (next-worker ?w ?w2) (open plowland) (unused plowland ?r)
                       (fields ?f) (next ?f ?f2))
    :effect (and (not (placing ?w)) (placing ?w2) (not (unused plowland ?r)) (not (fields ?f)) (fields ?f2)
                 (increase (total-cost) 1)))
  (:action sow
    :parameters (?w ?w2 - worker ?r - round ?g ?g2 ?s ?s2 ?f - num)
    :precondition (and (now ?r) (placing ?w) (next-worker ?w ?w2) (open sowing) (unused sowing ?r)
                       (have grain ?g) (next ?g2 ?g) (sown ?s) (next ?s ?s2) (fields ?f) (less ?s ?f))
    :effect (and (not (placing ?w)) (placing ?w2) (not (unused sowing ?r)) (not (have grain ?g)) (have grain ?g2)
                 (not (sown ?s)) (sown ?s2) (increase (total-cost) 1)))
  (:action build-room
    :parameters (?w ?w2 - worker ?r - round ?a ?a2 ?b ?b2 ?m ?m2 - num)
    :precondition (and (now ?r) (placing ?w) (next-worker ?w ?w2) (open building) (unused building ?r)
                       (have wood ?a) (sum ?a2 n2 ?a) (have clay ?b) (sum ?b2 n1 ?b) (rooms ?m) (next ?m ?m2))
    :effect (and (not (placing ?w)) (placing ?w2) (not (unused building ?r)) (not (have wood ?a)) (have wood ?a2)
                 (not (have clay ?b)) (have clay ?b2) (not (rooms ?m)) (rooms ?m2) (increase (total-cost) 1)))
  (:action bring-child
    :parameters (?w ?w2 - worker ?r - round ?fam ?new - worker ?m - num)
    :precondition (and (now ?r) (placing ?w) (next-worker ?w ?w2) (open growth) (unused growth ?r)
                       (not (expecting)) (family ?fam) (next-worker ?fam ?new) (rooms ?m) (room-for ?new ?m))
    :effect (and (not (placing ?w)) (placing ?w2) (not (unused growth ?r)) (expecting) (cradle ?new)
                 (increase (total-cost) 1)))
  (:action return-home
    :parameters (?r - round ?fam ?w - worker)
    :precondition (and (now ?r) (family ?fam) (next-worker ?fam ?w) (placing ?w))
    :effect (and (not (placing ?w)) (returning ?r) (increase (total-cost) 0)))
  (:action welcome-child
    :parameters (?r - round ?fam ?new - worker)
    :precondition (and (returning ?r) (cradle ?new) (family ?fam))
    :effect (and (not (cradle ?new)) (not (expecting)) (not (family ?fam)) (family ?new) (increase (total-cost) 0)))
  (:action start-round
    :parameters (?r ?r2 - round ?sp - space)
    :precondition (and (returning ?r) (not (expecting)) (not (harvest-at ?r)) (next-round ?r ?r2) (reveal ?sp ?r2))
    :effect (and (not (returning ?r)) (not (now ?r)) (now ?r2) (open ?sp) (placing first) (increase (total-cost) 0)))
  (:action start-harvest
    :parameters (?r - round)
    :precondition (and (returning ?r) (not (expecting)) (harvest-at ?r))
    :effect (and (not (returning ?r)) (reaping ?r) (increase (total-cost) 0)))
  (:action reap
    :parameters (?r - round ?s ?g ?g2 - num)
    :precondition (and (reaping ?r) (sown ?s) (have grain ?g) (sum ?g ?s ?g2))
    :effect (and (not (reaping ?r)) (feeding ?r) (not (have grain ?g)) (have grain ?g2) (increase (total-cost) 0)))
  (:action cook
    :parameters (?r - round ?g ?g2 ?n ?n2 - num)
    :precondition (and (feeding ?r) (have grain ?g) (next ?g2 ?g) (have food ?n) (sum ?n n2 ?n2))
    :effect (and (not (have grain ?g)) (have grain ?g2) (not (have food ?n)) (have food ?n2) (increase (total-cost) 1)))
  (:action feed
    :parameters (?r ?r2 - round ?sp - space ?fam - worker ?need ?n ?n2 - num)
    :precondition (and (feeding ?r) (family ?fam) (eats ?fam ?need) (have food ?n) (sum ?n2 ?need ?n)
                       (next-round ?r ?r2) (reveal ?sp ?r2))
    :effect (and (not (feeding ?r)) (not (have food ?n)) (have food ?n2) (not (now ?r)) (now ?r2) (open ?sp)
                 (placing first) (increase (total-cost) 1)))
)
