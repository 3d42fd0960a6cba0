; Aligning a trace of 134 events with a process net of 127 places and 143 transitions
; (100 of them labelled), every move a schema without parameters over constants.
(define (domain petri-net-alignment)
  (:requirements :typing :equality :action-costs)
  (:types place event)
  (:constants
    pl545 pl276 pl455 pl605 pl168 pl141 pl539 pl529 pl407 pl496 pl574 pl117 - place
    pl466 pl140 pl478 pl275 pl513 pl205 pl577 pl132 pl541 pl202 pl323 pl457 - place
    pl487 pl213 pl348 pl261 pl155 pl502 pl121 pl309 pl139 pl532 pl586 pl461 - place
    pl182 pl300 pl354 pl342 pl458 pl134 pl375 pl536 pl316 pl206 pl432 pl350 - place
    pl255 pl111 pl337 pl334 pl583 pl453 pl305 pl324 pl192 pl333 pl119 pl468 - place
    pl231 pl287 pl534 pl289 pl329 pl371 pl285 pl405 pl553 pl214 pl101 pl511 - place
    pl207 pl232 pl500 pl544 pl173 pl335 pl373 pl199 pl181 pl535 pl558 pl187 - place
    pl399 pl306 pl357 pl186 pl425 pl114 pl171 pl156 pl411 pl520 pl326 pl351 - place
    pl194 pl130 pl525 pl522 pl543 pl262 pl308 pl116 pl460 pl465 pl126 pl222 - place
    pl508 pl120 pl303 pl352 pl113 pl212 pl223 pl148 pl299 pl568 pl197 pl184 - place
    pl270 pl418 pl159 pl277 pl163 pl404 pl501 - place
    ev1 ev2 ev3 ev4 ev5 ev6 ev7 ev8 ev9 ev10 ev11 ev12 - event
    ev13 ev14 ev15 ev16 ev17 ev18 ev19 ev20 ev21 ev22 ev23 ev24 - event
    ev25 ev26 ev27 ev28 ev29 ev30 ev31 ev32 ev33 ev34 ev35 ev36 - event
    ev37 ev38 ev39 ev40 ev41 ev42 ev43 ev44 ev45 ev46 ev47 ev48 - event
    ev49 ev50 ev51 ev52 ev53 ev54 ev55 ev56 ev57 ev58 ev59 ev60 - event
    ev61 ev62 ev63 ev64 ev65 ev66 ev67 ev68 ev69 ev70 ev71 ev72 - event
    ev73 ev74 ev75 ev76 ev77 ev78 ev79 ev80 ev81 ev82 ev83 ev84 - event
    ev85 ev86 ev87 ev88 ev89 ev90 ev91 ev92 ev93 ev94 ev95 ev96 - event
    ev97 ev98 ev99 ev100 ev101 ev102 ev103 ev104 ev105 ev106 ev107 ev108 - event
    ev109 ev110 ev111 ev112 ev113 ev114 ev115 ev116 ev117 ev118 ev119 ev120 - event
    ev121 ev122 ev123 ev124 ev125 ev126 ev127 ev128 ev129 ev130 ev131 ev132 - event
    ev133 ev134 evend - event
  )
  (:predicates (token ?p - place) (tracepointer ?e - event) (allowed))
  (:functions (total-cost) - number)
  (:action movesync-step-24-ev37
    :parameters ()
    :precondition (and (token pl536) (tracepointer ev37))
    :effect (and (not (token pl536)) (not (tracepointer ev37)) (allowed) (token pl350) (tracepointer ev38)))
  (:action moveinthemodel-step-24
    :parameters ()
    :precondition (token pl536)
    :effect (and (not (allowed)) (not (token pl536)) (token pl350) (increase (total-cost) 1)))
  (:action movesync-step-98-ev133
    :parameters ()
    :precondition (and (token pl277) (tracepointer ev133))
    :effect (and (not (token pl277)) (not (tracepointer ev133)) (allowed) (token pl404) (tracepointer ev134)))
  (:action moveinthemodel-step-98
    :parameters ()
    :precondition (token pl277)
    :effect (and (not (allowed)) (not (token pl277)) (token pl404) (increase (total-cost) 1)))
  (:action movesync-step-7-ev8
    :parameters ()
    :precondition (and (token pl541) (tracepointer ev8))
    :effect (and (not (token pl541)) (not (tracepointer ev8)) (allowed) (token pl132) (tracepointer ev9)))
  (:action movesync-step-7-ev12
    :parameters ()
    :precondition (and (token pl541) (tracepointer ev12))
    :effect (and (not (token pl541)) (not (tracepointer ev12)) (allowed) (token pl132) (tracepointer ev13)))
  (:action movesync-step-7-ev15
    :parameters ()
    :precondition (and (token pl541) (tracepointer ev15))
    :effect (and (not (token pl541)) (not (tracepointer ev15)) (allowed) (token pl132) (tracepointer ev16)))
  (:action movesync-step-7-ev19
    :parameters ()
    :precondition (and (token pl541) (tracepointer ev19))
    :effect (and (not (token pl541)) (not (tracepointer ev19)) (allowed) (token pl132) (tracepointer ev20)))
  (:action movesync-step-7-ev23
    :parameters ()
    :precondition (and (token pl541) (tracepointer ev23))
    :effect (and (not (token pl541)) (not (tracepointer ev23)) (allowed) (token pl132) (tracepointer ev24)))
  (:action movesync-step-7-ev25
    :parameters ()
    :precondition (and (token pl541) (tracepointer ev25))
    :effect (and (not (token pl541)) (not (tracepointer ev25)) (allowed) (token pl132) (tracepointer ev26)))
  (:action movesync-step-7-ev29
    :parameters ()
    :precondition (and (token pl541) (tracepointer ev29))
    :effect (and (not (token pl541)) (not (tracepointer ev29)) (allowed) (token pl132) (tracepointer ev30)))
  (:action moveinthemodel-step-7
    :parameters ()
    :precondition (token pl541)
    :effect (and (not (allowed)) (not (token pl541)) (token pl132) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-0
    :parameters ()
    :precondition (token pl300)
    :effect (and (not (allowed)) (not (token pl300)) (token pl111) (token pl337) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-1
    :parameters ()
    :precondition (token pl159)
    :effect (and (not (allowed)) (not (token pl159)) (token pl270) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-2
    :parameters ()
    :precondition (token pl168)
    :effect (and (not (allowed)) (not (token pl168)) (token pl232) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-3
    :parameters ()
    :precondition (token pl171)
    :effect (and (not (allowed)) (not (token pl171)) (token pl114) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-4
    :parameters ()
    :precondition (token pl262)
    :effect (and (not (allowed)) (not (token pl262)) (token pl407) (increase (total-cost) 0)))
  (:action moveinthemodel-step-81
    :parameters ()
    :precondition (token pl308)
    :effect (and (not (allowed)) (not (token pl308)) (token pl496) (increase (total-cost) 1)))
  (:action movesync-step-31-ev4
    :parameters ()
    :precondition (and (token pl468) (tracepointer ev4))
    :effect (and (not (token pl468)) (not (tracepointer ev4)) (allowed) (token pl534) (tracepointer ev5)))
  (:action moveinthemodel-step-31
    :parameters ()
    :precondition (token pl468)
    :effect (and (not (allowed)) (not (token pl468)) (token pl534) (increase (total-cost) 1)))
  (:action movesync-step-62-ev93
    :parameters ()
    :precondition (and (token pl156) (tracepointer ev93))
    :effect (and (not (token pl156)) (not (tracepointer ev93)) (allowed) (token pl411) (tracepointer ev94)))
  (:action movesync-step-62-ev107
    :parameters ()
    :precondition (and (token pl156) (tracepointer ev107))
    :effect (and (not (token pl156)) (not (tracepointer ev107)) (allowed) (token pl411) (tracepointer ev108)))
  (:action movesync-step-62-ev112
    :parameters ()
    :precondition (and (token pl156) (tracepointer ev112))
    :effect (and (not (token pl156)) (not (tracepointer ev112)) (allowed) (token pl411) (tracepointer ev113)))
  (:action moveinthemodel-step-62
    :parameters ()
    :precondition (token pl156)
    :effect (and (not (allowed)) (not (token pl156)) (token pl411) (increase (total-cost) 1)))
  (:action movesync-step-23-ev102
    :parameters ()
    :precondition (and (token pl375) (tracepointer ev102))
    :effect (and (not (token pl375)) (not (tracepointer ev102)) (allowed) (token pl432) (tracepointer ev103)))
  (:action moveinthemodel-step-23
    :parameters ()
    :precondition (token pl375)
    :effect (and (not (allowed)) (not (token pl375)) (token pl432) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-5
    :parameters ()
    :precondition (and (token pl586) (token pl461))
    :effect (and (not (allowed)) (not (token pl586)) (not (token pl461)) (token pl155) (increase (total-cost) 0)))
  (:action movesync-step-27-ev42
    :parameters ()
    :precondition (and (token pl453) (tracepointer ev42))
    :effect (and (not (token pl453)) (not (tracepointer ev42)) (allowed) (token pl305) (tracepointer ev43)))
  (:action moveinthemodel-step-27
    :parameters ()
    :precondition (token pl453)
    :effect (and (not (allowed)) (not (token pl453)) (token pl305) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-6
    :parameters ()
    :precondition (token pl140)
    :effect (and (not (allowed)) (not (token pl140)) (token pl577) (increase (total-cost) 0)))
  (:action movesync-step-22-ev35
    :parameters ()
    :precondition (and (token pl134) (tracepointer ev35))
    :effect (and (not (token pl134)) (not (tracepointer ev35)) (allowed) (token pl206) (tracepointer ev36)))
  (:action moveinthemodel-step-22
    :parameters ()
    :precondition (token pl134)
    :effect (and (not (allowed)) (not (token pl134)) (token pl206) (increase (total-cost) 1)))
  (:action movesync-step-11-ev31
    :parameters ()
    :precondition (and (token pl323) (tracepointer ev31))
    :effect (and (not (token pl323)) (not (tracepointer ev31)) (allowed) (token pl348) (tracepointer ev32)))
  (:action movesync-step-11-ev132
    :parameters ()
    :precondition (and (token pl323) (tracepointer ev132))
    :effect (and (not (token pl323)) (not (tracepointer ev132)) (allowed) (token pl348) (tracepointer ev133)))
  (:action moveinthemodel-step-11
    :parameters ()
    :precondition (token pl323)
    :effect (and (not (allowed)) (not (token pl323)) (token pl348) (increase (total-cost) 1)))
  (:action moveinthemodel-step-12
    :parameters ()
    :precondition (token pl323)
    :effect (and (not (allowed)) (not (token pl323)) (token pl121) (increase (total-cost) 1)))
  (:action movesync-step-68-ev116
    :parameters ()
    :precondition (and (token pl326) (tracepointer ev116))
    :effect (and (not (token pl326)) (not (tracepointer ev116)) (allowed) (token pl351) (tracepointer ev117)))
  (:action moveinthemodel-step-68
    :parameters ()
    :precondition (token pl326)
    :effect (and (not (allowed)) (not (token pl326)) (token pl351) (increase (total-cost) 1)))
  (:action movesync-step-36-ev45
    :parameters ()
    :precondition (and (token pl553) (tracepointer ev45))
    :effect (and (not (token pl553)) (not (tracepointer ev45)) (allowed) (token pl214) (tracepointer ev46)))
  (:action movesync-step-36-ev131
    :parameters ()
    :precondition (and (token pl553) (tracepointer ev131))
    :effect (and (not (token pl553)) (not (tracepointer ev131)) (allowed) (token pl214) (tracepointer ev132)))
  (:action moveinthemodel-step-36
    :parameters ()
    :precondition (token pl553)
    :effect (and (not (allowed)) (not (token pl553)) (token pl214) (increase (total-cost) 1)))
  (:action movesync-step-6-ev11
    :parameters ()
    :precondition (and (token pl577) (tracepointer ev11))
    :effect (and (not (token pl577)) (not (tracepointer ev11)) (allowed) (token pl541) (tracepointer ev12)))
  (:action movesync-step-6-ev14
    :parameters ()
    :precondition (and (token pl577) (tracepointer ev14))
    :effect (and (not (token pl577)) (not (tracepointer ev14)) (allowed) (token pl541) (tracepointer ev15)))
  (:action movesync-step-6-ev17
    :parameters ()
    :precondition (and (token pl577) (tracepointer ev17))
    :effect (and (not (token pl577)) (not (tracepointer ev17)) (allowed) (token pl541) (tracepointer ev18)))
  (:action movesync-step-6-ev22
    :parameters ()
    :precondition (and (token pl577) (tracepointer ev22))
    :effect (and (not (token pl577)) (not (tracepointer ev22)) (allowed) (token pl541) (tracepointer ev23)))
  (:action movesync-step-6-ev24
    :parameters ()
    :precondition (and (token pl577) (tracepointer ev24))
    :effect (and (not (token pl577)) (not (tracepointer ev24)) (allowed) (token pl541) (tracepointer ev25)))
  (:action moveinthemodel-step-6
    :parameters ()
    :precondition (token pl577)
    :effect (and (not (allowed)) (not (token pl577)) (token pl541) (increase (total-cost) 1)))
  (:action movesync-step-21-ev36
    :parameters ()
    :precondition (and (token pl255) (tracepointer ev36))
    :effect (and (not (token pl255)) (not (tracepointer ev36)) (allowed) (token pl316) (tracepointer ev37)))
  (:action moveinthemodel-step-21
    :parameters ()
    :precondition (token pl255)
    :effect (and (not (allowed)) (not (token pl255)) (token pl316) (increase (total-cost) 1)))
  (:action moveinthemodel-step-80
    :parameters ()
    :precondition (token pl407)
    :effect (and (not (allowed)) (not (token pl407)) (token pl308) (increase (total-cost) 1)))
  (:action movesync-step-45-ev64
    :parameters ()
    :precondition (and (token pl181) (tracepointer ev64))
    :effect (and (not (token pl181)) (not (tracepointer ev64)) (allowed) (token pl535) (tracepointer ev65)))
  (:action movesync-step-45-ev67
    :parameters ()
    :precondition (and (token pl181) (tracepointer ev67))
    :effect (and (not (token pl181)) (not (tracepointer ev67)) (allowed) (token pl535) (tracepointer ev68)))
  (:action movesync-step-45-ev70
    :parameters ()
    :precondition (and (token pl181) (tracepointer ev70))
    :effect (and (not (token pl181)) (not (tracepointer ev70)) (allowed) (token pl535) (tracepointer ev71)))
  (:action movesync-step-45-ev72
    :parameters ()
    :precondition (and (token pl181) (tracepointer ev72))
    :effect (and (not (token pl181)) (not (tracepointer ev72)) (allowed) (token pl535) (tracepointer ev73)))
  (:action moveinthemodel-step-45
    :parameters ()
    :precondition (token pl181)
    :effect (and (not (allowed)) (not (token pl181)) (token pl535) (increase (total-cost) 1)))
  (:action moveinthemodel-step-13
    :parameters ()
    :precondition (token pl121)
    :effect (and (not (allowed)) (not (token pl121)) (token pl502) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-7
    :parameters ()
    :precondition (and (token pl213) (token pl348) (token pl261) (token pl155))
    :effect (and (not (allowed)) (not (token pl213)) (not (token pl348)) (not (token pl261)) (not (token pl155)) (token pl455) (increase (total-cost) 0)))
  (:action movesync-step-38-ev46
    :parameters ()
    :precondition (and (token pl101) (tracepointer ev46))
    :effect (and (not (token pl101)) (not (tracepointer ev46)) (allowed) (token pl192) (tracepointer ev47)))
  (:action moveinthemodel-step-38
    :parameters ()
    :precondition (token pl101)
    :effect (and (not (allowed)) (not (token pl101)) (token pl192) (increase (total-cost) 1)))
  (:action movesync-step-54-ev27
    :parameters ()
    :precondition (and (token pl141) (tracepointer ev27))
    :effect (and (not (token pl141)) (not (tracepointer ev27)) (allowed) (token pl187) (tracepointer ev28)))
  (:action moveinthemodel-step-54
    :parameters ()
    :precondition (token pl141)
    :effect (and (not (allowed)) (not (token pl141)) (token pl187) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-8
    :parameters ()
    :precondition (token pl478)
    :effect (and (not (allowed)) (not (token pl478)) (token pl275) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-9
    :parameters ()
    :precondition (token pl187)
    :effect (and (not (allowed)) (not (token pl187)) (token pl306) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-10
    :parameters ()
    :precondition (token pl535)
    :effect (and (not (allowed)) (not (token pl535)) (token pl199) (increase (total-cost) 0)))
  (:action movesync-step-89-ev89
    :parameters ()
    :precondition (and (token pl407) (tracepointer ev89))
    :effect (and (not (token pl407)) (not (tracepointer ev89)) (allowed) (token pl496) (tracepointer ev90)))
  (:action moveinthemodel-step-89
    :parameters ()
    :precondition (token pl407)
    :effect (and (not (allowed)) (not (token pl407)) (token pl496) (increase (total-cost) 1)))
  (:action movesync-step-95-ev47
    :parameters ()
    :precondition (and (token pl299) (tracepointer ev47))
    :effect (and (not (token pl299)) (not (tracepointer ev47)) (allowed) (token pl212) (tracepointer ev48)))
  (:action moveinthemodel-step-95
    :parameters ()
    :precondition (token pl299)
    :effect (and (not (allowed)) (not (token pl299)) (token pl212) (increase (total-cost) 1)))
  (:action movesync-step-44-ev61
    :parameters ()
    :precondition (and (token pl373) (tracepointer ev61))
    :effect (and (not (token pl373)) (not (tracepointer ev61)) (allowed) (token pl199) (tracepointer ev62)))
  (:action movesync-step-44-ev75
    :parameters ()
    :precondition (and (token pl373) (tracepointer ev75))
    :effect (and (not (token pl373)) (not (tracepointer ev75)) (allowed) (token pl199) (tracepointer ev76)))
  (:action movesync-step-44-ev79
    :parameters ()
    :precondition (and (token pl373) (tracepointer ev79))
    :effect (and (not (token pl373)) (not (tracepointer ev79)) (allowed) (token pl199) (tracepointer ev80)))
  (:action moveinthemodel-step-44
    :parameters ()
    :precondition (token pl373)
    :effect (and (not (allowed)) (not (token pl373)) (token pl199) (increase (total-cost) 1)))
  (:action moveinthemodel-step-96
    :parameters ()
    :precondition (token pl418)
    :effect (and (not (allowed)) (not (token pl418)) (token pl159) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-11
    :parameters ()
    :precondition (token pl500)
    :effect (and (not (allowed)) (not (token pl500)) (token pl511) (increase (total-cost) 0)))
  (:action movesync-step-25-ev40
    :parameters ()
    :precondition (and (token pl111) (tracepointer ev40))
    :effect (and (not (token pl111)) (not (tracepointer ev40)) (allowed) (token pl334) (tracepointer ev41)))
  (:action moveinthemodel-step-25
    :parameters ()
    :precondition (token pl111)
    :effect (and (not (allowed)) (not (token pl111)) (token pl334) (increase (total-cost) 1)))
  (:action movesync-step-48-ev63
    :parameters ()
    :precondition (and (token pl558) (tracepointer ev63))
    :effect (and (not (token pl558)) (not (tracepointer ev63)) (allowed) (token pl373) (tracepointer ev64)))
  (:action movesync-step-48-ev66
    :parameters ()
    :precondition (and (token pl558) (tracepointer ev66))
    :effect (and (not (token pl558)) (not (tracepointer ev66)) (allowed) (token pl373) (tracepointer ev67)))
  (:action movesync-step-48-ev69
    :parameters ()
    :precondition (and (token pl558) (tracepointer ev69))
    :effect (and (not (token pl558)) (not (tracepointer ev69)) (allowed) (token pl373) (tracepointer ev70)))
  (:action movesync-step-48-ev74
    :parameters ()
    :precondition (and (token pl558) (tracepointer ev74))
    :effect (and (not (token pl558)) (not (tracepointer ev74)) (allowed) (token pl373) (tracepointer ev75)))
  (:action moveinthemodel-step-48
    :parameters ()
    :precondition (token pl558)
    :effect (and (not (allowed)) (not (token pl558)) (token pl373) (increase (total-cost) 1)))
  (:action moveinthemodel-step-39
    :parameters ()
    :precondition (token pl192)
    :effect (and (not (allowed)) (not (token pl192)) (token pl324) (increase (total-cost) 1)))
  (:action movesync-step-78-ev122
    :parameters ()
    :precondition (and (token pl543) (tracepointer ev122))
    :effect (and (not (token pl543)) (not (tracepointer ev122)) (allowed) (token pl262) (tracepointer ev123)))
  (:action moveinthemodel-step-78
    :parameters ()
    :precondition (token pl543)
    :effect (and (not (allowed)) (not (token pl543)) (token pl262) (increase (total-cost) 1)))
  (:action movesync-step-9-ev9
    :parameters ()
    :precondition (and (token pl132) (tracepointer ev9))
    :effect (and (not (token pl132)) (not (tracepointer ev9)) (allowed) (token pl577) (tracepointer ev10)))
  (:action movesync-step-9-ev18
    :parameters ()
    :precondition (and (token pl132) (tracepointer ev18))
    :effect (and (not (token pl132)) (not (tracepointer ev18)) (allowed) (token pl577) (tracepointer ev19)))
  (:action moveinthemodel-step-9
    :parameters ()
    :precondition (token pl132)
    :effect (and (not (allowed)) (not (token pl132)) (token pl577) (increase (total-cost) 1)))
  (:action movesync-step-71-ev38
    :parameters ()
    :precondition (and (token pl194) (tracepointer ev38))
    :effect (and (not (token pl194)) (not (tracepointer ev38)) (allowed) (token pl130) (tracepointer ev39)))
  (:action movesync-step-71-ev97
    :parameters ()
    :precondition (and (token pl194) (tracepointer ev97))
    :effect (and (not (token pl194)) (not (tracepointer ev97)) (allowed) (token pl130) (tracepointer ev98)))
  (:action movesync-step-71-ev119
    :parameters ()
    :precondition (and (token pl194) (tracepointer ev119))
    :effect (and (not (token pl194)) (not (tracepointer ev119)) (allowed) (token pl130) (tracepointer ev120)))
  (:action moveinthemodel-step-71
    :parameters ()
    :precondition (token pl194)
    :effect (and (not (allowed)) (not (token pl194)) (token pl130) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-12
    :parameters ()
    :precondition (token pl496)
    :effect (and (not (allowed)) (not (token pl496)) (token pl352) (token pl113) (increase (total-cost) 0)))
  (:action moveinthemodel-step-94
    :parameters ()
    :precondition (token pl184)
    :effect (and (not (allowed)) (not (token pl184)) (token pl299) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-13
    :parameters ()
    :precondition (token pl335)
    :effect (and (not (allowed)) (not (token pl335)) (token pl232) (increase (total-cost) 0)))
  (:action movesync-step-63-ev85
    :parameters ()
    :precondition (and (token pl411) (tracepointer ev85))
    :effect (and (not (token pl411)) (not (tracepointer ev85)) (allowed) (token pl520) (tracepointer ev86)))
  (:action movesync-step-63-ev90
    :parameters ()
    :precondition (and (token pl411) (tracepointer ev90))
    :effect (and (not (token pl411)) (not (tracepointer ev90)) (allowed) (token pl520) (tracepointer ev91)))
  (:action movesync-step-63-ev98
    :parameters ()
    :precondition (and (token pl411) (tracepointer ev98))
    :effect (and (not (token pl411)) (not (tracepointer ev98)) (allowed) (token pl520) (tracepointer ev99)))
  (:action movesync-step-63-ev103
    :parameters ()
    :precondition (and (token pl411) (tracepointer ev103))
    :effect (and (not (token pl411)) (not (tracepointer ev103)) (allowed) (token pl520) (tracepointer ev104)))
  (:action movesync-step-63-ev108
    :parameters ()
    :precondition (and (token pl411) (tracepointer ev108))
    :effect (and (not (token pl411)) (not (tracepointer ev108)) (allowed) (token pl520) (tracepointer ev109)))
  (:action movesync-step-63-ev113
    :parameters ()
    :precondition (and (token pl411) (tracepointer ev113))
    :effect (and (not (token pl411)) (not (tracepointer ev113)) (allowed) (token pl520) (tracepointer ev114)))
  (:action moveinthemodel-step-63
    :parameters ()
    :precondition (token pl411)
    :effect (and (not (allowed)) (not (token pl411)) (token pl520) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-14
    :parameters ()
    :precondition (token pl171)
    :effect (and (not (allowed)) (not (token pl171)) (token pl425) (increase (total-cost) 0)))
  (:action movesync-step-67-ev115
    :parameters ()
    :precondition (and (token pl425) (tracepointer ev115))
    :effect (and (not (token pl425)) (not (tracepointer ev115)) (allowed) (token pl326) (tracepointer ev116)))
  (:action moveinthemodel-step-67
    :parameters ()
    :precondition (token pl425)
    :effect (and (not (allowed)) (not (token pl425)) (token pl326) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-15
    :parameters ()
    :precondition (token pl455)
    :effect (and (not (allowed)) (not (token pl455)) (token pl458) (token pl134) (token pl375) (token pl536) (increase (total-cost) 0)))
  (:action movesync-step-35-ev44
    :parameters ()
    :precondition (and (token pl324) (tracepointer ev44))
    :effect (and (not (token pl324)) (not (tracepointer ev44)) (allowed) (token pl553) (tracepointer ev45)))
  (:action movesync-step-35-ev86
    :parameters ()
    :precondition (and (token pl324) (tracepointer ev86))
    :effect (and (not (token pl324)) (not (tracepointer ev86)) (allowed) (token pl553) (tracepointer ev87)))
  (:action moveinthemodel-step-35
    :parameters ()
    :precondition (token pl324)
    :effect (and (not (allowed)) (not (token pl324)) (token pl553) (increase (total-cost) 1)))
  (:action movesync-step-75-ev121
    :parameters ()
    :precondition (and (token pl522) (tracepointer ev121))
    :effect (and (not (token pl522)) (not (tracepointer ev121)) (allowed) (token pl525) (tracepointer ev122)))
  (:action moveinthemodel-step-75
    :parameters ()
    :precondition (token pl522)
    :effect (and (not (allowed)) (not (token pl522)) (token pl525) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-16
    :parameters ()
    :precondition (token pl270)
    :effect (and (not (allowed)) (not (token pl270)) (token pl277) (token pl163) (increase (total-cost) 0)))
  (:action moveinthemodel-step-28
    :parameters ()
    :precondition (token pl305)
    :effect (and (not (allowed)) (not (token pl305)) (token pl453) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-17
    :parameters ()
    :precondition (token pl113)
    :effect (and (not (allowed)) (not (token pl113)) (token pl418) (increase (total-cost) 0)))
  (:action moveinthemodel-step-51
    :parameters ()
    :precondition (token pl141)
    :effect (and (not (allowed)) (not (token pl141)) (token pl187) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-18
    :parameters ()
    :precondition (and (token pl334) (token pl583))
    :effect (and (not (allowed)) (not (token pl334)) (not (token pl583)) (token pl354) (increase (total-cost) 0)))
  (:action movesync-step-10-ev30
    :parameters ()
    :precondition (and (token pl202) (tracepointer ev30))
    :effect (and (not (token pl202)) (not (tracepointer ev30)) (allowed) (token pl213) (tracepointer ev31)))
  (:action moveinthemodel-step-10
    :parameters ()
    :precondition (token pl202)
    :effect (and (not (allowed)) (not (token pl202)) (token pl213) (increase (total-cost) 1)))
  (:action movesync-step-15-ev13
    :parameters ()
    :precondition (and (token pl309) (tracepointer ev13))
    :effect (and (not (token pl309)) (not (tracepointer ev13)) (allowed) (token pl348) (tracepointer ev14)))
  (:action moveinthemodel-step-15
    :parameters ()
    :precondition (token pl309)
    :effect (and (not (allowed)) (not (token pl309)) (token pl348) (increase (total-cost) 1)))
  (:action movesync-step-82-ev51
    :parameters ()
    :precondition (and (token pl407) (tracepointer ev51))
    :effect (and (not (token pl407)) (not (tracepointer ev51)) (allowed) (token pl116) (tracepointer ev52)))
  (:action moveinthemodel-step-82
    :parameters ()
    :precondition (token pl407)
    :effect (and (not (allowed)) (not (token pl407)) (token pl116) (increase (total-cost) 1)))
  (:action movesync-step-59-ev83
    :parameters ()
    :precondition (and (token pl399) (tracepointer ev83))
    :effect (and (not (token pl399)) (not (tracepointer ev83)) (allowed) (token pl539) (tracepointer ev84)))
  (:action moveinthemodel-step-59
    :parameters ()
    :precondition (token pl399)
    :effect (and (not (allowed)) (not (token pl399)) (token pl539) (increase (total-cost) 1)))
  (:action moveinthemodel-step-76
    :parameters ()
    :precondition (token pl525)
    :effect (and (not (allowed)) (not (token pl525)) (token pl407) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-19
    :parameters ()
    :precondition (and (token pl212) (token pl223))
    :effect (and (not (allowed)) (not (token pl212)) (not (token pl223)) (token pl574) (increase (total-cost) 0)))
  (:action movesync-step-70-ev118
    :parameters ()
    :precondition (and (token pl529) (tracepointer ev118))
    :effect (and (not (token pl529)) (not (tracepointer ev118)) (allowed) (token pl194) (tracepointer ev119)))
  (:action moveinthemodel-step-70
    :parameters ()
    :precondition (token pl529)
    :effect (and (not (allowed)) (not (token pl529)) (token pl194) (increase (total-cost) 1)))
  (:action movesync-step-66-ev95
    :parameters ()
    :precondition (and (token pl171) (tracepointer ev95))
    :effect (and (not (token pl171)) (not (tracepointer ev95)) (allowed) (token pl114) (tracepointer ev96)))
  (:action movesync-step-66-ev100
    :parameters ()
    :precondition (and (token pl171) (tracepointer ev100))
    :effect (and (not (token pl171)) (not (tracepointer ev100)) (allowed) (token pl114) (tracepointer ev101)))
  (:action moveinthemodel-step-66
    :parameters ()
    :precondition (token pl171)
    :effect (and (not (allowed)) (not (token pl171)) (token pl114) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-20
    :parameters ()
    :precondition (token pl192)
    :effect (and (not (allowed)) (not (token pl192)) (token pl168) (increase (total-cost) 0)))
  (:action movesync-step-86-ev126
    :parameters ()
    :precondition (and (token pl222) (tracepointer ev126))
    :effect (and (not (token pl222)) (not (tracepointer ev126)) (allowed) (token pl120) (tracepointer ev127)))
  (:action moveinthemodel-step-86
    :parameters ()
    :precondition (token pl222)
    :effect (and (not (allowed)) (not (token pl222)) (token pl120) (increase (total-cost) 1)))
  (:action movesync-step-46-ev71
    :parameters ()
    :precondition (and (token pl535) (tracepointer ev71))
    :effect (and (not (token pl535)) (not (tracepointer ev71)) (allowed) (token pl181) (tracepointer ev72)))
  (:action moveinthemodel-step-46
    :parameters ()
    :precondition (token pl535)
    :effect (and (not (allowed)) (not (token pl535)) (token pl181) (increase (total-cost) 1)))
  (:action moveinthemodel-step-14
    :parameters ()
    :precondition (token pl502)
    :effect (and (not (allowed)) (not (token pl502)) (token pl309) (increase (total-cost) 1)))
  (:action moveinthemodel-step-3
    :parameters ()
    :precondition (token pl117)
    :effect (and (not (allowed)) (not (token pl117)) (token pl205) (increase (total-cost) 1)))
  (:action movesync-step-41-ev55
    :parameters ()
    :precondition (and (token pl544) (tracepointer ev55))
    :effect (and (not (token pl544)) (not (tracepointer ev55)) (allowed) (token pl500) (tracepointer ev56)))
  (:action movesync-step-41-ev60
    :parameters ()
    :precondition (and (token pl544) (tracepointer ev60))
    :effect (and (not (token pl544)) (not (tracepointer ev60)) (allowed) (token pl500) (tracepointer ev61)))
  (:action moveinthemodel-step-41
    :parameters ()
    :precondition (token pl544)
    :effect (and (not (allowed)) (not (token pl544)) (token pl500) (increase (total-cost) 1)))
  (:action moveinthemodel-step-72
    :parameters ()
    :precondition (token pl194)
    :effect (and (not (allowed)) (not (token pl194)) (token pl130) (increase (total-cost) 1)))
  (:action movesync-step-61-ev84
    :parameters ()
    :precondition (and (token pl114) (tracepointer ev84))
    :effect (and (not (token pl114)) (not (tracepointer ev84)) (allowed) (token pl156) (tracepointer ev85)))
  (:action movesync-step-61-ev88
    :parameters ()
    :precondition (and (token pl114) (tracepointer ev88))
    :effect (and (not (token pl114)) (not (tracepointer ev88)) (allowed) (token pl156) (tracepointer ev89)))
  (:action movesync-step-61-ev96
    :parameters ()
    :precondition (and (token pl114) (tracepointer ev96))
    :effect (and (not (token pl114)) (not (tracepointer ev96)) (allowed) (token pl156) (tracepointer ev97)))
  (:action movesync-step-61-ev101
    :parameters ()
    :precondition (and (token pl114) (tracepointer ev101))
    :effect (and (not (token pl114)) (not (tracepointer ev101)) (allowed) (token pl156) (tracepointer ev102)))
  (:action movesync-step-61-ev106
    :parameters ()
    :precondition (and (token pl114) (tracepointer ev106))
    :effect (and (not (token pl114)) (not (tracepointer ev106)) (allowed) (token pl156) (tracepointer ev107)))
  (:action movesync-step-61-ev111
    :parameters ()
    :precondition (and (token pl114) (tracepointer ev111))
    :effect (and (not (token pl114)) (not (tracepointer ev111)) (allowed) (token pl156) (tracepointer ev112)))
  (:action moveinthemodel-step-61
    :parameters ()
    :precondition (token pl114)
    :effect (and (not (allowed)) (not (token pl114)) (token pl156) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-21
    :parameters ()
    :precondition (token pl465)
    :effect (and (not (allowed)) (not (token pl465)) (token pl222) (token pl508) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-22
    :parameters ()
    :precondition (and (token pl316) (token pl206) (token pl432) (token pl350))
    :effect (and (not (allowed)) (not (token pl316)) (not (token pl206)) (not (token pl432)) (not (token pl350)) (token pl300) (increase (total-cost) 0)))
  (:action moveinthemodel-step-73
    :parameters ()
    :precondition (token pl130)
    :effect (and (not (allowed)) (not (token pl130)) (token pl522) (increase (total-cost) 1)))
  (:action movesync-step-74-ev120
    :parameters ()
    :precondition (and (token pl130) (tracepointer ev120))
    :effect (and (not (token pl130)) (not (tracepointer ev120)) (allowed) (token pl522) (tracepointer ev121)))
  (:action moveinthemodel-step-74
    :parameters ()
    :precondition (token pl130)
    :effect (and (not (allowed)) (not (token pl130)) (token pl522) (increase (total-cost) 1)))
  (:action moveinthemodel-step-50
    :parameters ()
    :precondition (token pl141)
    :effect (and (not (allowed)) (not (token pl141)) (token pl187) (increase (total-cost) 1)))
  (:action movesync-step-20-ev34
    :parameters ()
    :precondition (and (token pl458) (tracepointer ev34))
    :effect (and (not (token pl458)) (not (tracepointer ev34)) (allowed) (token pl255) (tracepointer ev35)))
  (:action moveinthemodel-step-20
    :parameters ()
    :precondition (token pl458)
    :effect (and (not (allowed)) (not (token pl458)) (token pl255) (increase (total-cost) 1)))
  (:action moveinthemodel-step-37
    :parameters ()
    :precondition (token pl214)
    :effect (and (not (allowed)) (not (token pl214)) (token pl101) (increase (total-cost) 1)))
  (:action moveinthemodel-step-34
    :parameters ()
    :precondition (token pl333)
    :effect (and (not (allowed)) (not (token pl333)) (token pl192) (increase (total-cost) 1)))
  (:action moveinthemodel-step-30
    :parameters ()
    :precondition (token pl119)
    :effect (and (not (allowed)) (not (token pl119)) (token pl287) (increase (total-cost) 1)))
  (:action movesync-step-64-ev91
    :parameters ()
    :precondition (and (token pl520) (tracepointer ev91))
    :effect (and (not (token pl520)) (not (tracepointer ev91)) (allowed) (token pl171) (tracepointer ev92)))
  (:action movesync-step-64-ev94
    :parameters ()
    :precondition (and (token pl520) (tracepointer ev94))
    :effect (and (not (token pl520)) (not (tracepointer ev94)) (allowed) (token pl171) (tracepointer ev95)))
  (:action movesync-step-64-ev99
    :parameters ()
    :precondition (and (token pl520) (tracepointer ev99))
    :effect (and (not (token pl520)) (not (tracepointer ev99)) (allowed) (token pl171) (tracepointer ev100)))
  (:action movesync-step-64-ev104
    :parameters ()
    :precondition (and (token pl520) (tracepointer ev104))
    :effect (and (not (token pl520)) (not (tracepointer ev104)) (allowed) (token pl171) (tracepointer ev105)))
  (:action movesync-step-64-ev109
    :parameters ()
    :precondition (and (token pl520) (tracepointer ev109))
    :effect (and (not (token pl520)) (not (tracepointer ev109)) (allowed) (token pl171) (tracepointer ev110)))
  (:action movesync-step-64-ev114
    :parameters ()
    :precondition (and (token pl520) (tracepointer ev114))
    :effect (and (not (token pl520)) (not (tracepointer ev114)) (allowed) (token pl171) (tracepointer ev115)))
  (:action moveinthemodel-step-64
    :parameters ()
    :precondition (token pl520)
    :effect (and (not (allowed)) (not (token pl520)) (token pl171) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-23
    :parameters ()
    :precondition (token pl324)
    :effect (and (not (allowed)) (not (token pl324)) (token pl119) (token pl468) (token pl231) (increase (total-cost) 0)))
  (:action moveinthemodel-step-60
    :parameters ()
    :precondition (token pl539)
    :effect (and (not (allowed)) (not (token pl539)) (token pl186) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-24
    :parameters ()
    :precondition (token pl186)
    :effect (and (not (allowed)) (not (token pl186)) (token pl114) (increase (total-cost) 0)))
  (:action movesync-step-90-ev128
    :parameters ()
    :precondition (and (token pl352) (tracepointer ev128))
    :effect (and (not (token pl352)) (not (tracepointer ev128)) (allowed) (token pl568) (tracepointer ev129)))
  (:action moveinthemodel-step-90
    :parameters ()
    :precondition (token pl352)
    :effect (and (not (allowed)) (not (token pl352)) (token pl568) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-25
    :parameters ()
    :precondition (and (token pl285) (token pl405))
    :effect (and (not (allowed)) (not (token pl285)) (not (token pl405)) (token pl289) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-26
    :parameters ()
    :precondition (and (token pl120) (token pl303))
    :effect (and (not (allowed)) (not (token pl120)) (not (token pl303)) (token pl126) (increase (total-cost) 0)))
  (:action moveinthemodel-step-97
    :parameters ()
    :precondition (token pl159)
    :effect (and (not (allowed)) (not (token pl159)) (token pl418) (increase (total-cost) 1)))
  (:action movesync-step-79-ev78
    :parameters ()
    :precondition (and (token pl262) (tracepointer ev78))
    :effect (and (not (token pl262)) (not (tracepointer ev78)) (allowed) (token pl543) (tracepointer ev79)))
  (:action moveinthemodel-step-79
    :parameters ()
    :precondition (token pl262)
    :effect (and (not (allowed)) (not (token pl262)) (token pl543) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-27
    :parameters ()
    :precondition (and (token pl404) (token pl501))
    :effect (and (not (allowed)) (not (token pl404)) (not (token pl501)) (token pl223) (increase (total-cost) 0)))
  (:action movesync-step-32-ev76
    :parameters ()
    :precondition (and (token pl329) (tracepointer ev76))
    :effect (and (not (token pl329)) (not (tracepointer ev76)) (allowed) (token pl285) (tracepointer ev77)))
  (:action moveinthemodel-step-32
    :parameters ()
    :precondition (token pl329)
    :effect (and (not (allowed)) (not (token pl329)) (token pl285) (increase (total-cost) 1)))
  (:action movesync-step-85-ev123
    :parameters ()
    :precondition (and (token pl407) (tracepointer ev123))
    :effect (and (not (token pl407)) (not (tracepointer ev123)) (allowed) (token pl465) (tracepointer ev124)))
  (:action moveinthemodel-step-85
    :parameters ()
    :precondition (token pl407)
    :effect (and (not (allowed)) (not (token pl407)) (token pl465) (increase (total-cost) 1)))
  (:action movesync-step-92-ev130
    :parameters ()
    :precondition (and (token pl197) (tracepointer ev130))
    :effect (and (not (token pl197)) (not (tracepointer ev130)) (allowed) (token pl148) (tracepointer ev131)))
  (:action moveinthemodel-step-92
    :parameters ()
    :precondition (token pl197)
    :effect (and (not (allowed)) (not (token pl197)) (token pl148) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-28
    :parameters ()
    :precondition (and (token pl287) (token pl534) (token pl289))
    :effect (and (not (allowed)) (not (token pl287)) (not (token pl534)) (not (token pl289)) (token pl333) (increase (total-cost) 0)))
  (:action moveinthemodel-step-93
    :parameters ()
    :precondition (token pl148)
    :effect (and (not (allowed)) (not (token pl148)) (token pl184) (increase (total-cost) 1)))
  (:action movesync-step-26-ev41
    :parameters ()
    :precondition (and (token pl337) (tracepointer ev41))
    :effect (and (not (token pl337)) (not (tracepointer ev41)) (allowed) (token pl583) (tracepointer ev42)))
  (:action moveinthemodel-step-26
    :parameters ()
    :precondition (token pl337)
    :effect (and (not (allowed)) (not (token pl337)) (token pl583) (increase (total-cost) 1)))
  (:action movesync-step-87-ev124
    :parameters ()
    :precondition (and (token pl508) (tracepointer ev124))
    :effect (and (not (token pl508)) (not (tracepointer ev124)) (allowed) (token pl303) (tracepointer ev125)))
  (:action movesync-step-87-ev125
    :parameters ()
    :precondition (and (token pl508) (tracepointer ev125))
    :effect (and (not (token pl508)) (not (tracepointer ev125)) (allowed) (token pl303) (tracepointer ev126)))
  (:action moveinthemodel-step-87
    :parameters ()
    :precondition (token pl508)
    :effect (and (not (allowed)) (not (token pl508)) (token pl303) (increase (total-cost) 1)))
  (:action movesync-step-33-ev82
    :parameters ()
    :precondition (and (token pl371) (tracepointer ev82))
    :effect (and (not (token pl371)) (not (tracepointer ev82)) (allowed) (token pl405) (tracepointer ev83)))
  (:action moveinthemodel-step-33
    :parameters ()
    :precondition (token pl371)
    :effect (and (not (allowed)) (not (token pl371)) (token pl405) (increase (total-cost) 1)))
  (:action movesync-step-52-ev81
    :parameters ()
    :precondition (and (token pl141) (tracepointer ev81))
    :effect (and (not (token pl141)) (not (tracepointer ev81)) (allowed) (token pl187) (tracepointer ev82)))
  (:action moveinthemodel-step-52
    :parameters ()
    :precondition (token pl141)
    :effect (and (not (allowed)) (not (token pl141)) (token pl187) (increase (total-cost) 1)))
  (:action movesync-step-49-ev80
    :parameters ()
    :precondition (and (token pl207) (tracepointer ev80))
    :effect (and (not (token pl207)) (not (tracepointer ev80)) (allowed) (token pl141) (tracepointer ev81)))
  (:action moveinthemodel-step-49
    :parameters ()
    :precondition (token pl207)
    :effect (and (not (allowed)) (not (token pl207)) (token pl141) (increase (total-cost) 1)))
  (:action movesync-step-91-ev129
    :parameters ()
    :precondition (and (token pl568) (tracepointer ev129))
    :effect (and (not (token pl568)) (not (tracepointer ev129)) (allowed) (token pl197) (tracepointer ev130)))
  (:action moveinthemodel-step-91
    :parameters ()
    :precondition (token pl568)
    :effect (and (not (allowed)) (not (token pl568)) (token pl197) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-29
    :parameters ()
    :precondition (token pl354)
    :effect (and (not (allowed)) (not (token pl354)) (token pl453) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-30
    :parameters ()
    :precondition (token pl231)
    :effect (and (not (allowed)) (not (token pl231)) (token pl329) (token pl371) (increase (total-cost) 0)))
  (:action movesync-step-99-ev134
    :parameters ()
    :precondition (and (token pl163) (tracepointer ev134))
    :effect (and (not (token pl163)) (not (tracepointer ev134)) (allowed) (token pl501) (tracepointer evend)))
  (:action moveinthemodel-step-99
    :parameters ()
    :precondition (token pl163)
    :effect (and (not (allowed)) (not (token pl163)) (token pl501) (increase (total-cost) 1)))
  (:action moveinthemodel-step-56
    :parameters ()
    :precondition (token pl141)
    :effect (and (not (allowed)) (not (token pl141)) (token pl187) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-31
    :parameters ()
    :precondition (token pl605)
    :effect (and (not (allowed)) (not (token pl605)) (token pl324) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-32
    :parameters ()
    :precondition (token pl525)
    :effect (and (not (allowed)) (not (token pl525)) (token pl543) (increase (total-cost) 0)))
  (:action movesync-step-69-ev10
    :parameters ()
    :precondition (and (token pl351) (tracepointer ev10))
    :effect (and (not (token pl351)) (not (tracepointer ev10)) (allowed) (token pl529) (tracepointer ev11)))
  (:action movesync-step-69-ev117
    :parameters ()
    :precondition (and (token pl351) (tracepointer ev117))
    :effect (and (not (token pl351)) (not (tracepointer ev117)) (allowed) (token pl529) (tracepointer ev118)))
  (:action moveinthemodel-step-69
    :parameters ()
    :precondition (token pl351)
    :effect (and (not (allowed)) (not (token pl351)) (token pl529) (increase (total-cost) 1)))
  (:action movesync-step-29-ev43
    :parameters ()
    :precondition (and (token pl342) (tracepointer ev43))
    :effect (and (not (token pl342)) (not (tracepointer ev43)) (allowed) (token pl605) (tracepointer ev44)))
  (:action moveinthemodel-step-29
    :parameters ()
    :precondition (token pl342)
    :effect (and (not (allowed)) (not (token pl342)) (token pl605) (increase (total-cost) 1)))
  (:action moveinthemodel-step-83
    :parameters ()
    :precondition (token pl116)
    :effect (and (not (allowed)) (not (token pl116)) (token pl460) (increase (total-cost) 1)))
  (:action movesync-step-65-ev87
    :parameters ()
    :precondition (and (token pl171) (tracepointer ev87))
    :effect (and (not (token pl171)) (not (tracepointer ev87)) (allowed) (token pl114) (tracepointer ev88)))
  (:action movesync-step-65-ev105
    :parameters ()
    :precondition (and (token pl171) (tracepointer ev105))
    :effect (and (not (token pl171)) (not (tracepointer ev105)) (allowed) (token pl114) (tracepointer ev106)))
  (:action movesync-step-65-ev110
    :parameters ()
    :precondition (and (token pl171) (tracepointer ev110))
    :effect (and (not (token pl171)) (not (tracepointer ev110)) (allowed) (token pl114) (tracepointer ev111)))
  (:action moveinthemodel-step-65
    :parameters ()
    :precondition (token pl171)
    :effect (and (not (allowed)) (not (token pl171)) (token pl114) (increase (total-cost) 1)))
  (:action movesync-step-19-ev33
    :parameters ()
    :precondition (and (token pl182) (tracepointer ev33))
    :effect (and (not (token pl182)) (not (tracepointer ev33)) (allowed) (token pl461) (tracepointer ev34)))
  (:action moveinthemodel-step-19
    :parameters ()
    :precondition (token pl182)
    :effect (and (not (allowed)) (not (token pl182)) (token pl461) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-33
    :parameters ()
    :precondition (token pl305)
    :effect (and (not (allowed)) (not (token pl305)) (token pl342) (increase (total-cost) 0)))
  (:action movesync-step-43-ev49
    :parameters ()
    :precondition (and (token pl335) (tracepointer ev49))
    :effect (and (not (token pl335)) (not (tracepointer ev49)) (allowed) (token pl173) (tracepointer ev50)))
  (:action movesync-step-43-ev52
    :parameters ()
    :precondition (and (token pl335) (tracepointer ev52))
    :effect (and (not (token pl335)) (not (tracepointer ev52)) (allowed) (token pl173) (tracepointer ev53)))
  (:action movesync-step-43-ev57
    :parameters ()
    :precondition (and (token pl335) (tracepointer ev57))
    :effect (and (not (token pl335)) (not (tracepointer ev57)) (allowed) (token pl173) (tracepointer ev58)))
  (:action movesync-step-43-ev92
    :parameters ()
    :precondition (and (token pl335) (tracepointer ev92))
    :effect (and (not (token pl335)) (not (tracepointer ev92)) (allowed) (token pl173) (tracepointer ev93)))
  (:action moveinthemodel-step-43
    :parameters ()
    :precondition (token pl335)
    :effect (and (not (allowed)) (not (token pl335)) (token pl173) (increase (total-cost) 1)))
  (:action moveinthemodel-step-55
    :parameters ()
    :precondition (token pl141)
    :effect (and (not (allowed)) (not (token pl141)) (token pl187) (increase (total-cost) 1)))
  (:action movesync-step-18-ev32
    :parameters ()
    :precondition (and (token pl532) (tracepointer ev32))
    :effect (and (not (token pl532)) (not (tracepointer ev32)) (allowed) (token pl182) (tracepointer ev33)))
  (:action moveinthemodel-step-18
    :parameters ()
    :precondition (token pl532)
    :effect (and (not (allowed)) (not (token pl532)) (token pl182) (increase (total-cost) 1)))
  (:action movesync-step-4-ev6
    :parameters ()
    :precondition (and (token pl205) (tracepointer ev6))
    :effect (and (not (token pl205)) (not (tracepointer ev6)) (allowed) (token pl466) (tracepointer ev7)))
  (:action moveinthemodel-step-4
    :parameters ()
    :precondition (token pl205)
    :effect (and (not (allowed)) (not (token pl205)) (token pl466) (increase (total-cost) 1)))
  (:action movesync-step-40-ev54
    :parameters ()
    :precondition (and (token pl232) (tracepointer ev54))
    :effect (and (not (token pl232)) (not (tracepointer ev54)) (allowed) (token pl544) (tracepointer ev55)))
  (:action movesync-step-40-ev59
    :parameters ()
    :precondition (and (token pl232) (tracepointer ev59))
    :effect (and (not (token pl232)) (not (tracepointer ev59)) (allowed) (token pl544) (tracepointer ev60)))
  (:action moveinthemodel-step-40
    :parameters ()
    :precondition (token pl232)
    :effect (and (not (allowed)) (not (token pl232)) (token pl544) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-34
    :parameters ()
    :precondition (token pl513)
    :effect (and (not (allowed)) (not (token pl513)) (token pl117) (increase (total-cost) 0)))
  (:action movesync-step-42-ev48
    :parameters ()
    :precondition (and (token pl173) (tracepointer ev48))
    :effect (and (not (token pl173)) (not (tracepointer ev48)) (allowed) (token pl335) (tracepointer ev49)))
  (:action movesync-step-42-ev50
    :parameters ()
    :precondition (and (token pl173) (tracepointer ev50))
    :effect (and (not (token pl173)) (not (tracepointer ev50)) (allowed) (token pl335) (tracepointer ev51)))
  (:action movesync-step-42-ev53
    :parameters ()
    :precondition (and (token pl173) (tracepointer ev53))
    :effect (and (not (token pl173)) (not (tracepointer ev53)) (allowed) (token pl335) (tracepointer ev54)))
  (:action movesync-step-42-ev56
    :parameters ()
    :precondition (and (token pl173) (tracepointer ev56))
    :effect (and (not (token pl173)) (not (tracepointer ev56)) (allowed) (token pl335) (tracepointer ev57)))
  (:action movesync-step-42-ev58
    :parameters ()
    :precondition (and (token pl173) (tracepointer ev58))
    :effect (and (not (token pl173)) (not (tracepointer ev58)) (allowed) (token pl335) (tracepointer ev59)))
  (:action moveinthemodel-step-42
    :parameters ()
    :precondition (token pl173)
    :effect (and (not (allowed)) (not (token pl173)) (token pl335) (increase (total-cost) 1)))
  (:action moveinthemodel-step-16
    :parameters ()
    :precondition (token pl457)
    :effect (and (not (allowed)) (not (token pl457)) (token pl261) (increase (total-cost) 1)))
  (:action movesync-step-1-ev2
    :parameters ()
    :precondition (and (token pl275) (tracepointer ev2))
    :effect (and (not (token pl275)) (not (tracepointer ev2)) (allowed) (token pl513) (tracepointer ev3)))
  (:action movesync-step-1-ev5
    :parameters ()
    :precondition (and (token pl275) (tracepointer ev5))
    :effect (and (not (token pl275)) (not (tracepointer ev5)) (allowed) (token pl513) (tracepointer ev6)))
  (:action moveinthemodel-step-1
    :parameters ()
    :precondition (token pl275)
    :effect (and (not (allowed)) (not (token pl275)) (token pl513) (increase (total-cost) 1)))
  (:action movesync-step-8-ev16
    :parameters ()
    :precondition (and (token pl132) (tracepointer ev16))
    :effect (and (not (token pl132)) (not (tracepointer ev16)) (allowed) (token pl577) (tracepointer ev17)))
  (:action movesync-step-8-ev20
    :parameters ()
    :precondition (and (token pl132) (tracepointer ev20))
    :effect (and (not (token pl132)) (not (tracepointer ev20)) (allowed) (token pl577) (tracepointer ev21)))
  (:action movesync-step-8-ev21
    :parameters ()
    :precondition (and (token pl132) (tracepointer ev21))
    :effect (and (not (token pl132)) (not (tracepointer ev21)) (allowed) (token pl577) (tracepointer ev22)))
  (:action movesync-step-8-ev26
    :parameters ()
    :precondition (and (token pl132) (tracepointer ev26))
    :effect (and (not (token pl132)) (not (tracepointer ev26)) (allowed) (token pl577) (tracepointer ev27)))
  (:action moveinthemodel-step-8
    :parameters ()
    :precondition (token pl132)
    :effect (and (not (allowed)) (not (token pl132)) (token pl577) (increase (total-cost) 1)))
  (:action moveinthemodel-step-58
    :parameters ()
    :precondition (token pl357)
    :effect (and (not (allowed)) (not (token pl357)) (token pl306) (increase (total-cost) 1)))
  (:action movesync-step-2-ev3
    :parameters ()
    :precondition (and (token pl513) (tracepointer ev3))
    :effect (and (not (token pl513)) (not (tracepointer ev3)) (allowed) (token pl275) (tracepointer ev4)))
  (:action moveinthemodel-step-2
    :parameters ()
    :precondition (token pl513)
    :effect (and (not (allowed)) (not (token pl513)) (token pl275) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-35
    :parameters ()
    :precondition (token pl132)
    :effect (and (not (allowed)) (not (token pl132)) (token pl276) (increase (total-cost) 0)))
  (:action movesync-step-0-ev1
    :parameters ()
    :precondition (and (token pl545) (tracepointer ev1))
    :effect (and (not (token pl545)) (not (tracepointer ev1)) (allowed) (token pl478) (tracepointer ev2)))
  (:action movesync-step-0-ev28
    :parameters ()
    :precondition (and (token pl545) (tracepointer ev28))
    :effect (and (not (token pl545)) (not (tracepointer ev28)) (allowed) (token pl478) (tracepointer ev29)))
  (:action moveinthemodel-step-0
    :parameters ()
    :precondition (token pl545)
    :effect (and (not (allowed)) (not (token pl545)) (token pl478) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-36
    :parameters ()
    :precondition (token pl487)
    :effect (and (not (allowed)) (not (token pl487)) (token pl139) (token pl532) (increase (total-cost) 0)))
  (:action moveinthemodel-step-77
    :parameters ()
    :precondition (token pl543)
    :effect (and (not (allowed)) (not (token pl543)) (token pl262) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-37
    :parameters ()
    :precondition (token pl276)
    :effect (and (not (allowed)) (not (token pl276)) (token pl202) (token pl323) (token pl457) (token pl487) (increase (total-cost) 0)))
  (:action moveinthemodel-step-17
    :parameters ()
    :precondition (token pl139)
    :effect (and (not (allowed)) (not (token pl139)) (token pl586) (increase (total-cost) 1)))
  (:action moveinthemodel-step-53
    :parameters ()
    :precondition (token pl141)
    :effect (and (not (allowed)) (not (token pl141)) (token pl187) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-38
    :parameters ()
    :precondition (token pl357)
    :effect (and (not (allowed)) (not (token pl357)) (token pl399) (increase (total-cost) 0)))
  (:action moveinthemodel-step-57
    :parameters ()
    :precondition (token pl306)
    :effect (and (not (allowed)) (not (token pl306)) (token pl357) (increase (total-cost) 1)))
  (:action movesync-step-5-ev7
    :parameters ()
    :precondition (and (token pl466) (tracepointer ev7))
    :effect (and (not (token pl466)) (not (tracepointer ev7)) (allowed) (token pl140) (tracepointer ev8)))
  (:action moveinthemodel-step-5
    :parameters ()
    :precondition (token pl466)
    :effect (and (not (allowed)) (not (token pl466)) (token pl140) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-39
    :parameters ()
    :precondition (token pl511)
    :effect (and (not (allowed)) (not (token pl511)) (token pl373) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-40
    :parameters ()
    :precondition (token pl500)
    :effect (and (not (allowed)) (not (token pl500)) (token pl173) (increase (total-cost) 0)))
  (:action movesync-step-88-ev39
    :parameters ()
    :precondition (and (token pl126) (tracepointer ev39))
    :effect (and (not (token pl126)) (not (tracepointer ev39)) (allowed) (token pl496) (tracepointer ev40)))
  (:action movesync-step-88-ev127
    :parameters ()
    :precondition (and (token pl126) (tracepointer ev127))
    :effect (and (not (token pl126)) (not (tracepointer ev127)) (allowed) (token pl496) (tracepointer ev128)))
  (:action moveinthemodel-step-88
    :parameters ()
    :precondition (token pl126)
    :effect (and (not (allowed)) (not (token pl126)) (token pl496) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-41
    :parameters ()
    :precondition (token pl199)
    :effect (and (not (allowed)) (not (token pl199)) (token pl207) (increase (total-cost) 0)))
  (:action moveinthemodel-step-84
    :parameters ()
    :precondition (token pl460)
    :effect (and (not (allowed)) (not (token pl460)) (token pl496) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-42
    :parameters ()
    :precondition (token pl373)
    :effect (and (not (allowed)) (not (token pl373)) (token pl181) (increase (total-cost) 0)))
  (:action movesync-step-47-ev62
    :parameters ()
    :precondition (and (token pl199) (tracepointer ev62))
    :effect (and (not (token pl199)) (not (tracepointer ev62)) (allowed) (token pl558) (tracepointer ev63)))
  (:action movesync-step-47-ev65
    :parameters ()
    :precondition (and (token pl199) (tracepointer ev65))
    :effect (and (not (token pl199)) (not (tracepointer ev65)) (allowed) (token pl558) (tracepointer ev66)))
  (:action movesync-step-47-ev68
    :parameters ()
    :precondition (and (token pl199) (tracepointer ev68))
    :effect (and (not (token pl199)) (not (tracepointer ev68)) (allowed) (token pl558) (tracepointer ev69)))
  (:action movesync-step-47-ev73
    :parameters ()
    :precondition (and (token pl199) (tracepointer ev73))
    :effect (and (not (token pl199)) (not (tracepointer ev73)) (allowed) (token pl558) (tracepointer ev74)))
  (:action movesync-step-47-ev77
    :parameters ()
    :precondition (and (token pl199) (tracepointer ev77))
    :effect (and (not (token pl199)) (not (tracepointer ev77)) (allowed) (token pl558) (tracepointer ev78)))
  (:action moveinthemodel-step-47
    :parameters ()
    :precondition (token pl199)
    :effect (and (not (allowed)) (not (token pl199)) (token pl558) (increase (total-cost) 1)))
  (:action moveinthelog-step-0-ev1-ev2
    :parameters ()
    :precondition (and (tracepointer ev1) (allowed))
    :effect (and (not (tracepointer ev1)) (tracepointer ev2) (increase (total-cost) 1)))
  (:action moveinthelog-step-1-ev2-ev3
    :parameters ()
    :precondition (and (tracepointer ev2) (allowed))
    :effect (and (not (tracepointer ev2)) (tracepointer ev3) (increase (total-cost) 1)))
  (:action moveinthelog-step-2-ev3-ev4
    :parameters ()
    :precondition (and (tracepointer ev3) (allowed))
    :effect (and (not (tracepointer ev3)) (tracepointer ev4) (increase (total-cost) 1)))
  (:action moveinthelog-step-31-ev4-ev5
    :parameters ()
    :precondition (and (tracepointer ev4) (allowed))
    :effect (and (not (tracepointer ev4)) (tracepointer ev5) (increase (total-cost) 1)))
  (:action moveinthelog-step-1-ev5-ev6
    :parameters ()
    :precondition (and (tracepointer ev5) (allowed))
    :effect (and (not (tracepointer ev5)) (tracepointer ev6) (increase (total-cost) 1)))
  (:action moveinthelog-step-4-ev6-ev7
    :parameters ()
    :precondition (and (tracepointer ev6) (allowed))
    :effect (and (not (tracepointer ev6)) (tracepointer ev7) (increase (total-cost) 1)))
  (:action moveinthelog-step-5-ev7-ev8
    :parameters ()
    :precondition (and (tracepointer ev7) (allowed))
    :effect (and (not (tracepointer ev7)) (tracepointer ev8) (increase (total-cost) 1)))
  (:action moveinthelog-step-7-ev8-ev9
    :parameters ()
    :precondition (and (tracepointer ev8) (allowed))
    :effect (and (not (tracepointer ev8)) (tracepointer ev9) (increase (total-cost) 1)))
  (:action moveinthelog-step-9-ev9-ev10
    :parameters ()
    :precondition (and (tracepointer ev9) (allowed))
    :effect (and (not (tracepointer ev9)) (tracepointer ev10) (increase (total-cost) 1)))
  (:action moveinthelog-step-69-ev10-ev11
    :parameters ()
    :precondition (and (tracepointer ev10) (allowed))
    :effect (and (not (tracepointer ev10)) (tracepointer ev11) (increase (total-cost) 1)))
  (:action moveinthelog-step-6-ev11-ev12
    :parameters ()
    :precondition (and (tracepointer ev11) (allowed))
    :effect (and (not (tracepointer ev11)) (tracepointer ev12) (increase (total-cost) 1)))
  (:action moveinthelog-step-7-ev12-ev13
    :parameters ()
    :precondition (and (tracepointer ev12) (allowed))
    :effect (and (not (tracepointer ev12)) (tracepointer ev13) (increase (total-cost) 1)))
  (:action moveinthelog-step-15-ev13-ev14
    :parameters ()
    :precondition (and (tracepointer ev13) (allowed))
    :effect (and (not (tracepointer ev13)) (tracepointer ev14) (increase (total-cost) 1)))
  (:action moveinthelog-step-6-ev14-ev15
    :parameters ()
    :precondition (and (tracepointer ev14) (allowed))
    :effect (and (not (tracepointer ev14)) (tracepointer ev15) (increase (total-cost) 1)))
  (:action moveinthelog-step-7-ev15-ev16
    :parameters ()
    :precondition (and (tracepointer ev15) (allowed))
    :effect (and (not (tracepointer ev15)) (tracepointer ev16) (increase (total-cost) 1)))
  (:action moveinthelog-step-8-ev16-ev17
    :parameters ()
    :precondition (and (tracepointer ev16) (allowed))
    :effect (and (not (tracepointer ev16)) (tracepointer ev17) (increase (total-cost) 1)))
  (:action moveinthelog-step-6-ev17-ev18
    :parameters ()
    :precondition (and (tracepointer ev17) (allowed))
    :effect (and (not (tracepointer ev17)) (tracepointer ev18) (increase (total-cost) 1)))
  (:action moveinthelog-step-9-ev18-ev19
    :parameters ()
    :precondition (and (tracepointer ev18) (allowed))
    :effect (and (not (tracepointer ev18)) (tracepointer ev19) (increase (total-cost) 1)))
  (:action moveinthelog-step-7-ev19-ev20
    :parameters ()
    :precondition (and (tracepointer ev19) (allowed))
    :effect (and (not (tracepointer ev19)) (tracepointer ev20) (increase (total-cost) 1)))
  (:action moveinthelog-step-8-ev20-ev21
    :parameters ()
    :precondition (and (tracepointer ev20) (allowed))
    :effect (and (not (tracepointer ev20)) (tracepointer ev21) (increase (total-cost) 1)))
  (:action moveinthelog-step-8-ev21-ev22
    :parameters ()
    :precondition (and (tracepointer ev21) (allowed))
    :effect (and (not (tracepointer ev21)) (tracepointer ev22) (increase (total-cost) 1)))
  (:action moveinthelog-step-6-ev22-ev23
    :parameters ()
    :precondition (and (tracepointer ev22) (allowed))
    :effect (and (not (tracepointer ev22)) (tracepointer ev23) (increase (total-cost) 1)))
  (:action moveinthelog-step-7-ev23-ev24
    :parameters ()
    :precondition (and (tracepointer ev23) (allowed))
    :effect (and (not (tracepointer ev23)) (tracepointer ev24) (increase (total-cost) 1)))
  (:action moveinthelog-step-6-ev24-ev25
    :parameters ()
    :precondition (and (tracepointer ev24) (allowed))
    :effect (and (not (tracepointer ev24)) (tracepointer ev25) (increase (total-cost) 1)))
  (:action moveinthelog-step-7-ev25-ev26
    :parameters ()
    :precondition (and (tracepointer ev25) (allowed))
    :effect (and (not (tracepointer ev25)) (tracepointer ev26) (increase (total-cost) 1)))
  (:action moveinthelog-step-8-ev26-ev27
    :parameters ()
    :precondition (and (tracepointer ev26) (allowed))
    :effect (and (not (tracepointer ev26)) (tracepointer ev27) (increase (total-cost) 1)))
  (:action moveinthelog-step-54-ev27-ev28
    :parameters ()
    :precondition (and (tracepointer ev27) (allowed))
    :effect (and (not (tracepointer ev27)) (tracepointer ev28) (increase (total-cost) 1)))
  (:action moveinthelog-step-0-ev28-ev29
    :parameters ()
    :precondition (and (tracepointer ev28) (allowed))
    :effect (and (not (tracepointer ev28)) (tracepointer ev29) (increase (total-cost) 1)))
  (:action moveinthelog-step-7-ev29-ev30
    :parameters ()
    :precondition (and (tracepointer ev29) (allowed))
    :effect (and (not (tracepointer ev29)) (tracepointer ev30) (increase (total-cost) 1)))
  (:action moveinthelog-step-10-ev30-ev31
    :parameters ()
    :precondition (and (tracepointer ev30) (allowed))
    :effect (and (not (tracepointer ev30)) (tracepointer ev31) (increase (total-cost) 1)))
  (:action moveinthelog-step-11-ev31-ev32
    :parameters ()
    :precondition (and (tracepointer ev31) (allowed))
    :effect (and (not (tracepointer ev31)) (tracepointer ev32) (increase (total-cost) 1)))
  (:action moveinthelog-step-18-ev32-ev33
    :parameters ()
    :precondition (and (tracepointer ev32) (allowed))
    :effect (and (not (tracepointer ev32)) (tracepointer ev33) (increase (total-cost) 1)))
  (:action moveinthelog-step-19-ev33-ev34
    :parameters ()
    :precondition (and (tracepointer ev33) (allowed))
    :effect (and (not (tracepointer ev33)) (tracepointer ev34) (increase (total-cost) 1)))
  (:action moveinthelog-step-20-ev34-ev35
    :parameters ()
    :precondition (and (tracepointer ev34) (allowed))
    :effect (and (not (tracepointer ev34)) (tracepointer ev35) (increase (total-cost) 1)))
  (:action moveinthelog-step-22-ev35-ev36
    :parameters ()
    :precondition (and (tracepointer ev35) (allowed))
    :effect (and (not (tracepointer ev35)) (tracepointer ev36) (increase (total-cost) 1)))
  (:action moveinthelog-step-21-ev36-ev37
    :parameters ()
    :precondition (and (tracepointer ev36) (allowed))
    :effect (and (not (tracepointer ev36)) (tracepointer ev37) (increase (total-cost) 1)))
  (:action moveinthelog-step-24-ev37-ev38
    :parameters ()
    :precondition (and (tracepointer ev37) (allowed))
    :effect (and (not (tracepointer ev37)) (tracepointer ev38) (increase (total-cost) 1)))
  (:action moveinthelog-step-71-ev38-ev39
    :parameters ()
    :precondition (and (tracepointer ev38) (allowed))
    :effect (and (not (tracepointer ev38)) (tracepointer ev39) (increase (total-cost) 1)))
  (:action moveinthelog-step-88-ev39-ev40
    :parameters ()
    :precondition (and (tracepointer ev39) (allowed))
    :effect (and (not (tracepointer ev39)) (tracepointer ev40) (increase (total-cost) 1)))
  (:action moveinthelog-step-25-ev40-ev41
    :parameters ()
    :precondition (and (tracepointer ev40) (allowed))
    :effect (and (not (tracepointer ev40)) (tracepointer ev41) (increase (total-cost) 1)))
  (:action moveinthelog-step-26-ev41-ev42
    :parameters ()
    :precondition (and (tracepointer ev41) (allowed))
    :effect (and (not (tracepointer ev41)) (tracepointer ev42) (increase (total-cost) 1)))
  (:action moveinthelog-step-27-ev42-ev43
    :parameters ()
    :precondition (and (tracepointer ev42) (allowed))
    :effect (and (not (tracepointer ev42)) (tracepointer ev43) (increase (total-cost) 1)))
  (:action moveinthelog-step-29-ev43-ev44
    :parameters ()
    :precondition (and (tracepointer ev43) (allowed))
    :effect (and (not (tracepointer ev43)) (tracepointer ev44) (increase (total-cost) 1)))
  (:action moveinthelog-step-35-ev44-ev45
    :parameters ()
    :precondition (and (tracepointer ev44) (allowed))
    :effect (and (not (tracepointer ev44)) (tracepointer ev45) (increase (total-cost) 1)))
  (:action moveinthelog-step-36-ev45-ev46
    :parameters ()
    :precondition (and (tracepointer ev45) (allowed))
    :effect (and (not (tracepointer ev45)) (tracepointer ev46) (increase (total-cost) 1)))
  (:action moveinthelog-step-38-ev46-ev47
    :parameters ()
    :precondition (and (tracepointer ev46) (allowed))
    :effect (and (not (tracepointer ev46)) (tracepointer ev47) (increase (total-cost) 1)))
  (:action moveinthelog-step-95-ev47-ev48
    :parameters ()
    :precondition (and (tracepointer ev47) (allowed))
    :effect (and (not (tracepointer ev47)) (tracepointer ev48) (increase (total-cost) 1)))
  (:action moveinthelog-step-42-ev48-ev49
    :parameters ()
    :precondition (and (tracepointer ev48) (allowed))
    :effect (and (not (tracepointer ev48)) (tracepointer ev49) (increase (total-cost) 1)))
  (:action moveinthelog-step-43-ev49-ev50
    :parameters ()
    :precondition (and (tracepointer ev49) (allowed))
    :effect (and (not (tracepointer ev49)) (tracepointer ev50) (increase (total-cost) 1)))
  (:action moveinthelog-step-42-ev50-ev51
    :parameters ()
    :precondition (and (tracepointer ev50) (allowed))
    :effect (and (not (tracepointer ev50)) (tracepointer ev51) (increase (total-cost) 1)))
  (:action moveinthelog-step-82-ev51-ev52
    :parameters ()
    :precondition (and (tracepointer ev51) (allowed))
    :effect (and (not (tracepointer ev51)) (tracepointer ev52) (increase (total-cost) 1)))
  (:action moveinthelog-step-43-ev52-ev53
    :parameters ()
    :precondition (and (tracepointer ev52) (allowed))
    :effect (and (not (tracepointer ev52)) (tracepointer ev53) (increase (total-cost) 1)))
  (:action moveinthelog-step-42-ev53-ev54
    :parameters ()
    :precondition (and (tracepointer ev53) (allowed))
    :effect (and (not (tracepointer ev53)) (tracepointer ev54) (increase (total-cost) 1)))
  (:action moveinthelog-step-40-ev54-ev55
    :parameters ()
    :precondition (and (tracepointer ev54) (allowed))
    :effect (and (not (tracepointer ev54)) (tracepointer ev55) (increase (total-cost) 1)))
  (:action moveinthelog-step-41-ev55-ev56
    :parameters ()
    :precondition (and (tracepointer ev55) (allowed))
    :effect (and (not (tracepointer ev55)) (tracepointer ev56) (increase (total-cost) 1)))
  (:action moveinthelog-step-42-ev56-ev57
    :parameters ()
    :precondition (and (tracepointer ev56) (allowed))
    :effect (and (not (tracepointer ev56)) (tracepointer ev57) (increase (total-cost) 1)))
  (:action moveinthelog-step-43-ev57-ev58
    :parameters ()
    :precondition (and (tracepointer ev57) (allowed))
    :effect (and (not (tracepointer ev57)) (tracepointer ev58) (increase (total-cost) 1)))
  (:action moveinthelog-step-42-ev58-ev59
    :parameters ()
    :precondition (and (tracepointer ev58) (allowed))
    :effect (and (not (tracepointer ev58)) (tracepointer ev59) (increase (total-cost) 1)))
  (:action moveinthelog-step-40-ev59-ev60
    :parameters ()
    :precondition (and (tracepointer ev59) (allowed))
    :effect (and (not (tracepointer ev59)) (tracepointer ev60) (increase (total-cost) 1)))
  (:action moveinthelog-step-41-ev60-ev61
    :parameters ()
    :precondition (and (tracepointer ev60) (allowed))
    :effect (and (not (tracepointer ev60)) (tracepointer ev61) (increase (total-cost) 1)))
  (:action moveinthelog-step-44-ev61-ev62
    :parameters ()
    :precondition (and (tracepointer ev61) (allowed))
    :effect (and (not (tracepointer ev61)) (tracepointer ev62) (increase (total-cost) 1)))
  (:action moveinthelog-step-47-ev62-ev63
    :parameters ()
    :precondition (and (tracepointer ev62) (allowed))
    :effect (and (not (tracepointer ev62)) (tracepointer ev63) (increase (total-cost) 1)))
  (:action moveinthelog-step-48-ev63-ev64
    :parameters ()
    :precondition (and (tracepointer ev63) (allowed))
    :effect (and (not (tracepointer ev63)) (tracepointer ev64) (increase (total-cost) 1)))
  (:action moveinthelog-step-45-ev64-ev65
    :parameters ()
    :precondition (and (tracepointer ev64) (allowed))
    :effect (and (not (tracepointer ev64)) (tracepointer ev65) (increase (total-cost) 1)))
  (:action moveinthelog-step-47-ev65-ev66
    :parameters ()
    :precondition (and (tracepointer ev65) (allowed))
    :effect (and (not (tracepointer ev65)) (tracepointer ev66) (increase (total-cost) 1)))
  (:action moveinthelog-step-48-ev66-ev67
    :parameters ()
    :precondition (and (tracepointer ev66) (allowed))
    :effect (and (not (tracepointer ev66)) (tracepointer ev67) (increase (total-cost) 1)))
  (:action moveinthelog-step-45-ev67-ev68
    :parameters ()
    :precondition (and (tracepointer ev67) (allowed))
    :effect (and (not (tracepointer ev67)) (tracepointer ev68) (increase (total-cost) 1)))
  (:action moveinthelog-step-47-ev68-ev69
    :parameters ()
    :precondition (and (tracepointer ev68) (allowed))
    :effect (and (not (tracepointer ev68)) (tracepointer ev69) (increase (total-cost) 1)))
  (:action moveinthelog-step-48-ev69-ev70
    :parameters ()
    :precondition (and (tracepointer ev69) (allowed))
    :effect (and (not (tracepointer ev69)) (tracepointer ev70) (increase (total-cost) 1)))
  (:action moveinthelog-step-45-ev70-ev71
    :parameters ()
    :precondition (and (tracepointer ev70) (allowed))
    :effect (and (not (tracepointer ev70)) (tracepointer ev71) (increase (total-cost) 1)))
  (:action moveinthelog-step-46-ev71-ev72
    :parameters ()
    :precondition (and (tracepointer ev71) (allowed))
    :effect (and (not (tracepointer ev71)) (tracepointer ev72) (increase (total-cost) 1)))
  (:action moveinthelog-step-45-ev72-ev73
    :parameters ()
    :precondition (and (tracepointer ev72) (allowed))
    :effect (and (not (tracepointer ev72)) (tracepointer ev73) (increase (total-cost) 1)))
  (:action moveinthelog-step-47-ev73-ev74
    :parameters ()
    :precondition (and (tracepointer ev73) (allowed))
    :effect (and (not (tracepointer ev73)) (tracepointer ev74) (increase (total-cost) 1)))
  (:action moveinthelog-step-48-ev74-ev75
    :parameters ()
    :precondition (and (tracepointer ev74) (allowed))
    :effect (and (not (tracepointer ev74)) (tracepointer ev75) (increase (total-cost) 1)))
  (:action moveinthelog-step-44-ev75-ev76
    :parameters ()
    :precondition (and (tracepointer ev75) (allowed))
    :effect (and (not (tracepointer ev75)) (tracepointer ev76) (increase (total-cost) 1)))
  (:action moveinthelog-step-32-ev76-ev77
    :parameters ()
    :precondition (and (tracepointer ev76) (allowed))
    :effect (and (not (tracepointer ev76)) (tracepointer ev77) (increase (total-cost) 1)))
  (:action moveinthelog-step-47-ev77-ev78
    :parameters ()
    :precondition (and (tracepointer ev77) (allowed))
    :effect (and (not (tracepointer ev77)) (tracepointer ev78) (increase (total-cost) 1)))
  (:action moveinthelog-step-79-ev78-ev79
    :parameters ()
    :precondition (and (tracepointer ev78) (allowed))
    :effect (and (not (tracepointer ev78)) (tracepointer ev79) (increase (total-cost) 1)))
  (:action moveinthelog-step-44-ev79-ev80
    :parameters ()
    :precondition (and (tracepointer ev79) (allowed))
    :effect (and (not (tracepointer ev79)) (tracepointer ev80) (increase (total-cost) 1)))
  (:action moveinthelog-step-49-ev80-ev81
    :parameters ()
    :precondition (and (tracepointer ev80) (allowed))
    :effect (and (not (tracepointer ev80)) (tracepointer ev81) (increase (total-cost) 1)))
  (:action moveinthelog-step-52-ev81-ev82
    :parameters ()
    :precondition (and (tracepointer ev81) (allowed))
    :effect (and (not (tracepointer ev81)) (tracepointer ev82) (increase (total-cost) 1)))
  (:action moveinthelog-step-33-ev82-ev83
    :parameters ()
    :precondition (and (tracepointer ev82) (allowed))
    :effect (and (not (tracepointer ev82)) (tracepointer ev83) (increase (total-cost) 1)))
  (:action moveinthelog-step-59-ev83-ev84
    :parameters ()
    :precondition (and (tracepointer ev83) (allowed))
    :effect (and (not (tracepointer ev83)) (tracepointer ev84) (increase (total-cost) 1)))
  (:action moveinthelog-step-61-ev84-ev85
    :parameters ()
    :precondition (and (tracepointer ev84) (allowed))
    :effect (and (not (tracepointer ev84)) (tracepointer ev85) (increase (total-cost) 1)))
  (:action moveinthelog-step-63-ev85-ev86
    :parameters ()
    :precondition (and (tracepointer ev85) (allowed))
    :effect (and (not (tracepointer ev85)) (tracepointer ev86) (increase (total-cost) 1)))
  (:action moveinthelog-step-35-ev86-ev87
    :parameters ()
    :precondition (and (tracepointer ev86) (allowed))
    :effect (and (not (tracepointer ev86)) (tracepointer ev87) (increase (total-cost) 1)))
  (:action moveinthelog-step-65-ev87-ev88
    :parameters ()
    :precondition (and (tracepointer ev87) (allowed))
    :effect (and (not (tracepointer ev87)) (tracepointer ev88) (increase (total-cost) 1)))
  (:action moveinthelog-step-61-ev88-ev89
    :parameters ()
    :precondition (and (tracepointer ev88) (allowed))
    :effect (and (not (tracepointer ev88)) (tracepointer ev89) (increase (total-cost) 1)))
  (:action moveinthelog-step-89-ev89-ev90
    :parameters ()
    :precondition (and (tracepointer ev89) (allowed))
    :effect (and (not (tracepointer ev89)) (tracepointer ev90) (increase (total-cost) 1)))
  (:action moveinthelog-step-63-ev90-ev91
    :parameters ()
    :precondition (and (tracepointer ev90) (allowed))
    :effect (and (not (tracepointer ev90)) (tracepointer ev91) (increase (total-cost) 1)))
  (:action moveinthelog-step-64-ev91-ev92
    :parameters ()
    :precondition (and (tracepointer ev91) (allowed))
    :effect (and (not (tracepointer ev91)) (tracepointer ev92) (increase (total-cost) 1)))
  (:action moveinthelog-step-43-ev92-ev93
    :parameters ()
    :precondition (and (tracepointer ev92) (allowed))
    :effect (and (not (tracepointer ev92)) (tracepointer ev93) (increase (total-cost) 1)))
  (:action moveinthelog-step-62-ev93-ev94
    :parameters ()
    :precondition (and (tracepointer ev93) (allowed))
    :effect (and (not (tracepointer ev93)) (tracepointer ev94) (increase (total-cost) 1)))
  (:action moveinthelog-step-64-ev94-ev95
    :parameters ()
    :precondition (and (tracepointer ev94) (allowed))
    :effect (and (not (tracepointer ev94)) (tracepointer ev95) (increase (total-cost) 1)))
  (:action moveinthelog-step-66-ev95-ev96
    :parameters ()
    :precondition (and (tracepointer ev95) (allowed))
    :effect (and (not (tracepointer ev95)) (tracepointer ev96) (increase (total-cost) 1)))
  (:action moveinthelog-step-61-ev96-ev97
    :parameters ()
    :precondition (and (tracepointer ev96) (allowed))
    :effect (and (not (tracepointer ev96)) (tracepointer ev97) (increase (total-cost) 1)))
  (:action moveinthelog-step-71-ev97-ev98
    :parameters ()
    :precondition (and (tracepointer ev97) (allowed))
    :effect (and (not (tracepointer ev97)) (tracepointer ev98) (increase (total-cost) 1)))
  (:action moveinthelog-step-63-ev98-ev99
    :parameters ()
    :precondition (and (tracepointer ev98) (allowed))
    :effect (and (not (tracepointer ev98)) (tracepointer ev99) (increase (total-cost) 1)))
  (:action moveinthelog-step-64-ev99-ev100
    :parameters ()
    :precondition (and (tracepointer ev99) (allowed))
    :effect (and (not (tracepointer ev99)) (tracepointer ev100) (increase (total-cost) 1)))
  (:action moveinthelog-step-66-ev100-ev101
    :parameters ()
    :precondition (and (tracepointer ev100) (allowed))
    :effect (and (not (tracepointer ev100)) (tracepointer ev101) (increase (total-cost) 1)))
  (:action moveinthelog-step-61-ev101-ev102
    :parameters ()
    :precondition (and (tracepointer ev101) (allowed))
    :effect (and (not (tracepointer ev101)) (tracepointer ev102) (increase (total-cost) 1)))
  (:action moveinthelog-step-23-ev102-ev103
    :parameters ()
    :precondition (and (tracepointer ev102) (allowed))
    :effect (and (not (tracepointer ev102)) (tracepointer ev103) (increase (total-cost) 1)))
  (:action moveinthelog-step-63-ev103-ev104
    :parameters ()
    :precondition (and (tracepointer ev103) (allowed))
    :effect (and (not (tracepointer ev103)) (tracepointer ev104) (increase (total-cost) 1)))
  (:action moveinthelog-step-64-ev104-ev105
    :parameters ()
    :precondition (and (tracepointer ev104) (allowed))
    :effect (and (not (tracepointer ev104)) (tracepointer ev105) (increase (total-cost) 1)))
  (:action moveinthelog-step-65-ev105-ev106
    :parameters ()
    :precondition (and (tracepointer ev105) (allowed))
    :effect (and (not (tracepointer ev105)) (tracepointer ev106) (increase (total-cost) 1)))
  (:action moveinthelog-step-61-ev106-ev107
    :parameters ()
    :precondition (and (tracepointer ev106) (allowed))
    :effect (and (not (tracepointer ev106)) (tracepointer ev107) (increase (total-cost) 1)))
  (:action moveinthelog-step-62-ev107-ev108
    :parameters ()
    :precondition (and (tracepointer ev107) (allowed))
    :effect (and (not (tracepointer ev107)) (tracepointer ev108) (increase (total-cost) 1)))
  (:action moveinthelog-step-63-ev108-ev109
    :parameters ()
    :precondition (and (tracepointer ev108) (allowed))
    :effect (and (not (tracepointer ev108)) (tracepointer ev109) (increase (total-cost) 1)))
  (:action moveinthelog-step-64-ev109-ev110
    :parameters ()
    :precondition (and (tracepointer ev109) (allowed))
    :effect (and (not (tracepointer ev109)) (tracepointer ev110) (increase (total-cost) 1)))
  (:action moveinthelog-step-65-ev110-ev111
    :parameters ()
    :precondition (and (tracepointer ev110) (allowed))
    :effect (and (not (tracepointer ev110)) (tracepointer ev111) (increase (total-cost) 1)))
  (:action moveinthelog-step-61-ev111-ev112
    :parameters ()
    :precondition (and (tracepointer ev111) (allowed))
    :effect (and (not (tracepointer ev111)) (tracepointer ev112) (increase (total-cost) 1)))
  (:action moveinthelog-step-62-ev112-ev113
    :parameters ()
    :precondition (and (tracepointer ev112) (allowed))
    :effect (and (not (tracepointer ev112)) (tracepointer ev113) (increase (total-cost) 1)))
  (:action moveinthelog-step-63-ev113-ev114
    :parameters ()
    :precondition (and (tracepointer ev113) (allowed))
    :effect (and (not (tracepointer ev113)) (tracepointer ev114) (increase (total-cost) 1)))
  (:action moveinthelog-step-64-ev114-ev115
    :parameters ()
    :precondition (and (tracepointer ev114) (allowed))
    :effect (and (not (tracepointer ev114)) (tracepointer ev115) (increase (total-cost) 1)))
  (:action moveinthelog-step-67-ev115-ev116
    :parameters ()
    :precondition (and (tracepointer ev115) (allowed))
    :effect (and (not (tracepointer ev115)) (tracepointer ev116) (increase (total-cost) 1)))
  (:action moveinthelog-step-68-ev116-ev117
    :parameters ()
    :precondition (and (tracepointer ev116) (allowed))
    :effect (and (not (tracepointer ev116)) (tracepointer ev117) (increase (total-cost) 1)))
  (:action moveinthelog-step-69-ev117-ev118
    :parameters ()
    :precondition (and (tracepointer ev117) (allowed))
    :effect (and (not (tracepointer ev117)) (tracepointer ev118) (increase (total-cost) 1)))
  (:action moveinthelog-step-70-ev118-ev119
    :parameters ()
    :precondition (and (tracepointer ev118) (allowed))
    :effect (and (not (tracepointer ev118)) (tracepointer ev119) (increase (total-cost) 1)))
  (:action moveinthelog-step-71-ev119-ev120
    :parameters ()
    :precondition (and (tracepointer ev119) (allowed))
    :effect (and (not (tracepointer ev119)) (tracepointer ev120) (increase (total-cost) 1)))
  (:action moveinthelog-step-74-ev120-ev121
    :parameters ()
    :precondition (and (tracepointer ev120) (allowed))
    :effect (and (not (tracepointer ev120)) (tracepointer ev121) (increase (total-cost) 1)))
  (:action moveinthelog-step-75-ev121-ev122
    :parameters ()
    :precondition (and (tracepointer ev121) (allowed))
    :effect (and (not (tracepointer ev121)) (tracepointer ev122) (increase (total-cost) 1)))
  (:action moveinthelog-step-78-ev122-ev123
    :parameters ()
    :precondition (and (tracepointer ev122) (allowed))
    :effect (and (not (tracepointer ev122)) (tracepointer ev123) (increase (total-cost) 1)))
  (:action moveinthelog-step-85-ev123-ev124
    :parameters ()
    :precondition (and (tracepointer ev123) (allowed))
    :effect (and (not (tracepointer ev123)) (tracepointer ev124) (increase (total-cost) 1)))
  (:action moveinthelog-step-87-ev124-ev125
    :parameters ()
    :precondition (and (tracepointer ev124) (allowed))
    :effect (and (not (tracepointer ev124)) (tracepointer ev125) (increase (total-cost) 1)))
  (:action moveinthelog-step-87-ev125-ev126
    :parameters ()
    :precondition (and (tracepointer ev125) (allowed))
    :effect (and (not (tracepointer ev125)) (tracepointer ev126) (increase (total-cost) 1)))
  (:action moveinthelog-step-86-ev126-ev127
    :parameters ()
    :precondition (and (tracepointer ev126) (allowed))
    :effect (and (not (tracepointer ev126)) (tracepointer ev127) (increase (total-cost) 1)))
  (:action moveinthelog-step-88-ev127-ev128
    :parameters ()
    :precondition (and (tracepointer ev127) (allowed))
    :effect (and (not (tracepointer ev127)) (tracepointer ev128) (increase (total-cost) 1)))
  (:action moveinthelog-step-90-ev128-ev129
    :parameters ()
    :precondition (and (tracepointer ev128) (allowed))
    :effect (and (not (tracepointer ev128)) (tracepointer ev129) (increase (total-cost) 1)))
  (:action moveinthelog-step-91-ev129-ev130
    :parameters ()
    :precondition (and (tracepointer ev129) (allowed))
    :effect (and (not (tracepointer ev129)) (tracepointer ev130) (increase (total-cost) 1)))
  (:action moveinthelog-step-92-ev130-ev131
    :parameters ()
    :precondition (and (tracepointer ev130) (allowed))
    :effect (and (not (tracepointer ev130)) (tracepointer ev131) (increase (total-cost) 1)))
  (:action moveinthelog-step-36-ev131-ev132
    :parameters ()
    :precondition (and (tracepointer ev131) (allowed))
    :effect (and (not (tracepointer ev131)) (tracepointer ev132) (increase (total-cost) 1)))
  (:action moveinthelog-step-11-ev132-ev133
    :parameters ()
    :precondition (and (tracepointer ev132) (allowed))
    :effect (and (not (tracepointer ev132)) (tracepointer ev133) (increase (total-cost) 1)))
  (:action moveinthelog-step-98-ev133-ev134
    :parameters ()
    :precondition (and (tracepointer ev133) (allowed))
    :effect (and (not (tracepointer ev133)) (tracepointer ev134) (increase (total-cost) 1)))
  (:action moveinthelog-step-99-ev134-evend
    :parameters ()
    :precondition (and (tracepointer ev134) (allowed))
    :effect (and (not (tracepointer ev134)) (tracepointer evend) (increase (total-cost) 1)))
)
