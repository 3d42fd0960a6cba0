; Beads strung on a grid are folded at a bead: the pivot's bond turns a quarter,
; and two passes carry the turn along the string. The lifting pass turns every
; later bond and takes its bead off the grid; the laying pass puts each later
; bead back next to the bead before it, where its bond points, if that cell is
; empty. No other fold starts while the passes run. A fold costs 1, a pass step 0.
(define (domain folding-passes)
  (:requirements :typing :negative-preconditions :equality :disjunctive-preconditions :action-costs)
  (:types bead coord dir spin)
  (:constants north east south west - dir)
  (:predicates (turns ?d - dir ?s - spin ?d2 - dir)
               (succ ?c ?c2 - coord)
               (link ?a ?b - bead)
               (tail ?b - bead)
               (pos ?b - bead ?x ?y - coord)
               (bond ?b - bead ?d - dir)
               (empty ?x ?y - coord)
               (busy)
               (spinning ?s - spin)
               (pivot ?b - bead)
               (lifting ?b - bead)
               (laying ?b - bead))
  (:functions (total-cost))
  (:action fold
    :parameters (?b - bead ?s - spin ?d ?d2 - dir)
    :precondition (and (not (busy)) (bond ?b ?d) (turns ?d ?s ?d2))
    :effect (and (busy) (not (bond ?b ?d)) (bond ?b ?d2) (spinning ?s) (pivot ?b) (lifting ?b)
                 (increase (total-cost) 1)))
  (:action lift
    :parameters (?a ?b - bead ?s - spin ?x ?y - coord ?d ?d2 - dir)
    :precondition (and (lifting ?a) (link ?a ?b) (spinning ?s) (pos ?b ?x ?y) (bond ?b ?d) (turns ?d ?s ?d2))
    :effect (and (not (lifting ?a)) (lifting ?b) (not (pos ?b ?x ?y)) (empty ?x ?y)
                 (not (bond ?b ?d)) (bond ?b ?d2) (increase (total-cost) 0)))
  (:action lift-tail
    :parameters (?a ?b ?p - bead ?s - spin ?x ?y - coord)
    :precondition (and (lifting ?a) (link ?a ?b) (tail ?b) (pos ?b ?x ?y) (pivot ?p) (spinning ?s))
    :effect (and (not (lifting ?a)) (not (pos ?b ?x ?y)) (empty ?x ?y) (not (pivot ?p)) (not (spinning ?s))
                 (laying ?p) (increase (total-cost) 0)))
  (:action lay
    :parameters (?a - bead ?x ?y - coord ?d - dir ?b - bead ?x2 ?y2 - coord)
    :precondition (and (laying ?a) (link ?a ?b) (pos ?a ?x ?y) (bond ?a ?d) (empty ?x2 ?y2)
                       (or (and (= ?d north) (= ?x ?x2) (succ ?y2 ?y))
                           (and (= ?d south) (= ?x ?x2) (succ ?y ?y2))
                           (and (= ?d west) (= ?y ?y2) (succ ?x2 ?x))
                           (and (= ?d east) (= ?y ?y2) (succ ?x ?x2))))
    :effect (and (not (laying ?a)) (laying ?b) (pos ?b ?x2 ?y2) (not (empty ?x2 ?y2))
                 (increase (total-cost) 0)))
  (:action settle
    :parameters (?b - bead)
    :precondition (and (laying ?b) (tail ?b))
    :effect (and (not (laying ?b)) (not (busy)) (increase (total-cost) 0)))
)
