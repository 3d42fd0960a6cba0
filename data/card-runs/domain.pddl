; A patience game: cards lie in columns on bases. A free card heads a run of one
; suit, in falling rank, up to its column's top; it moves with its run onto a top
; card one rank higher, or onto an empty base. After a move, passes walk down the
; columns to keep (free ?c) right: a lock pass where a run was covered by another
; suit, then an unlock pass where a run was taken off. A deal puts the next stock
; cards on the tops, one per column. A complete suit, king to ace, is swept off.
(define (domain card-runs)
  (:requirements :typing :negative-preconditions :action-costs)
  (:types card base mark - place)
  (:predicates (on ?c - card ?x - place) (top ?x - place) (free ?x - place)
               (chain ?c - card ?x - place) (fits ?c ?d - card) (king ?c - card) (suit-king ?a ?k - card)
               (stock-next ?x ?y - place) (stock-top ?x - place)
               (steady) (dealing ?m - mark) (fresh ?c - card ?m - mark) (locking)
               (lock ?c - card) (unlock ?x - place) (pending ?x - place)
               (sweeping ?c - card) (gone ?c - card))
  (:functions (total-cost))
  (:action start-deal
    :parameters (?m - mark ?c - card)
    :precondition (and (steady) (stock-top ?m) (stock-next ?m ?c))
    :effect (and (not (steady)) (dealing ?m) (not (stock-top ?m)) (stock-top ?c) (increase (total-cost) 1)))
  (:action deal-join
    :parameters (?m - mark ?c - card ?n - place ?x - card)
    :precondition (and (dealing ?m) (not (locking)) (stock-top ?c) (stock-next ?c ?n) (top ?x) (not (fresh ?x ?m))
                       (chain ?c ?x))
    :effect (and (not (stock-top ?c)) (stock-top ?n) (on ?c ?x) (not (top ?x)) (top ?c) (free ?c) (fresh ?c ?m)
                 (increase (total-cost) 0)))
  (:action deal-split
    :parameters (?m - mark ?c - card ?n - place ?x - card)
    :precondition (and (dealing ?m) (not (locking)) (stock-top ?c) (stock-next ?c ?n) (top ?x) (not (fresh ?x ?m))
                       (not (chain ?c ?x)))
    :effect (and (not (stock-top ?c)) (stock-top ?n) (on ?c ?x) (not (top ?x)) (top ?c) (free ?c) (fresh ?c ?m)
                 (locking) (lock ?x) (increase (total-cost) 0)))
  (:action deal-empty
    :parameters (?m - mark ?c - card ?n - place ?b - base)
    :precondition (and (dealing ?m) (not (locking)) (stock-top ?c) (stock-next ?c ?n) (top ?b))
    :effect (and (not (stock-top ?c)) (stock-top ?n) (on ?c ?b) (not (top ?b)) (top ?c) (free ?c) (fresh ?c ?m)
                 (increase (total-cost) 0)))
  (:action stop-deal
    :parameters (?m ?m2 - mark)
    :precondition (and (dealing ?m) (not (locking)) (stock-top ?m2))
    :effect (and (not (dealing ?m)) (steady) (increase (total-cost) 0)))
  (:action shift-join
    :parameters (?c - card ?from - place ?to - card)
    :precondition (and (steady) (free ?c) (on ?c ?from) (top ?to) (chain ?c ?to))
    :effect (and (not (steady)) (not (on ?c ?from)) (on ?c ?to) (top ?from) (not (top ?to)) (unlock ?from)
                 (increase (total-cost) 1)))
  (:action shift-split
    :parameters (?c - card ?from - place ?to - card)
    :precondition (and (steady) (free ?c) (on ?c ?from) (top ?to) (fits ?c ?to) (not (chain ?c ?to)))
    :effect (and (not (steady)) (not (on ?c ?from)) (on ?c ?to) (top ?from) (not (top ?to)) (lock ?to) (pending ?from)
                 (increase (total-cost) 1)))
  (:action shift-empty
    :parameters (?c - card ?from - place ?b - base)
    :precondition (and (steady) (free ?c) (on ?c ?from) (top ?b))
    :effect (and (not (steady)) (not (on ?c ?from)) (on ?c ?b) (top ?from) (not (top ?b)) (unlock ?from)
                 (increase (total-cost) 1)))
  (:action lock-step
    :parameters (?x ?y - card)
    :precondition (and (lock ?x) (on ?x ?y) (free ?y))
    :effect (and (not (free ?x)) (not (lock ?x)) (lock ?y) (increase (total-cost) 0)))
  (:action lock-end
    :parameters (?x - card ?y ?f - place)
    :precondition (and (lock ?x) (on ?x ?y) (not (free ?y)) (pending ?f))
    :effect (and (not (free ?x)) (not (lock ?x)) (not (pending ?f)) (unlock ?f) (increase (total-cost) 0)))
  (:action lock-end-deal
    :parameters (?x - card ?y - place)
    :precondition (and (lock ?x) (on ?x ?y) (not (free ?y)) (locking))
    :effect (and (not (free ?x)) (not (lock ?x)) (not (locking)) (increase (total-cost) 0)))
  (:action unlock-step
    :parameters (?x ?y - card)
    :precondition (and (unlock ?x) (on ?x ?y) (chain ?x ?y))
    :effect (and (free ?x) (not (unlock ?x)) (unlock ?y) (increase (total-cost) 0)))
  (:action unlock-stop
    :parameters (?x - card ?y - place)
    :precondition (and (unlock ?x) (on ?x ?y) (not (chain ?x ?y)))
    :effect (and (free ?x) (not (unlock ?x)) (steady) (increase (total-cost) 0)))
  (:action unlock-base
    :parameters (?b - base)
    :precondition (unlock ?b)
    :effect (and (not (unlock ?b)) (steady) (increase (total-cost) 0)))
  (:action gather
    :parameters (?a ?k - card)
    :precondition (and (steady) (top ?a) (suit-king ?a ?k) (free ?k))
    :effect (and (not (steady)) (not (top ?a)) (sweeping ?a) (increase (total-cost) 1)))
  (:action sweep
    :parameters (?x ?y - card)
    :precondition (and (sweeping ?x) (on ?x ?y) (chain ?x ?y))
    :effect (and (not (sweeping ?x)) (not (on ?x ?y)) (not (free ?x)) (gone ?x) (sweeping ?y) (increase (total-cost) 0)))
  (:action sweep-end
    :parameters (?k - card ?y - place)
    :precondition (and (sweeping ?k) (king ?k) (on ?k ?y))
    :effect (and (not (sweeping ?k)) (not (on ?k ?y)) (not (free ?k)) (gone ?k) (top ?y) (unlock ?y)
                 (increase (total-cost) 0)))
)
