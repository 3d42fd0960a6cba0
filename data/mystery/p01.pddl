(define (problem p01) (:domain mystery)
  (:objects
    bread rice olive pepper delight comfort ache sorrow fever ostmark vardia lenholm ceres vesta
  )
  (:init
    (eats bread olive) (food bread) (pleasure comfort) (eats olive bread) (pain sorrow) (food olive)
    (eats rice pepper) (province ostmark) (craves fever bread) (craves comfort rice) (craves ache pepper) (locale pepper lenholm)
    (craves delight pepper) (orbits ceres vesta) (province vardia) (pain fever) (pain ache) (attacks vardia lenholm)
    (craves sorrow bread) (food rice) (food pepper) (province lenholm) (pleasure delight) (attacks ostmark vardia)
    (eats rice bread) (harmony delight vesta) (locale bread vardia) (planet ceres) (planet vesta) (locale olive lenholm)
    (eats pepper rice) (locale rice vardia) (harmony comfort vesta) (eats bread rice)
  )
  (:goal (and (craves ache rice) (craves fever rice)))
)
