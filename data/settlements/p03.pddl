(define (problem p03) (:domain settlements)
  (:objects
    town0 town1 - place
    cart0 - vehicle
    room1 - room-scale
    house0 house1 - house-scale
  )
  (:init
    (passes timber0 one timber1) (passes timber0 two timber1) (less timber1 one timber0) (passes ore0 one ore1) (passes ore0 two ore1) (less ore1 one ore0)
    (passes stone0 one stone1) (passes stone0 two stone1) (less stone1 one stone0) (passes wood0 one wood1) (passes wood0 two wood1) (less wood1 one wood0)
    (passes coal0 one coal1) (passes coal0 two coal1) (less coal1 one coal0) (passes iron0 one iron1) (passes iron0 two iron1) (less iron1 one iron0)
    (passes room0 one room1) (passes room0 two room1) (less room1 one room0) (passes house0 one house1) (passes house0 two house1) (less house1 one house0)
    (road town0 town1) (road town1 town0) (coast town0) (forest town0) (quarry town1) (amount town0 timber timber0)
    (amount town0 ore ore0) (amount town0 stone stone0) (amount town0 wood wood0) (amount town0 coal coal0) (amount town0 iron iron0) (houses town0 house0)
    (amount town1 timber timber0) (amount town1 ore ore0) (amount town1 stone stone0) (amount town1 wood wood0) (amount town1 coal coal0) (amount town1 iron iron0)
    (houses town1 house0) (cart cart0) (capacity cart0 room1) (at cart0 town0) (room cart0 room1) (amount cart0 timber timber0)
    (amount cart0 ore ore0) (amount cart0 stone stone0) (amount cart0 wood wood0) (amount cart0 coal coal0) (amount cart0 iron iron0) (= (total-cost) 0)
  )
  (:goal (and (houses town1 house1) (houses town0 house1)))
  (:metric minimize (total-cost))
)
