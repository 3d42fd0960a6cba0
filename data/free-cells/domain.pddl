; Cards in columns, free cells and a home pile per suit. (top ?c): nothing lies
; on card ?c in its column; (bottom ?c): ?c lies at the foot of a column;
; (parked ?c): ?c sits in a free cell; (home ?c): ?c heads its suit's home pile,
; which starts with a blank card of rank 0. (cells-free ?n) and (columns-free ?n)
; count the empty free cells and columns; (succ ?n ?m): m is one more than n.
; (fits ?c ?d): ?c may lie on ?d (one rank lower, the other colour).
(define (domain free-cells)
  (:requirements :strips)
  (:predicates (on ?c ?d) (top ?c) (bottom ?c) (parked ?c) (home ?c) (cells-free ?n) (columns-free ?n)
               (succ ?n ?m) (rank ?c ?n) (suit-of ?c ?s) (fits ?c ?d))
  (:action shift
    :parameters (?c ?under ?onto)
    :precondition (and (top ?c) (on ?c ?under) (top ?onto) (fits ?c ?onto))
    :effect (and (not (on ?c ?under)) (on ?c ?onto) (top ?under) (not (top ?onto))))
  (:action shift-bottom
    :parameters (?c ?onto ?e ?e2)
    :precondition (and (top ?c) (bottom ?c) (top ?onto) (fits ?c ?onto) (columns-free ?e) (succ ?e ?e2))
    :effect (and (not (bottom ?c)) (on ?c ?onto) (not (top ?onto)) (not (columns-free ?e)) (columns-free ?e2)))
  (:action open-column
    :parameters (?c ?under ?e ?e2)
    :precondition (and (top ?c) (on ?c ?under) (columns-free ?e) (succ ?e2 ?e))
    :effect (and (not (on ?c ?under)) (bottom ?c) (top ?under) (not (columns-free ?e)) (columns-free ?e2)))
  (:action park
    :parameters (?c ?under ?f ?f2)
    :precondition (and (top ?c) (on ?c ?under) (cells-free ?f) (succ ?f2 ?f))
    :effect (and (not (on ?c ?under)) (not (top ?c)) (top ?under) (parked ?c) (not (cells-free ?f)) (cells-free ?f2)))
  (:action park-bottom
    :parameters (?c ?f ?f2 ?e ?e2)
    :precondition (and (top ?c) (bottom ?c) (cells-free ?f) (succ ?f2 ?f) (columns-free ?e) (succ ?e ?e2))
    :effect (and (not (bottom ?c)) (not (top ?c)) (parked ?c) (not (cells-free ?f)) (cells-free ?f2)
                 (not (columns-free ?e)) (columns-free ?e2)))
  (:action unpark
    :parameters (?c ?onto ?f ?f2)
    :precondition (and (parked ?c) (top ?onto) (fits ?c ?onto) (cells-free ?f) (succ ?f ?f2))
    :effect (and (not (parked ?c)) (on ?c ?onto) (top ?c) (not (top ?onto)) (not (cells-free ?f)) (cells-free ?f2)))
  (:action unpark-column
    :parameters (?c ?f ?f2 ?e ?e2)
    :precondition (and (parked ?c) (cells-free ?f) (succ ?f ?f2) (columns-free ?e) (succ ?e2 ?e))
    :effect (and (not (parked ?c)) (bottom ?c) (top ?c) (not (cells-free ?f)) (cells-free ?f2)
                 (not (columns-free ?e)) (columns-free ?e2)))
  (:action go-home
    :parameters (?c ?under ?s ?h ?r ?rh)
    :precondition (and (top ?c) (on ?c ?under) (home ?h) (suit-of ?c ?s) (suit-of ?h ?s) (rank ?c ?r) (rank ?h ?rh)
                       (succ ?rh ?r))
    :effect (and (not (on ?c ?under)) (not (top ?c)) (top ?under) (not (home ?h)) (home ?c)))
  (:action go-home-bottom
    :parameters (?c ?s ?h ?r ?rh ?e ?e2)
    :precondition (and (top ?c) (bottom ?c) (home ?h) (suit-of ?c ?s) (suit-of ?h ?s) (rank ?c ?r) (rank ?h ?rh)
                       (succ ?rh ?r) (columns-free ?e) (succ ?e ?e2))
    :effect (and (not (bottom ?c)) (not (top ?c)) (not (home ?h)) (home ?c) (not (columns-free ?e)) (columns-free ?e2)))
  (:action go-home-parked
    :parameters (?c ?s ?h ?r ?rh ?f ?f2)
    :precondition (and (parked ?c) (home ?h) (suit-of ?c ?s) (suit-of ?h ?s) (rank ?c ?r) (rank ?h ?rh) (succ ?rh ?r)
                       (cells-free ?f) (succ ?f ?f2))
    :effect (and (not (parked ?c)) (not (home ?h)) (home ?c) (not (cells-free ?f)) (cells-free ?f2)))
)
