; Organic reactions on explicit atoms. Bonds (single, double, triple) are listed in
; both directions; a reagent such as H2, HBr, water or hydrogen peroxide is a
; small molecule of its own atoms. Each reaction names every atom it reads or
; rebonds, with types from a hierarchy of elements, so that a schema has up to
; nine parameters, while a problem holds few molecules and reaches few states.
(define (domain reactions)
  (:requirements :typing :equality :negative-preconditions)
  (:types light heavy - element
          hydrogen backbone hetero - light
          carbon - backbone
          oxygen nitrogen - hetero
          halogen metal - heavy
          chlorine bromine iodine - halogen
          sodium magnesium - metal)
  (:predicates (single ?x ?y - element) (double ?x ?y - element) (triple ?x ?y - element))
  (:action hydrogenate-alkene
    :parameters (?c1 ?c2 - carbon ?h1 ?h2 - hydrogen)
    :precondition (and (double ?c1 ?c2) (single ?h1 ?h2) (not (= ?c1 ?c2)) (not (= ?h1 ?h2)))
    :effect (and (not (double ?c1 ?c2)) (not (double ?c2 ?c1)) (single ?c1 ?c2) (single ?c2 ?c1)
                 (not (single ?h1 ?h2)) (not (single ?h2 ?h1))
                 (single ?c1 ?h1) (single ?h1 ?c1) (single ?c2 ?h2) (single ?h2 ?c2)))
  (:action hydrogenate-alkyne
    :parameters (?c1 ?c2 - carbon ?h1 ?h2 - hydrogen)
    :precondition (and (triple ?c1 ?c2) (single ?h1 ?h2) (not (= ?c1 ?c2)) (not (= ?h1 ?h2)))
    :effect (and (not (triple ?c1 ?c2)) (not (triple ?c2 ?c1)) (double ?c1 ?c2) (double ?c2 ?c1)
                 (not (single ?h1 ?h2)) (not (single ?h2 ?h1))
                 (single ?c1 ?h1) (single ?h1 ?c1) (single ?c2 ?h2) (single ?h2 ?c2)))
  (:action add-halogen
    :parameters (?c1 ?c2 - carbon ?x1 ?x2 - halogen ?r1 ?r2 - light)
    :precondition (and (double ?c1 ?c2) (single ?x1 ?x2) (single ?c1 ?r1) (single ?c2 ?r2)
                       (not (= ?c1 ?c2)) (not (= ?x1 ?x2)) (not (= ?r1 ?c2)) (not (= ?r2 ?c1)))
    :effect (and (not (double ?c1 ?c2)) (not (double ?c2 ?c1)) (single ?c1 ?c2) (single ?c2 ?c1)
                 (not (single ?x1 ?x2)) (not (single ?x2 ?x1))
                 (single ?c1 ?x1) (single ?x1 ?c1) (single ?c2 ?x2) (single ?x2 ?c2)))
  (:action add-hydrogen-halide
    :parameters (?c1 ?c2 - carbon ?h - hydrogen ?x - halogen ?r1 ?r2 - light)
    :precondition (and (double ?c1 ?c2) (single ?h ?x) (single ?c1 ?r1) (single ?c2 ?r2)
                       (not (= ?c1 ?c2)) (not (= ?r1 ?c2)) (not (= ?r2 ?c1)))
    :effect (and (not (double ?c1 ?c2)) (not (double ?c2 ?c1)) (single ?c1 ?c2) (single ?c2 ?c1)
                 (not (single ?h ?x)) (not (single ?x ?h))
                 (single ?c1 ?h) (single ?h ?c1) (single ?c2 ?x) (single ?x ?c2)))
  (:action hydrate-alkene
    :parameters (?c1 ?c2 - carbon ?o - oxygen ?h1 ?h2 - hydrogen ?r1 ?r2 - light)
    :precondition (and (double ?c1 ?c2) (single ?o ?h1) (single ?o ?h2) (single ?c1 ?r1) (single ?c2 ?r2)
                       (not (= ?c1 ?c2)) (not (= ?h1 ?h2)) (not (= ?r1 ?c2)) (not (= ?r2 ?c1)))
    :effect (and (not (double ?c1 ?c2)) (not (double ?c2 ?c1)) (single ?c1 ?c2) (single ?c2 ?c1)
                 (not (single ?o ?h2)) (not (single ?h2 ?o))
                 (single ?c2 ?o) (single ?o ?c2) (single ?c1 ?h2) (single ?h2 ?c1)))
  (:action oxidize-alcohol
    :parameters (?c - carbon ?o - oxygen ?h1 ?h2 - hydrogen ?r1 ?r2 - light ?p1 ?p2 - oxygen)
    :precondition (and (single ?c ?o) (single ?o ?h1) (single ?c ?h2) (single ?c ?r1) (single ?c ?r2) (single ?p1 ?p2)
                       (not (= ?p1 ?p2)) (not (= ?o ?p1)) (not (= ?o ?p2)) (not (= ?h1 ?h2)) (not (= ?r1 ?r2))
                       (not (= ?r1 ?h2)) (not (= ?r2 ?h2)) (not (= ?r1 ?o)) (not (= ?r2 ?o)))
    :effect (and (not (single ?c ?o)) (not (single ?o ?c)) (double ?c ?o) (double ?o ?c)
                 (not (single ?o ?h1)) (not (single ?h1 ?o)) (not (single ?c ?h2)) (not (single ?h2 ?c))
                 (not (single ?p1 ?p2)) (not (single ?p2 ?p1))
                 (single ?p1 ?h1) (single ?h1 ?p1) (single ?p2 ?h2) (single ?h2 ?p2)))
  (:action swap-halide-for-hydroxide
    :parameters (?c - carbon ?x - halogen ?o - oxygen ?h - hydrogen ?m - sodium)
    :precondition (and (single ?c ?x) (single ?o ?h) (single ?o ?m))
    :effect (and (not (single ?c ?x)) (not (single ?x ?c)) (not (single ?o ?m)) (not (single ?m ?o))
                 (single ?c ?o) (single ?o ?c) (single ?m ?x) (single ?x ?m)))
  (:action alkylate-amine
    :parameters (?n - nitrogen ?h - hydrogen ?c - carbon ?x - halogen ?r1 ?r2 - light)
    :precondition (and (single ?n ?h) (single ?c ?x) (single ?n ?r1) (single ?n ?r2)
                       (not (= ?r1 ?r2)) (not (= ?r1 ?h)) (not (= ?r2 ?h)))
    :effect (and (not (single ?n ?h)) (not (single ?h ?n)) (not (single ?c ?x)) (not (single ?x ?c))
                 (single ?n ?c) (single ?c ?n) (single ?h ?x) (single ?x ?h)))
  (:action make-grignard
    :parameters (?c - carbon ?x - halogen ?mg - magnesium)
    :precondition (and (single ?c ?x) (not (single ?mg ?x)) (not (single ?c ?mg)))
    :effect (and (not (single ?c ?x)) (not (single ?x ?c)) (single ?c ?mg) (single ?mg ?c) (single ?mg ?x) (single ?x ?mg)))
  (:action add-grignard-to-carbonyl
    :parameters (?c - carbon ?mg - magnesium ?x - halogen ?c2 - carbon ?o - oxygen ?r1 ?r2 - light)
    :precondition (and (single ?c ?mg) (single ?mg ?x) (double ?c2 ?o) (single ?c2 ?r1) (single ?c2 ?r2)
                       (not (= ?c ?c2)) (not (= ?r1 ?r2)))
    :effect (and (not (single ?c ?mg)) (not (single ?mg ?c)) (single ?c ?c2) (single ?c2 ?c)
                 (not (double ?c2 ?o)) (not (double ?o ?c2)) (single ?c2 ?o) (single ?o ?c2) (single ?o ?mg) (single ?mg ?o)))
  (:action esterify
    :parameters (?c1 - carbon ?o1 ?o2 - oxygen ?h1 - hydrogen ?c2 - carbon ?o3 - oxygen ?h3 - hydrogen ?r1 ?r2 - light)
    :precondition (and (double ?c1 ?o2) (single ?c1 ?o1) (single ?o1 ?h1) (single ?c1 ?r1) (single ?c2 ?o3)
                       (single ?o3 ?h3) (single ?c2 ?r2)
                       (not (= ?o1 ?o2)) (not (= ?o1 ?o3)) (not (= ?c1 ?c2)) (not (= ?r1 ?o1)) (not (= ?r2 ?o3)))
    :effect (and (not (single ?c1 ?o1)) (not (single ?o1 ?c1)) (not (single ?o3 ?h3)) (not (single ?h3 ?o3))
                 (single ?c1 ?o3) (single ?o3 ?c1) (single ?o1 ?h3) (single ?h3 ?o1)))
)
