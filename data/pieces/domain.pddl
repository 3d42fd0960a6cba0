; Pieces of several cells slide across a grid, one cell at a time; a piece
; moves only when every cell it would cover is free or its own. Each move
; shifts all cells of the piece through conditional effects; free cells and
; blocked directions are derived.
(define (domain pieces)
  (:requirements :strips :typing :negative-preconditions :conditional-effects :derived-predicates
                 :universal-preconditions)
  (:types cell piece)
  (:predicates (at ?p - piece ?c - cell)
               (right ?a ?b - cell)
               (below ?a ?b - cell)
               (right-edge ?c - cell)
               (left-edge ?c - cell)
               (top-edge ?c - cell)
               (bottom-edge ?c - cell)
               (free ?c - cell)
               (blocked-right ?p - piece)
               (blocked-left ?p - piece)
               (blocked-up ?p - piece)
               (blocked-down ?p - piece))
  (:derived (free ?c - cell) (forall (?p - piece) (not (at ?p ?c))))
  (:derived (blocked-right ?p - piece) (exists (?c - cell) (and (at ?p ?c) (right-edge ?c))))
  (:derived (blocked-right ?p - piece)
    (exists (?c ?d - cell) (and (at ?p ?c) (right ?c ?d) (not (free ?d)) (not (at ?p ?d)))))
  (:derived (blocked-left ?p - piece) (exists (?c - cell) (and (at ?p ?c) (left-edge ?c))))
  (:derived (blocked-left ?p - piece)
    (exists (?c ?d - cell) (and (at ?p ?c) (right ?d ?c) (not (free ?d)) (not (at ?p ?d)))))
  (:derived (blocked-down ?p - piece) (exists (?c - cell) (and (at ?p ?c) (bottom-edge ?c))))
  (:derived (blocked-down ?p - piece)
    (exists (?c ?d - cell) (and (at ?p ?c) (below ?c ?d) (not (free ?d)) (not (at ?p ?d)))))
  (:derived (blocked-up ?p - piece) (exists (?c - cell) (and (at ?p ?c) (top-edge ?c))))
  (:derived (blocked-up ?p - piece)
    (exists (?c ?d - cell) (and (at ?p ?c) (below ?d ?c) (not (free ?d)) (not (at ?p ?d)))))

  (:action move-right
    :parameters (?p - piece)
    :precondition (not (blocked-right ?p))
    :effect (and (forall (?c - cell) (when (at ?p ?c) (not (at ?p ?c))))
                 (forall (?c ?d - cell) (when (and (at ?p ?c) (right ?c ?d)) (at ?p ?d)))))

  (:action move-left
    :parameters (?p - piece)
    :precondition (not (blocked-left ?p))
    :effect (and (forall (?c - cell) (when (at ?p ?c) (not (at ?p ?c))))
                 (forall (?c ?d - cell) (when (and (at ?p ?c) (right ?d ?c)) (at ?p ?d)))))

  (:action move-down
    :parameters (?p - piece)
    :precondition (not (blocked-down ?p))
    :effect (and (forall (?c - cell) (when (at ?p ?c) (not (at ?p ?c))))
                 (forall (?c ?d - cell) (when (and (at ?p ?c) (below ?c ?d)) (at ?p ?d)))))

  (:action move-up
    :parameters (?p - piece)
    :precondition (not (blocked-up ?p))
    :effect (and (forall (?c - cell) (when (at ?p ?c) (not (at ?p ?c))))
                 (forall (?c ?d - cell) (when (and (at ?p ?c) (below ?d ?c)) (at ?p ?d))))))
