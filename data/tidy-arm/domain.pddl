; A robot tidies items onto their places. The base drives (four directions,
; pushing a hitched cart the same way) while not braced; braced, the hand moves
; within reach of the base: (hand-at ?r ?dx ?dy) is its offset from the base,
; (add-x ?x ?d ?z): z = x + d. The hand picks an item from a cell next to it and
; sets it on a table next to it, or takes it from and puts it into a cart under
; it. (base-blocked ?x ?y): no base may enter; (hand-blocked ?x ?y): no hand may.
(define (domain tidy-arm)
  (:requirements :typing :negative-preconditions)
  (:types robot cart item xc yc xoff yoff)
  (:predicates (east ?a ?b - xc) (south ?a ?b - yc) (east-off ?a ?b - xoff) (south-off ?a ?b - yoff)
               (add-x ?x - xc ?d - xoff ?z - xc) (add-y ?y - yc ?d - yoff ?z - yc) (centre-x ?d - xoff)
               (centre-y ?d - yoff) (table ?x - xc ?y - yc) (place-of ?o - item ?x - xc ?y - yc)
               (braced ?r - robot) (base-at ?r - robot ?x - xc ?y - yc) (base-blocked ?x - xc ?y - yc)
               (hand-at ?r - robot ?dx - xoff ?dy - yoff) (hand-blocked ?x - xc ?y - yc) (hand-empty ?r - robot)
               (holding ?r - robot ?o - item) (item-at ?o - item ?x - xc ?y - yc) (tidy ?o - item)
               (hitched ?r - robot ?c - cart) (unhitched ?r - robot) (loose ?c - cart) (cart-at ?c - cart ?x - xc ?y - yc)
               (in-cart ?o - item ?c - cart))
  (:action brace
    :parameters (?r - robot)
    :precondition (and (not (braced ?r)) (unhitched ?r))
    :effect (braced ?r))
  (:action unbrace
    :parameters (?r - robot ?x - xc ?y - yc ?dx - xoff ?dy - yoff)
    :precondition (and (braced ?r) (base-at ?r ?x ?y) (hand-at ?r ?dx ?dy) (centre-x ?dx) (centre-y ?dy))
    :effect (and (not (braced ?r)) (not (hand-blocked ?x ?y))))
  (:action drive-east
    :parameters (?r - robot ?x ?x2 - xc ?y - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (base-at ?r ?x ?y) (east ?x ?x2) (not (base-blocked ?x2 ?y)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x2 ?y) (not (base-blocked ?x ?y)) (base-blocked ?x2 ?y)))
  (:action drive-west
    :parameters (?r - robot ?x ?x2 - xc ?y - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (base-at ?r ?x ?y) (east ?x2 ?x) (not (base-blocked ?x2 ?y)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x2 ?y) (not (base-blocked ?x ?y)) (base-blocked ?x2 ?y)))
  (:action drive-south
    :parameters (?r - robot ?x - xc ?y ?y2 - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (base-at ?r ?x ?y) (south ?y ?y2) (not (base-blocked ?x ?y2)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x ?y2) (not (base-blocked ?x ?y)) (base-blocked ?x ?y2)))
  (:action drive-north
    :parameters (?r - robot ?x - xc ?y ?y2 - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (base-at ?r ?x ?y) (south ?y2 ?y) (not (base-blocked ?x ?y2)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x ?y2) (not (base-blocked ?x ?y)) (base-blocked ?x ?y2)))
  (:action push-east
    :parameters (?r - robot ?c - cart ?x ?x2 - xc ?y - yc ?cx ?cx2 - xc ?cy - yc)
    :precondition (and (hitched ?r ?c) (base-at ?r ?x ?y) (cart-at ?c ?cx ?cy) (east ?x ?x2) (east ?cx ?cx2)
                       (not (base-blocked ?x2 ?y)) (not (base-blocked ?cx2 ?cy)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x2 ?y) (not (cart-at ?c ?cx ?cy)) (cart-at ?c ?cx2 ?cy)
                 (not (base-blocked ?x ?y)) (not (base-blocked ?cx ?cy)) (base-blocked ?x2 ?y) (base-blocked ?cx2 ?cy)))
  (:action push-west
    :parameters (?r - robot ?c - cart ?x ?x2 - xc ?y - yc ?cx ?cx2 - xc ?cy - yc)
    :precondition (and (hitched ?r ?c) (base-at ?r ?x ?y) (cart-at ?c ?cx ?cy) (east ?x2 ?x) (east ?cx2 ?cx)
                       (not (base-blocked ?x2 ?y)) (not (base-blocked ?cx2 ?cy)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x2 ?y) (not (cart-at ?c ?cx ?cy)) (cart-at ?c ?cx2 ?cy)
                 (not (base-blocked ?x ?y)) (not (base-blocked ?cx ?cy)) (base-blocked ?x2 ?y) (base-blocked ?cx2 ?cy)))
  (:action push-south
    :parameters (?r - robot ?c - cart ?x - xc ?y ?y2 - yc ?cx - xc ?cy ?cy2 - yc)
    :precondition (and (hitched ?r ?c) (base-at ?r ?x ?y) (cart-at ?c ?cx ?cy) (south ?y ?y2) (south ?cy ?cy2)
                       (not (base-blocked ?x ?y2)) (not (base-blocked ?cx ?cy2)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x ?y2) (not (cart-at ?c ?cx ?cy)) (cart-at ?c ?cx ?cy2)
                 (not (base-blocked ?x ?y)) (not (base-blocked ?cx ?cy)) (base-blocked ?x ?y2) (base-blocked ?cx ?cy2)))
  (:action push-north
    :parameters (?r - robot ?c - cart ?x - xc ?y ?y2 - yc ?cx - xc ?cy ?cy2 - yc)
    :precondition (and (hitched ?r ?c) (base-at ?r ?x ?y) (cart-at ?c ?cx ?cy) (south ?y2 ?y) (south ?cy2 ?cy)
                       (not (base-blocked ?x ?y2)) (not (base-blocked ?cx ?cy2)))
    :effect (and (not (base-at ?r ?x ?y)) (base-at ?r ?x ?y2) (not (cart-at ?c ?cx ?cy)) (cart-at ?c ?cx ?cy2)
                 (not (base-blocked ?x ?y)) (not (base-blocked ?cx ?cy)) (base-blocked ?x ?y2) (base-blocked ?cx ?cy2)))
  (:action hitch-east
    :parameters (?r - robot ?c - cart ?x ?cx - xc ?y - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (loose ?c) (base-at ?r ?x ?y) (cart-at ?c ?cx ?y) (east ?x ?cx))
    :effect (and (hitched ?r ?c) (not (unhitched ?r)) (not (loose ?c))))
  (:action hitch-west
    :parameters (?r - robot ?c - cart ?x ?cx - xc ?y - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (loose ?c) (base-at ?r ?x ?y) (cart-at ?c ?cx ?y) (east ?cx ?x))
    :effect (and (hitched ?r ?c) (not (unhitched ?r)) (not (loose ?c))))
  (:action hitch-south
    :parameters (?r - robot ?c - cart ?x - xc ?y ?cy - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (loose ?c) (base-at ?r ?x ?y) (cart-at ?c ?x ?cy) (south ?y ?cy))
    :effect (and (hitched ?r ?c) (not (unhitched ?r)) (not (loose ?c))))
  (:action hitch-north
    :parameters (?r - robot ?c - cart ?x - xc ?y ?cy - yc)
    :precondition (and (not (braced ?r)) (unhitched ?r) (loose ?c) (base-at ?r ?x ?y) (cart-at ?c ?x ?cy) (south ?cy ?y))
    :effect (and (hitched ?r ?c) (not (unhitched ?r)) (not (loose ?c))))
  (:action unhitch
    :parameters (?r - robot ?c - cart)
    :precondition (hitched ?r ?c)
    :effect (and (not (hitched ?r ?c)) (unhitched ?r) (loose ?c)))
  (:action reach-east
    :parameters (?r - robot ?bx - xc ?by - yc ?d ?d2 - xoff ?hx ?hx2 - xc ?dy - yoff ?hy - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?d ?dy) (east-off ?d ?d2) (add-x ?bx ?d ?hx)
                       (add-x ?bx ?d2 ?hx2) (add-y ?by ?dy ?hy) (not (hand-blocked ?hx2 ?hy)))
    :effect (and (not (hand-at ?r ?d ?dy)) (hand-at ?r ?d2 ?dy) (not (hand-blocked ?hx ?hy)) (hand-blocked ?hx2 ?hy)))
  (:action reach-west
    :parameters (?r - robot ?bx - xc ?by - yc ?d ?d2 - xoff ?hx ?hx2 - xc ?dy - yoff ?hy - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?d ?dy) (east-off ?d2 ?d) (add-x ?bx ?d ?hx)
                       (add-x ?bx ?d2 ?hx2) (add-y ?by ?dy ?hy) (not (hand-blocked ?hx2 ?hy)))
    :effect (and (not (hand-at ?r ?d ?dy)) (hand-at ?r ?d2 ?dy) (not (hand-blocked ?hx ?hy)) (hand-blocked ?hx2 ?hy)))
  (:action reach-south
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?hx - xc ?d ?d2 - yoff ?hy ?hy2 - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?d) (south-off ?d ?d2) (add-x ?bx ?dx ?hx)
                       (add-y ?by ?d ?hy) (add-y ?by ?d2 ?hy2) (not (hand-blocked ?hx ?hy2)))
    :effect (and (not (hand-at ?r ?dx ?d)) (hand-at ?r ?dx ?d2) (not (hand-blocked ?hx ?hy)) (hand-blocked ?hx ?hy2)))
  (:action reach-north
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?hx - xc ?d ?d2 - yoff ?hy ?hy2 - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?d) (south-off ?d2 ?d) (add-x ?bx ?dx ?hx)
                       (add-y ?by ?d ?hy) (add-y ?by ?d2 ?hy2) (not (hand-blocked ?hx ?hy2)))
    :effect (and (not (hand-at ?r ?dx ?d)) (hand-at ?r ?dx ?d2) (not (hand-blocked ?hx ?hy)) (hand-blocked ?hx ?hy2)))
  (:action pick-east
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?ox - xc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (hand-empty ?r) (east ?hx ?ox) (item-at ?o ?ox ?hy) (not (tidy ?o)))
    :effect (and (not (item-at ?o ?ox ?hy)) (not (hand-blocked ?ox ?hy)) (not (hand-empty ?r)) (holding ?r ?o)))
  (:action pick-west
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?ox - xc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (hand-empty ?r) (east ?ox ?hx) (item-at ?o ?ox ?hy) (not (tidy ?o)))
    :effect (and (not (item-at ?o ?ox ?hy)) (not (hand-blocked ?ox ?hy)) (not (hand-empty ?r)) (holding ?r ?o)))
  (:action pick-south
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?oy - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (hand-empty ?r) (south ?hy ?oy) (item-at ?o ?hx ?oy) (not (tidy ?o)))
    :effect (and (not (item-at ?o ?hx ?oy)) (not (hand-blocked ?hx ?oy)) (not (hand-empty ?r)) (holding ?r ?o)))
  (:action pick-north
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?oy - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (hand-empty ?r) (south ?oy ?hy) (item-at ?o ?hx ?oy) (not (tidy ?o)))
    :effect (and (not (item-at ?o ?hx ?oy)) (not (hand-blocked ?hx ?oy)) (not (hand-empty ?r)) (holding ?r ?o)))
  (:action set-east
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?ox - xc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (holding ?r ?o) (east ?hx ?ox) (table ?ox ?hy) (not (hand-blocked ?ox ?hy)))
    :effect (and (not (holding ?r ?o)) (hand-empty ?r) (item-at ?o ?ox ?hy) (hand-blocked ?ox ?hy)))
  (:action set-west
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?ox - xc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (holding ?r ?o) (east ?ox ?hx) (table ?ox ?hy) (not (hand-blocked ?ox ?hy)))
    :effect (and (not (holding ?r ?o)) (hand-empty ?r) (item-at ?o ?ox ?hy) (hand-blocked ?ox ?hy)))
  (:action set-south
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?oy - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (holding ?r ?o) (south ?hy ?oy) (table ?hx ?oy) (not (hand-blocked ?hx ?oy)))
    :effect (and (not (holding ?r ?o)) (hand-empty ?r) (item-at ?o ?hx ?oy) (hand-blocked ?hx ?oy)))
  (:action set-north
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?hx - xc ?hy - yc ?o - item ?oy - yc)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (holding ?r ?o) (south ?oy ?hy) (table ?hx ?oy) (not (hand-blocked ?hx ?oy)))
    :effect (and (not (holding ?r ?o)) (hand-empty ?r) (item-at ?o ?hx ?oy) (hand-blocked ?hx ?oy)))
  (:action take-from-cart
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?c - cart ?hx - xc ?hy - yc ?o - item)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (hand-empty ?r) (cart-at ?c ?hx ?hy) (in-cart ?o ?c))
    :effect (and (not (in-cart ?o ?c)) (not (hand-empty ?r)) (holding ?r ?o)))
  (:action put-in-cart
    :parameters (?r - robot ?bx - xc ?by - yc ?dx - xoff ?dy - yoff ?c - cart ?hx - xc ?hy - yc ?o - item)
    :precondition (and (braced ?r) (base-at ?r ?bx ?by) (hand-at ?r ?dx ?dy) (add-x ?bx ?dx ?hx) (add-y ?by ?dy ?hy)
                       (holding ?r ?o) (cart-at ?c ?hx ?hy))
    :effect (and (not (holding ?r ?o)) (hand-empty ?r) (in-cart ?o ?c)))
  (:action mark-tidy
    :parameters (?o - item ?x - xc ?y - yc)
    :precondition (and (not (tidy ?o)) (item-at ?o ?x ?y) (place-of ?o ?x ?y))
    :effect (tidy ?o))
)
