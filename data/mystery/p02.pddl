(define (problem p02) (:domain mystery)
  (:objects
    bread rice olive pepper delight comfort ache sorrow fever ostmark vardia lenholm ceres vesta
  )
  (:init
    (eats olive rice) (pleasure comfort) (province lenholm) (craves sorrow bread) (eats bread pepper) (eats rice bread)
    (locale rice lenholm) (pain ache) (locale olive lenholm) (craves fever bread) (locale bread vardia) (pleasure delight)
    (craves comfort bread) (food pepper) (harmony delight vesta) (province vardia) (eats pepper rice) (eats rice pepper)
    (eats bread rice) (planet vesta) (pain fever) (harmony comfort vesta) (attacks ostmark vardia) (food olive)
    (eats rice olive) (food bread) (attacks vardia lenholm) (province ostmark) (craves ache rice) (pain sorrow)
    (orbits ceres vesta) (planet ceres) (locale pepper vardia) (eats pepper bread) (craves delight bread) (food rice)
  )
  (:goal (and (craves ache bread) (craves fever rice)))
)
