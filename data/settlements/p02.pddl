(define (problem p02) (:domain settlements)
  (:objects
    town0 - place
    timber3 - timber-scale
    ore3 - ore-scale
    stone3 - stone-scale
    wood3 - wood-scale
    coal3 - coal-scale
    iron3 - iron-scale
    room1 room2 room3 - room-scale
    house0 house1 house2 house3 - house-scale
  )
  (:init
    (passes timber0 one timber1) (passes timber0 two timber1) (passes timber0 two timber2) (less timber1 one timber0) (passes timber1 one timber2) (passes timber1 two timber2)
    (passes timber1 two timber3) (less timber2 one timber1) (passes timber2 one timber3) (less timber2 two timber0) (passes timber2 two timber3) (less timber3 one timber2)
    (less timber3 two timber1) (passes ore0 one ore1) (passes ore0 two ore1) (passes ore0 two ore2) (less ore1 one ore0) (passes ore1 one ore2)
    (passes ore1 two ore2) (passes ore1 two ore3) (less ore2 one ore1) (passes ore2 one ore3) (less ore2 two ore0) (passes ore2 two ore3)
    (less ore3 one ore2) (less ore3 two ore1) (passes stone0 one stone1) (passes stone0 two stone1) (passes stone0 two stone2) (less stone1 one stone0)
    (passes stone1 one stone2) (passes stone1 two stone2) (passes stone1 two stone3) (less stone2 one stone1) (passes stone2 one stone3) (less stone2 two stone0)
    (passes stone2 two stone3) (less stone3 one stone2) (less stone3 two stone1) (passes wood0 one wood1) (passes wood0 two wood1) (passes wood0 two wood2)
    (less wood1 one wood0) (passes wood1 one wood2) (passes wood1 two wood2) (passes wood1 two wood3) (less wood2 one wood1) (passes wood2 one wood3)
    (less wood2 two wood0) (passes wood2 two wood3) (less wood3 one wood2) (less wood3 two wood1) (passes coal0 one coal1) (passes coal0 two coal1)
    (passes coal0 two coal2) (less coal1 one coal0) (passes coal1 one coal2) (passes coal1 two coal2) (passes coal1 two coal3) (less coal2 one coal1)
    (passes coal2 one coal3) (less coal2 two coal0) (passes coal2 two coal3) (less coal3 one coal2) (less coal3 two coal1) (passes iron0 one iron1)
    (passes iron0 two iron1) (passes iron0 two iron2) (less iron1 one iron0) (passes iron1 one iron2) (passes iron1 two iron2) (passes iron1 two iron3)
    (less iron2 one iron1) (passes iron2 one iron3) (less iron2 two iron0) (passes iron2 two iron3) (less iron3 one iron2) (less iron3 two iron1)
    (passes room0 one room1) (passes room0 two room1) (passes room0 two room2) (less room1 one room0) (passes room1 one room2) (passes room1 two room2)
    (passes room1 two room3) (less room2 one room1) (passes room2 one room3) (less room2 two room0) (passes room2 two room3) (less room3 one room2)
    (less room3 two room1) (passes house0 one house1) (passes house0 two house1) (passes house0 two house2) (less house1 one house0) (passes house1 one house2)
    (passes house1 two house2) (passes house1 two house3) (less house2 one house1) (passes house2 one house3) (less house2 two house0) (passes house2 two house3)
    (less house3 one house2) (less house3 two house1) (forest town0) (quarry town0) (amount town0 timber timber0) (amount town0 ore ore0)
    (amount town0 stone stone0) (amount town0 wood wood0) (amount town0 coal coal0) (amount town0 iron iron0) (houses town0 house0) (= (total-cost) 0)
  )
  (:goal (and (houses town0 house2)))
  (:metric minimize (total-cost))
)
