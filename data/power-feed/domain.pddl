; Power supply restoration. Device ?d's side ?s is wired to line ?l when
; (wired ?d ?s ?l); a breaker's side ?s takes power from the supply when
; (supply ?b ?s). Power passes a closed device from one side to the other:
; (feeds ?b ?l) when breaker ?b's power reaches line ?l, (fed ?l) when some
; breaker's does. A breaker that feeds a faulty line trips open at the next
; wait; while one does, no device is switched.
(define (domain power-feed)
  (:requirements :typing :negative-preconditions :derived-predicates :conditional-effects)
  (:types device line side - object breaker switch - device)
  (:predicates (wired ?d - device ?s - side ?l - line) (supply ?b - breaker ?s - side) (across ?s ?t - side)
               (faulty ?l - line) (closed ?d - device)
               (feeds ?b - breaker ?l - line) (fed ?l - line) (tripping ?b - breaker) (unsafe))
  (:derived (feeds ?b - breaker ?l - line)
    (or (exists (?s ?t - side) (and (closed ?b) (supply ?b ?t) (across ?t ?s) (wired ?b ?s ?l)))
        (exists (?k - line ?d - switch ?s ?t - side)
          (and (feeds ?b ?k) (wired ?d ?t ?k) (closed ?d) (across ?t ?s) (wired ?d ?s ?l)))))
  (:derived (fed ?l - line)
    (exists (?b - breaker) (feeds ?b ?l)))
  (:derived (tripping ?b - breaker)
    (exists (?l - line) (and (feeds ?b ?l) (faulty ?l))))
  (:derived (unsafe)
    (exists (?b - breaker) (tripping ?b)))
  (:action close-breaker
    :parameters (?b - breaker)
    :precondition (and (not (closed ?b)) (not (unsafe)))
    :effect (closed ?b))
  (:action open-breaker
    :parameters (?b - breaker)
    :precondition (and (closed ?b) (not (unsafe)))
    :effect (not (closed ?b)))
  (:action close-switch
    :parameters (?d - switch)
    :precondition (and (not (closed ?d)) (not (unsafe)))
    :effect (closed ?d))
  (:action open-switch
    :parameters (?d - switch)
    :precondition (and (closed ?d) (not (unsafe)))
    :effect (not (closed ?d)))
  (:action wait
    :parameters ()
    :precondition (unsafe)
    :effect (forall (?b - breaker) (when (tripping ?b) (not (closed ?b)))))
)
