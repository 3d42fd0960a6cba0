; Aligning a trace of 204 events with a process net of 247 places and 276 transitions
; (217 of them labelled), every move a schema without parameters over constants.
(define (domain petri-net-alignment)
  (:requirements :typing :equality :action-costs)
  (:types place event)
  (:constants
    pl459 pl962 pl368 pl399 pl1007 pl286 pl512 pl899 pl404 pl129 pl844 pl813 - place
    pl223 pl118 pl840 pl324 pl808 pl518 pl663 pl321 pl686 pl248 pl944 pl242 - place
    pl993 pl729 pl201 pl280 pl1046 pl364 pl571 pl559 pl1003 pl985 pl283 pl1043 - place
    pl697 pl353 pl798 pl490 pl413 pl1070 pl728 pl992 pl1025 pl526 pl805 pl1078 - place
    pl261 pl724 pl101 pl1080 pl809 pl565 pl210 pl959 pl239 pl463 pl867 pl562 - place
    pl1075 pl542 pl382 pl196 pl137 pl173 pl391 pl753 pl924 pl1010 pl1083 pl288 - place
    pl891 pl523 pl433 pl163 pl528 pl443 pl142 pl612 pl107 pl689 pl1064 pl585 - place
    pl751 pl932 pl232 pl849 pl777 pl561 pl233 pl1085 pl581 pl629 pl1029 pl496 - place
    pl375 pl425 pl1065 pl427 pl692 pl397 pl451 pl116 pl317 pl1077 pl267 pl501 - place
    pl408 pl291 pl192 pl418 pl405 pl1009 pl268 pl995 pl367 pl1051 pl1031 pl736 - place
    pl733 pl555 pl539 pl253 pl746 pl301 pl674 pl522 pl422 pl410 pl974 pl842 - place
    pl386 pl627 pl305 pl679 pl1071 pl531 pl624 pl880 pl931 pl265 pl906 pl576 - place
    pl181 pl727 pl312 pl881 pl191 pl113 pl218 pl229 pl373 pl669 pl783 pl900 - place
    pl314 pl775 pl135 pl529 pl258 pl611 pl803 pl883 pl871 pl453 pl682 pl409 - place
    pl516 pl310 pl127 pl508 pl545 pl1011 pl633 pl407 pl120 pl517 pl335 pl481 - place
    pl569 pl996 pl180 pl551 pl225 pl957 pl735 pl577 pl888 pl641 pl290 pl990 - place
    pl323 pl440 pl951 pl936 pl235 pl475 pl359 pl1035 pl776 pl946 pl184 pl1074 - place
    pl635 pl428 pl578 pl176 pl640 pl737 pl841 pl929 pl458 pl145 pl255 pl604 - place
    pl897 pl743 pl892 pl832 pl1048 pl963 pl264 pl831 pl673 pl461 pl228 pl457 - place
    pl890 pl143 pl661 pl444 pl169 pl309 pl701 pl594 pl603 pl438 pl631 pl865 - place
    pl247 pl698 pl814 pl709 pl968 pl495 pl607 - place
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
    ev133 ev134 ev135 ev136 ev137 ev138 ev139 ev140 ev141 ev142 ev143 ev144 - event
    ev145 ev146 ev147 ev148 ev149 ev150 ev151 ev152 ev153 ev154 ev155 ev156 - event
    ev157 ev158 ev159 ev160 ev161 ev162 ev163 ev164 ev165 ev166 ev167 ev168 - event
    ev169 ev170 ev171 ev172 ev173 ev174 ev175 ev176 ev177 ev178 ev179 ev180 - event
    ev181 ev182 ev183 ev184 ev185 ev186 ev187 ev188 ev189 ev190 ev191 ev192 - event
    ev193 ev194 ev195 ev196 ev197 ev198 ev199 ev200 ev201 ev202 ev203 ev204 - event
    evend - event
  )
  (:predicates (token ?p - place) (tracepointer ?e - event) (allowed))
  (:functions (total-cost) - number)
  (:action movesync-step-209-ev196
    :parameters ()
    :precondition (and (token pl968) (tracepointer ev196))
    :effect (and (not (token pl968)) (not (tracepointer ev196)) (allowed) (token pl709) (tracepointer ev197)))
  (:action moveinthemodel-step-209
    :parameters ()
    :precondition (token pl968)
    :effect (and (not (allowed)) (not (token pl968)) (token pl709) (increase (total-cost) 1)))
  (:action movesync-step-30-ev14
    :parameters ()
    :precondition (and (token pl490) (tracepointer ev14))
    :effect (and (not (token pl490)) (not (tracepointer ev14)) (allowed) (token pl1043) (tracepointer ev15)))
  (:action moveinthemodel-step-30
    :parameters ()
    :precondition (token pl490)
    :effect (and (not (allowed)) (not (token pl490)) (token pl1043) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-0
    :parameters ()
    :precondition (and (token pl594) (token pl603))
    :effect (and (not (allowed)) (not (token pl594)) (not (token pl603)) (token pl321) (increase (total-cost) 0)))
  (:action movesync-step-48-ev26
    :parameters ()
    :precondition (and (token pl1007) (tracepointer ev26))
    :effect (and (not (token pl1007)) (not (tracepointer ev26)) (allowed) (token pl239) (tracepointer ev27)))
  (:action moveinthemodel-step-48
    :parameters ()
    :precondition (token pl1007)
    :effect (and (not (allowed)) (not (token pl1007)) (token pl239) (increase (total-cost) 1)))
  (:action movesync-step-90-ev59
    :parameters ()
    :precondition (and (token pl501) (tracepointer ev59))
    :effect (and (not (token pl501)) (not (tracepointer ev59)) (allowed) (token pl418) (tracepointer ev60)))
  (:action moveinthemodel-step-90
    :parameters ()
    :precondition (token pl501)
    :effect (and (not (allowed)) (not (token pl501)) (token pl418) (increase (total-cost) 1)))
  (:action moveinthemodel-step-118
    :parameters ()
    :precondition (token pl305)
    :effect (and (not (allowed)) (not (token pl305)) (token pl813) (increase (total-cost) 1)))
  (:action moveinthemodel-step-44
    :parameters ()
    :precondition (token pl1007)
    :effect (and (not (allowed)) (not (token pl1007)) (token pl239) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-1
    :parameters ()
    :precondition (token pl631)
    :effect (and (not (allowed)) (not (token pl631)) (token pl686) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-2
    :parameters ()
    :precondition (and (token pl1025) (token pl526))
    :effect (and (not (allowed)) (not (token pl1025)) (not (token pl526)) (token pl1007) (increase (total-cost) 0)))
  (:action moveinthemodel-step-5
    :parameters ()
    :precondition (token pl993)
    :effect (and (not (allowed)) (not (token pl993)) (token pl729) (increase (total-cost) 1)))
  (:action moveinthemodel-step-13
    :parameters ()
    :precondition (token pl1046)
    :effect (and (not (allowed)) (not (token pl1046)) (token pl559) (increase (total-cost) 1)))
  (:action moveinthemodel-step-136
    :parameters ()
    :precondition (token pl576)
    :effect (and (not (allowed)) (not (token pl576)) (token pl312) (increase (total-cost) 1)))
  (:action movesync-step-73-ev46
    :parameters ()
    :precondition (and (token pl612) (tracepointer ev46))
    :effect (and (not (token pl612)) (not (tracepointer ev46)) (allowed) (token pl232) (tracepointer ev47)))
  (:action moveinthemodel-step-73
    :parameters ()
    :precondition (token pl612)
    :effect (and (not (allowed)) (not (token pl612)) (token pl232) (increase (total-cost) 1)))
  (:action movesync-step-208-ev177
    :parameters ()
    :precondition (and (token pl968) (tracepointer ev177))
    :effect (and (not (token pl968)) (not (tracepointer ev177)) (allowed) (token pl709) (tracepointer ev178)))
  (:action movesync-step-208-ev185
    :parameters ()
    :precondition (and (token pl968) (tracepointer ev185))
    :effect (and (not (token pl968)) (not (tracepointer ev185)) (allowed) (token pl709) (tracepointer ev186)))
  (:action movesync-step-208-ev199
    :parameters ()
    :precondition (and (token pl968) (tracepointer ev199))
    :effect (and (not (token pl968)) (not (tracepointer ev199)) (allowed) (token pl709) (tracepointer ev200)))
  (:action movesync-step-208-ev203
    :parameters ()
    :precondition (and (token pl968) (tracepointer ev203))
    :effect (and (not (token pl968)) (not (tracepointer ev203)) (allowed) (token pl709) (tracepointer ev204)))
  (:action moveinthemodel-step-208
    :parameters ()
    :precondition (token pl968)
    :effect (and (not (allowed)) (not (token pl968)) (token pl709) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-3
    :parameters ()
    :precondition (token pl709)
    :effect (and (not (allowed)) (not (token pl709)) (token pl698) (increase (total-cost) 0)))
  (:action movesync-step-29-ev13
    :parameters ()
    :precondition (and (token pl413) (tracepointer ev13))
    :effect (and (not (token pl413)) (not (tracepointer ev13)) (allowed) (token pl490) (tracepointer ev14)))
  (:action moveinthemodel-step-29
    :parameters ()
    :precondition (token pl413)
    :effect (and (not (allowed)) (not (token pl413)) (token pl490) (increase (total-cost) 1)))
  (:action movesync-step-147-ev103
    :parameters ()
    :precondition (and (token pl611) (tracepointer ev103))
    :effect (and (not (token pl611)) (not (tracepointer ev103)) (allowed) (token pl871) (tracepointer ev104)))
  (:action moveinthemodel-step-147
    :parameters ()
    :precondition (token pl611)
    :effect (and (not (allowed)) (not (token pl611)) (token pl871) (increase (total-cost) 1)))
  (:action moveinthemodel-step-134
    :parameters ()
    :precondition (token pl906)
    :effect (and (not (allowed)) (not (token pl906)) (token pl576) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-4
    :parameters ()
    :precondition (token pl906)
    :effect (and (not (allowed)) (not (token pl906)) (token pl576) (increase (total-cost) 0)))
  (:action moveinthemodel-step-86
    :parameters ()
    :precondition (token pl777)
    :effect (and (not (allowed)) (not (token pl777)) (token pl561) (increase (total-cost) 1)))
  (:action movesync-step-65-ev43
    :parameters ()
    :precondition (and (token pl142) (tracepointer ev43))
    :effect (and (not (token pl142)) (not (tracepointer ev43)) (allowed) (token pl512) (tracepointer ev44)))
  (:action moveinthemodel-step-65
    :parameters ()
    :precondition (token pl142)
    :effect (and (not (allowed)) (not (token pl142)) (token pl512) (increase (total-cost) 1)))
  (:action movesync-step-75-ev49
    :parameters ()
    :precondition (and (token pl849) (tracepointer ev49))
    :effect (and (not (token pl849)) (not (tracepointer ev49)) (allowed) (token pl107) (tracepointer ev50)))
  (:action moveinthemodel-step-75
    :parameters ()
    :precondition (token pl849)
    :effect (and (not (allowed)) (not (token pl849)) (token pl107) (increase (total-cost) 1)))
  (:action moveinthemodel-step-165
    :parameters ()
    :precondition (token pl324)
    :effect (and (not (allowed)) (not (token pl324)) (token pl1035) (increase (total-cost) 1)))
  (:action moveinthemodel-step-128
    :parameters ()
    :precondition (token pl1071)
    :effect (and (not (allowed)) (not (token pl1071)) (token pl931) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-5
    :parameters ()
    :precondition (and (token pl803) (token pl883) (token pl871))
    :effect (and (not (allowed)) (not (token pl803)) (not (token pl883)) (not (token pl871)) (token pl900) (increase (total-cost) 0)))
  (:action movesync-step-84-ev56
    :parameters ()
    :precondition (and (token pl1085) (tracepointer ev56))
    :effect (and (not (token pl1085)) (not (tracepointer ev56)) (allowed) (token pl581) (tracepointer ev57)))
  (:action moveinthemodel-step-84
    :parameters ()
    :precondition (token pl1085)
    :effect (and (not (allowed)) (not (token pl1085)) (token pl581) (increase (total-cost) 1)))
  (:action movesync-step-146-ev38
    :parameters ()
    :precondition (and (token pl258) (tracepointer ev38))
    :effect (and (not (token pl258)) (not (tracepointer ev38)) (allowed) (token pl883) (tracepointer ev39)))
  (:action movesync-step-146-ev101
    :parameters ()
    :precondition (and (token pl258) (tracepointer ev101))
    :effect (and (not (token pl258)) (not (tracepointer ev101)) (allowed) (token pl883) (tracepointer ev102)))
  (:action moveinthemodel-step-146
    :parameters ()
    :precondition (token pl258)
    :effect (and (not (allowed)) (not (token pl258)) (token pl883) (increase (total-cost) 1)))
  (:action movesync-step-83-ev55
    :parameters ()
    :precondition (and (token pl233) (tracepointer ev55))
    :effect (and (not (token pl233)) (not (tracepointer ev55)) (allowed) (token pl1085) (tracepointer ev56)))
  (:action moveinthemodel-step-83
    :parameters ()
    :precondition (token pl233)
    :effect (and (not (allowed)) (not (token pl233)) (token pl1085) (increase (total-cost) 1)))
  (:action movesync-step-97-ev63
    :parameters ()
    :precondition (and (token pl116) (tracepointer ev63))
    :effect (and (not (token pl116)) (not (tracepointer ev63)) (allowed) (token pl317) (tracepointer ev64)))
  (:action moveinthemodel-step-97
    :parameters ()
    :precondition (token pl116)
    :effect (and (not (allowed)) (not (token pl116)) (token pl317) (increase (total-cost) 1)))
  (:action moveinthemodel-step-167
    :parameters ()
    :precondition (token pl776)
    :effect (and (not (allowed)) (not (token pl776)) (token pl184) (increase (total-cost) 1)))
  (:action movesync-step-21-ev4
    :parameters ()
    :precondition (and (token pl364) (tracepointer ev4))
    :effect (and (not (token pl364)) (not (tracepointer ev4)) (allowed) (token pl1046) (tracepointer ev5)))
  (:action moveinthemodel-step-21
    :parameters ()
    :precondition (token pl364)
    :effect (and (not (allowed)) (not (token pl364)) (token pl1046) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-6
    :parameters ()
    :precondition (token pl517)
    :effect (and (not (allowed)) (not (token pl517)) (token pl936) (token pl235) (increase (total-cost) 0)))
  (:action moveinthemodel-step-70
    :parameters ()
    :precondition (token pl751)
    :effect (and (not (allowed)) (not (token pl751)) (token pl932) (increase (total-cost) 1)))
  (:action movesync-step-108-ev74
    :parameters ()
    :precondition (and (token pl746) (tracepointer ev74))
    :effect (and (not (token pl746)) (not (tracepointer ev74)) (allowed) (token pl301) (tracepointer ev75)))
  (:action moveinthemodel-step-108
    :parameters ()
    :precondition (token pl746)
    :effect (and (not (allowed)) (not (token pl746)) (token pl301) (increase (total-cost) 1)))
  (:action movesync-step-38-ev25
    :parameters ()
    :precondition (and (token pl1080) (tracepointer ev25))
    :effect (and (not (token pl1080)) (not (tracepointer ev25)) (allowed) (token pl809) (tracepointer ev26)))
  (:action moveinthemodel-step-38
    :parameters ()
    :precondition (token pl1080)
    :effect (and (not (allowed)) (not (token pl1080)) (token pl809) (increase (total-cost) 1)))
  (:action movesync-step-211-ev178
    :parameters ()
    :precondition (and (token pl709) (tracepointer ev178))
    :effect (and (not (token pl709)) (not (tracepointer ev178)) (allowed) (token pl495) (tracepointer ev179)))
  (:action movesync-step-211-ev182
    :parameters ()
    :precondition (and (token pl709) (tracepointer ev182))
    :effect (and (not (token pl709)) (not (tracepointer ev182)) (allowed) (token pl495) (tracepointer ev183)))
  (:action movesync-step-211-ev186
    :parameters ()
    :precondition (and (token pl709) (tracepointer ev186))
    :effect (and (not (token pl709)) (not (tracepointer ev186)) (allowed) (token pl495) (tracepointer ev187)))
  (:action movesync-step-211-ev193
    :parameters ()
    :precondition (and (token pl709) (tracepointer ev193))
    :effect (and (not (token pl709)) (not (tracepointer ev193)) (allowed) (token pl495) (tracepointer ev194)))
  (:action movesync-step-211-ev200
    :parameters ()
    :precondition (and (token pl709) (tracepointer ev200))
    :effect (and (not (token pl709)) (not (tracepointer ev200)) (allowed) (token pl495) (tracepointer ev201)))
  (:action moveinthemodel-step-211
    :parameters ()
    :precondition (token pl709)
    :effect (and (not (allowed)) (not (token pl709)) (token pl495) (increase (total-cost) 1)))
  (:action movesync-step-57-ev35
    :parameters ()
    :precondition (and (token pl1083) (tracepointer ev35))
    :effect (and (not (token pl1083)) (not (tracepointer ev35)) (allowed) (token pl523) (tracepointer ev36)))
  (:action moveinthemodel-step-57
    :parameters ()
    :precondition (token pl1083)
    :effect (and (not (allowed)) (not (token pl1083)) (token pl523) (increase (total-cost) 1)))
  (:action movesync-step-195-ev141
    :parameters ()
    :precondition (and (token pl963) (tracepointer ev141))
    :effect (and (not (token pl963)) (not (tracepointer ev141)) (allowed) (token pl892) (tracepointer ev142)))
  (:action movesync-step-195-ev150
    :parameters ()
    :precondition (and (token pl963) (tracepointer ev150))
    :effect (and (not (token pl963)) (not (tracepointer ev150)) (allowed) (token pl892) (tracepointer ev151)))
  (:action movesync-step-195-ev166
    :parameters ()
    :precondition (and (token pl963) (tracepointer ev166))
    :effect (and (not (token pl963)) (not (tracepointer ev166)) (allowed) (token pl892) (tracepointer ev167)))
  (:action moveinthemodel-step-195
    :parameters ()
    :precondition (token pl963)
    :effect (and (not (allowed)) (not (token pl963)) (token pl892) (increase (total-cost) 1)))
  (:action movesync-step-161-ev113
    :parameters ()
    :precondition (and (token pl990) (tracepointer ev113))
    :effect (and (not (token pl990)) (not (tracepointer ev113)) (allowed) (token pl440) (tracepointer ev114)))
  (:action moveinthemodel-step-161
    :parameters ()
    :precondition (token pl990)
    :effect (and (not (allowed)) (not (token pl990)) (token pl440) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-7
    :parameters ()
    :precondition (token pl229)
    :effect (and (not (allowed)) (not (token pl229)) (token pl529) (token pl258) (token pl611) (increase (total-cost) 0)))
  (:action movesync-step-28-ev12
    :parameters ()
    :precondition (and (token pl283) (tracepointer ev12))
    :effect (and (not (token pl283)) (not (tracepointer ev12)) (allowed) (token pl413) (tracepointer ev13)))
  (:action moveinthemodel-step-28
    :parameters ()
    :precondition (token pl283)
    :effect (and (not (allowed)) (not (token pl283)) (token pl413) (increase (total-cost) 1)))
  (:action movesync-step-141-ev96
    :parameters ()
    :precondition (and (token pl191) (tracepointer ev96))
    :effect (and (not (token pl191)) (not (tracepointer ev96)) (allowed) (token pl881) (tracepointer ev97)))
  (:action moveinthemodel-step-141
    :parameters ()
    :precondition (token pl191)
    :effect (and (not (allowed)) (not (token pl191)) (token pl881) (increase (total-cost) 1)))
  (:action moveinthemodel-step-2
    :parameters ()
    :precondition (token pl242)
    :effect (and (not (allowed)) (not (token pl242)) (token pl248) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-8
    :parameters ()
    :precondition (and (token pl508) (token pl545) (token pl1011))
    :effect (and (not (allowed)) (not (token pl508)) (not (token pl545)) (not (token pl1011)) (token pl775) (increase (total-cost) 0)))
  (:action movesync-step-20-ev6
    :parameters ()
    :precondition (and (token pl1003) (tracepointer ev6))
    :effect (and (not (token pl1003)) (not (tracepointer ev6)) (allowed) (token pl364) (tracepointer ev7)))
  (:action moveinthemodel-step-20
    :parameters ()
    :precondition (token pl1003)
    :effect (and (not (allowed)) (not (token pl1003)) (token pl364) (increase (total-cost) 1)))
  (:action movesync-step-104-ev69
    :parameters ()
    :precondition (and (token pl539) (tracepointer ev69))
    :effect (and (not (token pl539)) (not (tracepointer ev69)) (allowed) (token pl995) (tracepointer ev70)))
  (:action movesync-step-104-ev105
    :parameters ()
    :precondition (and (token pl539) (tracepointer ev105))
    :effect (and (not (token pl539)) (not (tracepointer ev105)) (allowed) (token pl995) (tracepointer ev106)))
  (:action moveinthemodel-step-104
    :parameters ()
    :precondition (token pl539)
    :effect (and (not (allowed)) (not (token pl539)) (token pl995) (increase (total-cost) 1)))
  (:action moveinthemodel-step-155
    :parameters ()
    :precondition (token pl551)
    :effect (and (not (allowed)) (not (token pl551)) (token pl735) (increase (total-cost) 1)))
  (:action movesync-step-66-ev44
    :parameters ()
    :precondition (and (token pl512) (tracepointer ev44))
    :effect (and (not (token pl512)) (not (tracepointer ev44)) (allowed) (token pl689) (tracepointer ev45)))
  (:action movesync-step-66-ev157
    :parameters ()
    :precondition (and (token pl512) (tracepointer ev157))
    :effect (and (not (token pl512)) (not (tracepointer ev157)) (allowed) (token pl689) (tracepointer ev158)))
  (:action moveinthemodel-step-66
    :parameters ()
    :precondition (token pl512)
    :effect (and (not (allowed)) (not (token pl512)) (token pl689) (increase (total-cost) 1)))
  (:action movesync-step-189-ev145
    :parameters ()
    :precondition (and (token pl264) (tracepointer ev145))
    :effect (and (not (token pl264)) (not (tracepointer ev145)) (allowed) (token pl832) (tracepointer ev146)))
  (:action movesync-step-189-ev168
    :parameters ()
    :precondition (and (token pl264) (tracepointer ev168))
    :effect (and (not (token pl264)) (not (tracepointer ev168)) (allowed) (token pl832) (tracepointer ev169)))
  (:action moveinthemodel-step-189
    :parameters ()
    :precondition (token pl264)
    :effect (and (not (allowed)) (not (token pl264)) (token pl832) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-9
    :parameters ()
    :precondition (token pl674)
    :effect (and (not (allowed)) (not (token pl674)) (token pl974) (increase (total-cost) 0)))
  (:action moveinthemodel-step-99
    :parameters ()
    :precondition (token pl129)
    :effect (and (not (allowed)) (not (token pl129)) (token pl1051) (increase (total-cost) 1)))
  (:action movesync-step-198-ev174
    :parameters ()
    :precondition (and (token pl457) (tracepointer ev174))
    :effect (and (not (token pl457)) (not (tracepointer ev174)) (allowed) (token pl228) (tracepointer ev175)))
  (:action moveinthemodel-step-198
    :parameters ()
    :precondition (token pl457)
    :effect (and (not (allowed)) (not (token pl457)) (token pl228) (increase (total-cost) 1)))
  (:action movesync-step-24-ev8
    :parameters ()
    :precondition (and (token pl985) (tracepointer ev8))
    :effect (and (not (token pl985)) (not (tracepointer ev8)) (allowed) (token pl798) (tracepointer ev9)))
  (:action moveinthemodel-step-24
    :parameters ()
    :precondition (token pl985)
    :effect (and (not (allowed)) (not (token pl985)) (token pl798) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-10
    :parameters ()
    :precondition (token pl438)
    :effect (and (not (allowed)) (not (token pl438)) (token pl247) (increase (total-cost) 0)))
  (:action moveinthemodel-step-133
    :parameters ()
    :precondition (token pl906)
    :effect (and (not (allowed)) (not (token pl906)) (token pl576) (increase (total-cost) 1)))
  (:action moveinthemodel-step-120
    :parameters ()
    :precondition (token pl305)
    :effect (and (not (allowed)) (not (token pl305)) (token pl813) (increase (total-cost) 1)))
  (:action movesync-step-194-ev140
    :parameters ()
    :precondition (and (token pl461) (tracepointer ev140))
    :effect (and (not (token pl461)) (not (tracepointer ev140)) (allowed) (token pl963) (tracepointer ev141)))
  (:action movesync-step-194-ev165
    :parameters ()
    :precondition (and (token pl461) (tracepointer ev165))
    :effect (and (not (token pl461)) (not (tracepointer ev165)) (allowed) (token pl963) (tracepointer ev166)))
  (:action movesync-step-194-ev172
    :parameters ()
    :precondition (and (token pl461) (tracepointer ev172))
    :effect (and (not (token pl461)) (not (tracepointer ev172)) (allowed) (token pl963) (tracepointer ev173)))
  (:action moveinthemodel-step-194
    :parameters ()
    :precondition (token pl461)
    :effect (and (not (allowed)) (not (token pl461)) (token pl963) (increase (total-cost) 1)))
  (:action movesync-step-180-ev126
    :parameters ()
    :precondition (and (token pl145) (tracepointer ev126))
    :effect (and (not (token pl145)) (not (tracepointer ev126)) (allowed) (token pl841) (tracepointer ev127)))
  (:action moveinthemodel-step-180
    :parameters ()
    :precondition (token pl145)
    :effect (and (not (allowed)) (not (token pl145)) (token pl841) (increase (total-cost) 1)))
  (:action moveinthemodel-step-205
    :parameters ()
    :precondition (token pl309)
    :effect (and (not (allowed)) (not (token pl309)) (token pl594) (increase (total-cost) 1)))
  (:action moveinthemodel-step-6
    :parameters ()
    :precondition (token pl729)
    :effect (and (not (allowed)) (not (token pl729)) (token pl201) (increase (total-cost) 1)))
  (:action movesync-step-81-ev54
    :parameters ()
    :precondition (and (token pl397) (tracepointer ev54))
    :effect (and (not (token pl397)) (not (tracepointer ev54)) (allowed) (token pl427) (tracepointer ev55)))
  (:action moveinthemodel-step-81
    :parameters ()
    :precondition (token pl397)
    :effect (and (not (allowed)) (not (token pl397)) (token pl427) (increase (total-cost) 1)))
  (:action movesync-step-158-ev120
    :parameters ()
    :precondition (and (token pl641) (tracepointer ev120))
    :effect (and (not (token pl641)) (not (tracepointer ev120)) (allowed) (token pl888) (tracepointer ev121)))
  (:action moveinthemodel-step-158
    :parameters ()
    :precondition (token pl641)
    :effect (and (not (allowed)) (not (token pl641)) (token pl888) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-11
    :parameters ()
    :precondition (token pl962)
    :effect (and (not (allowed)) (not (token pl962)) (token pl1046) (increase (total-cost) 0)))
  (:action moveinthemodel-step-7
    :parameters ()
    :precondition (token pl201)
    :effect (and (not (allowed)) (not (token pl201)) (token pl962) (increase (total-cost) 1)))
  (:action movesync-step-153-ev109
    :parameters ()
    :precondition (and (token pl783) (tracepointer ev109))
    :effect (and (not (token pl783)) (not (tracepointer ev109)) (allowed) (token pl135) (tracepointer ev110)))
  (:action moveinthemodel-step-153
    :parameters ()
    :precondition (token pl783)
    :effect (and (not (allowed)) (not (token pl783)) (token pl135) (increase (total-cost) 1)))
  (:action movesync-step-105-ev70
    :parameters ()
    :precondition (and (token pl995) (tracepointer ev70))
    :effect (and (not (token pl995)) (not (tracepointer ev70)) (allowed) (token pl367) (tracepointer ev71)))
  (:action moveinthemodel-step-105
    :parameters ()
    :precondition (token pl995)
    :effect (and (not (allowed)) (not (token pl995)) (token pl367) (increase (total-cost) 1)))
  (:action movesync-step-100-ev66
    :parameters ()
    :precondition (and (token pl1031) (tracepointer ev66))
    :effect (and (not (token pl1031)) (not (tracepointer ev66)) (allowed) (token pl733) (tracepointer ev67)))
  (:action moveinthemodel-step-100
    :parameters ()
    :precondition (token pl1031)
    :effect (and (not (allowed)) (not (token pl1031)) (token pl733) (increase (total-cost) 1)))
  (:action moveinthemodel-step-199
    :parameters ()
    :precondition (token pl228)
    :effect (and (not (allowed)) (not (token pl228)) (token pl890) (increase (total-cost) 1)))
  (:action moveinthemodel-step-169
    :parameters ()
    :precondition (token pl640)
    :effect (and (not (allowed)) (not (token pl640)) (token pl578) (increase (total-cost) 1)))
  (:action movesync-step-212-ev142
    :parameters ()
    :precondition (and (token pl495) (tracepointer ev142))
    :effect (and (not (token pl495)) (not (tracepointer ev142)) (allowed) (token pl814) (tracepointer ev143)))
  (:action movesync-step-212-ev179
    :parameters ()
    :precondition (and (token pl495) (tracepointer ev179))
    :effect (and (not (token pl495)) (not (tracepointer ev179)) (allowed) (token pl814) (tracepointer ev180)))
  (:action movesync-step-212-ev194
    :parameters ()
    :precondition (and (token pl495) (tracepointer ev194))
    :effect (and (not (token pl495)) (not (tracepointer ev194)) (allowed) (token pl814) (tracepointer ev195)))
  (:action movesync-step-212-ev197
    :parameters ()
    :precondition (and (token pl495) (tracepointer ev197))
    :effect (and (not (token pl495)) (not (tracepointer ev197)) (allowed) (token pl814) (tracepointer ev198)))
  (:action movesync-step-212-ev201
    :parameters ()
    :precondition (and (token pl495) (tracepointer ev201))
    :effect (and (not (token pl495)) (not (tracepointer ev201)) (allowed) (token pl814) (tracepointer ev202)))
  (:action moveinthemodel-step-212
    :parameters ()
    :precondition (token pl495)
    :effect (and (not (allowed)) (not (token pl495)) (token pl814) (increase (total-cost) 1)))
  (:action movesync-step-59-ev37
    :parameters ()
    :precondition (and (token pl924) (tracepointer ev37))
    :effect (and (not (token pl924)) (not (tracepointer ev37)) (allowed) (token pl443) (tracepointer ev38)))
  (:action moveinthemodel-step-59
    :parameters ()
    :precondition (token pl924)
    :effect (and (not (allowed)) (not (token pl924)) (token pl443) (increase (total-cost) 1)))
  (:action moveinthemodel-step-46
    :parameters ()
    :precondition (token pl1007)
    :effect (and (not (allowed)) (not (token pl1007)) (token pl239) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-12
    :parameters ()
    :precondition (and (token pl900) (token pl314) (token pl775) (token pl135))
    :effect (and (not (allowed)) (not (token pl900)) (not (token pl314)) (not (token pl775)) (not (token pl135)) (token pl840) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-13
    :parameters ()
    :precondition (token pl364)
    :effect (and (not (allowed)) (not (token pl364)) (token pl368) (increase (total-cost) 0)))
  (:action movesync-step-159-ev121
    :parameters ()
    :precondition (and (token pl888) (tracepointer ev121))
    :effect (and (not (token pl888)) (not (tracepointer ev121)) (allowed) (token pl290) (tracepointer ev122)))
  (:action moveinthemodel-step-159
    :parameters ()
    :precondition (token pl888)
    :effect (and (not (allowed)) (not (token pl888)) (token pl290) (increase (total-cost) 1)))
  (:action movesync-step-175-ev123
    :parameters ()
    :precondition (and (token pl324) (tracepointer ev123))
    :effect (and (not (token pl324)) (not (tracepointer ev123)) (allowed) (token pl808) (tracepointer ev124)))
  (:action movesync-step-175-ev164
    :parameters ()
    :precondition (and (token pl324) (tracepointer ev164))
    :effect (and (not (token pl324)) (not (tracepointer ev164)) (allowed) (token pl808) (tracepointer ev165)))
  (:action moveinthemodel-step-175
    :parameters ()
    :precondition (token pl324)
    :effect (and (not (allowed)) (not (token pl324)) (token pl808) (increase (total-cost) 1)))
  (:action movesync-step-214-ev190
    :parameters ()
    :precondition (and (token pl607) (tracepointer ev190))
    :effect (and (not (token pl607)) (not (tracepointer ev190)) (allowed) (token pl247) (tracepointer ev191)))
  (:action moveinthemodel-step-214
    :parameters ()
    :precondition (token pl607)
    :effect (and (not (allowed)) (not (token pl607)) (token pl247) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-14
    :parameters ()
    :precondition (token pl624)
    :effect (and (not (allowed)) (not (token pl624)) (token pl679) (increase (total-cost) 0)))
  (:action movesync-step-116-ev82
    :parameters ()
    :precondition (and (token pl386) (tracepointer ev82))
    :effect (and (not (token pl386)) (not (tracepointer ev82)) (allowed) (token pl627) (tracepointer ev83)))
  (:action moveinthemodel-step-116
    :parameters ()
    :precondition (token pl386)
    :effect (and (not (allowed)) (not (token pl386)) (token pl627) (increase (total-cost) 1)))
  (:action moveinthemodel-step-72
    :parameters ()
    :precondition (token pl585)
    :effect (and (not (allowed)) (not (token pl585)) (token pl1064) (increase (total-cost) 1)))
  (:action movesync-step-197-ev173
    :parameters ()
    :precondition (and (token pl663) (tracepointer ev173))
    :effect (and (not (token pl663)) (not (tracepointer ev173)) (allowed) (token pl457) (tracepointer ev174)))
  (:action moveinthemodel-step-197
    :parameters ()
    :precondition (token pl663)
    :effect (and (not (allowed)) (not (token pl663)) (token pl457) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-15
    :parameters ()
    :precondition (token pl842)
    :effect (and (not (allowed)) (not (token pl842)) (token pl522) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-16
    :parameters ()
    :precondition (and (token pl475) (token pl359))
    :effect (and (not (allowed)) (not (token pl475)) (not (token pl359)) (token pl996) (increase (total-cost) 0)))
  (:action movesync-step-109-ev75
    :parameters ()
    :precondition (and (token pl301) (tracepointer ev75))
    :effect (and (not (token pl301)) (not (tracepointer ev75)) (allowed) (token pl844) (tracepointer ev76)))
  (:action movesync-step-109-ev171
    :parameters ()
    :precondition (and (token pl301) (tracepointer ev171))
    :effect (and (not (token pl301)) (not (tracepointer ev171)) (allowed) (token pl844) (tracepointer ev172)))
  (:action moveinthemodel-step-109
    :parameters ()
    :precondition (token pl301)
    :effect (and (not (allowed)) (not (token pl301)) (token pl844) (increase (total-cost) 1)))
  (:action movesync-step-145-ev108
    :parameters ()
    :precondition (and (token pl682) (tracepointer ev108))
    :effect (and (not (token pl682)) (not (tracepointer ev108)) (allowed) (token pl803) (tracepointer ev109)))
  (:action moveinthemodel-step-145
    :parameters ()
    :precondition (token pl682)
    :effect (and (not (allowed)) (not (token pl682)) (token pl803) (increase (total-cost) 1)))
  (:action moveinthemodel-step-121
    :parameters ()
    :precondition (token pl813)
    :effect (and (not (allowed)) (not (token pl813)) (token pl679) (increase (total-cost) 1)))
  (:action moveinthemodel-step-184
    :parameters ()
    :precondition (token pl929)
    :effect (and (not (allowed)) (not (token pl929)) (token pl737) (increase (total-cost) 1)))
  (:action moveinthemodel-step-17
    :parameters ()
    :precondition (token pl1046)
    :effect (and (not (allowed)) (not (token pl1046)) (token pl364) (increase (total-cost) 1)))
  (:action moveinthemodel-step-0
    :parameters ()
    :precondition (token pl459)
    :effect (and (not (allowed)) (not (token pl459)) (token pl248) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-17
    :parameters ()
    :precondition (token pl585)
    :effect (and (not (allowed)) (not (token pl585)) (token pl107) (increase (total-cost) 0)))
  (:action moveinthemodel-step-213
    :parameters ()
    :precondition (token pl698)
    :effect (and (not (allowed)) (not (token pl698)) (token pl607) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-18
    :parameters ()
    :precondition (token pl890)
    :effect (and (not (allowed)) (not (token pl890)) (token pl143) (token pl661) (increase (total-cost) 0)))
  (:action movesync-step-74-ev48
    :parameters ()
    :precondition (and (token pl232) (tracepointer ev48))
    :effect (and (not (token pl232)) (not (tracepointer ev48)) (allowed) (token pl849) (tracepointer ev49)))
  (:action moveinthemodel-step-74
    :parameters ()
    :precondition (token pl232)
    :effect (and (not (allowed)) (not (token pl232)) (token pl849) (increase (total-cost) 1)))
  (:action movesync-step-41-ev17
    :parameters ()
    :precondition (and (token pl565) (tracepointer ev17))
    :effect (and (not (token pl565)) (not (tracepointer ev17)) (allowed) (token pl210) (tracepointer ev18)))
  (:action moveinthemodel-step-41
    :parameters ()
    :precondition (token pl565)
    :effect (and (not (allowed)) (not (token pl565)) (token pl210) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-19
    :parameters ()
    :precondition (token pl813)
    :effect (and (not (allowed)) (not (token pl813)) (token pl531) (increase (total-cost) 0)))
  (:action movesync-step-137-ev91
    :parameters ()
    :precondition (and (token pl312) (tracepointer ev91))
    :effect (and (not (token pl312)) (not (tracepointer ev91)) (allowed) (token pl181) (tracepointer ev92)))
  (:action moveinthemodel-step-137
    :parameters ()
    :precondition (token pl312)
    :effect (and (not (allowed)) (not (token pl312)) (token pl181) (increase (total-cost) 1)))
  (:action moveinthemodel-step-174
    :parameters ()
    :precondition (token pl946)
    :effect (and (not (allowed)) (not (token pl946)) (token pl776) (increase (total-cost) 1)))
  (:action movesync-step-58-ev36
    :parameters ()
    :precondition (and (token pl523) (tracepointer ev36))
    :effect (and (not (token pl523)) (not (tracepointer ev36)) (allowed) (token pl891) (tracepointer ev37)))
  (:action moveinthemodel-step-58
    :parameters ()
    :precondition (token pl523)
    :effect (and (not (allowed)) (not (token pl523)) (token pl891) (increase (total-cost) 1)))
  (:action movesync-step-125-ev87
    :parameters ()
    :precondition (and (token pl679) (tracepointer ev87))
    :effect (and (not (token pl679)) (not (tracepointer ev87)) (allowed) (token pl1071) (tracepointer ev88)))
  (:action moveinthemodel-step-125
    :parameters ()
    :precondition (token pl679)
    :effect (and (not (allowed)) (not (token pl679)) (token pl1071) (increase (total-cost) 1)))
  (:action moveinthemodel-step-129
    :parameters ()
    :precondition (token pl931)
    :effect (and (not (allowed)) (not (token pl931)) (token pl265) (increase (total-cost) 1)))
  (:action movesync-step-179-ev92
    :parameters ()
    :precondition (and (token pl458) (tracepointer ev92))
    :effect (and (not (token pl458)) (not (tracepointer ev92)) (allowed) (token pl145) (tracepointer ev93)))
  (:action movesync-step-179-ev125
    :parameters ()
    :precondition (and (token pl458) (tracepointer ev125))
    :effect (and (not (token pl458)) (not (tracepointer ev125)) (allowed) (token pl145) (tracepointer ev126)))
  (:action moveinthemodel-step-179
    :parameters ()
    :precondition (token pl458)
    :effect (and (not (allowed)) (not (token pl458)) (token pl145) (increase (total-cost) 1)))
  (:action moveinthemodel-step-50
    :parameters ()
    :precondition (token pl173)
    :effect (and (not (allowed)) (not (token pl173)) (token pl542) (increase (total-cost) 1)))
  (:action moveinthemodel-step-126
    :parameters ()
    :precondition (token pl1071)
    :effect (and (not (allowed)) (not (token pl1071)) (token pl880) (increase (total-cost) 1)))
  (:action movesync-step-43-ev21
    :parameters ()
    :precondition (and (token pl959) (tracepointer ev21))
    :effect (and (not (token pl959)) (not (tracepointer ev21)) (allowed) (token pl526) (tracepointer ev22)))
  (:action moveinthemodel-step-43
    :parameters ()
    :precondition (token pl959)
    :effect (and (not (allowed)) (not (token pl959)) (token pl526) (increase (total-cost) 1)))
  (:action movesync-step-110-ev76
    :parameters ()
    :precondition (and (token pl844) (tracepointer ev76))
    :effect (and (not (token pl844)) (not (tracepointer ev76)) (allowed) (token pl410) (tracepointer ev77)))
  (:action moveinthemodel-step-110
    :parameters ()
    :precondition (token pl844)
    :effect (and (not (allowed)) (not (token pl844)) (token pl410) (increase (total-cost) 1)))
  (:action movesync-step-124-ev60
    :parameters ()
    :precondition (and (token pl813) (tracepointer ev60))
    :effect (and (not (token pl813)) (not (tracepointer ev60)) (allowed) (token pl679) (tracepointer ev61)))
  (:action movesync-step-124-ev86
    :parameters ()
    :precondition (and (token pl813) (tracepointer ev86))
    :effect (and (not (token pl813)) (not (tracepointer ev86)) (allowed) (token pl679) (tracepointer ev87)))
  (:action moveinthemodel-step-124
    :parameters ()
    :precondition (token pl813)
    :effect (and (not (allowed)) (not (token pl813)) (token pl679) (increase (total-cost) 1)))
  (:action moveinthemodel-step-204
    :parameters ()
    :precondition (token pl661)
    :effect (and (not (allowed)) (not (token pl661)) (token pl169) (increase (total-cost) 1)))
  (:action movesync-step-33-ev19
    :parameters ()
    :precondition (and (token pl728) (tracepointer ev19))
    :effect (and (not (token pl728)) (not (tracepointer ev19)) (allowed) (token pl805) (tracepointer ev20)))
  (:action moveinthemodel-step-33
    :parameters ()
    :precondition (token pl728)
    :effect (and (not (allowed)) (not (token pl728)) (token pl805) (increase (total-cost) 1)))
  (:action movesync-step-143-ev104
    :parameters ()
    :precondition (and (token pl529) (tracepointer ev104))
    :effect (and (not (token pl529)) (not (tracepointer ev104)) (allowed) (token pl453) (tracepointer ev105)))
  (:action moveinthemodel-step-143
    :parameters ()
    :precondition (token pl529)
    :effect (and (not (allowed)) (not (token pl529)) (token pl453) (increase (total-cost) 1)))
  (:action movesync-step-192-ev138
    :parameters ()
    :precondition (and (token pl831) (tracepointer ev138))
    :effect (and (not (token pl831)) (not (tracepointer ev138)) (allowed) (token pl673) (tracepointer ev139)))
  (:action movesync-step-192-ev148
    :parameters ()
    :precondition (and (token pl831) (tracepointer ev148))
    :effect (and (not (token pl831)) (not (tracepointer ev148)) (allowed) (token pl673) (tracepointer ev149)))
  (:action movesync-step-192-ev156
    :parameters ()
    :precondition (and (token pl831) (tracepointer ev156))
    :effect (and (not (token pl831)) (not (tracepointer ev156)) (allowed) (token pl673) (tracepointer ev157)))
  (:action movesync-step-192-ev163
    :parameters ()
    :precondition (and (token pl831) (tracepointer ev163))
    :effect (and (not (token pl831)) (not (tracepointer ev163)) (allowed) (token pl673) (tracepointer ev164)))
  (:action moveinthemodel-step-192
    :parameters ()
    :precondition (token pl831)
    :effect (and (not (allowed)) (not (token pl831)) (token pl673) (increase (total-cost) 1)))
  (:action moveinthemodel-step-122
    :parameters ()
    :precondition (token pl531)
    :effect (and (not (allowed)) (not (token pl531)) (token pl624) (increase (total-cost) 1)))
  (:action moveinthemodel-step-61
    :parameters ()
    :precondition (token pl163)
    :effect (and (not (allowed)) (not (token pl163)) (token pl528) (increase (total-cost) 1)))
  (:action moveinthemodel-step-9
    :parameters ()
    :precondition (token pl280)
    :effect (and (not (allowed)) (not (token pl280)) (token pl962) (increase (total-cost) 1)))
  (:action movesync-step-176-ev124
    :parameters ()
    :precondition (and (token pl808) (tracepointer ev124))
    :effect (and (not (token pl808)) (not (tracepointer ev124)) (allowed) (token pl458) (tracepointer ev125)))
  (:action moveinthemodel-step-176
    :parameters ()
    :precondition (token pl808)
    :effect (and (not (allowed)) (not (token pl808)) (token pl458) (increase (total-cost) 1)))
  (:action moveinthemodel-step-92
    :parameters ()
    :precondition (token pl404)
    :effect (and (not (allowed)) (not (token pl404)) (token pl1009) (increase (total-cost) 1)))
  (:action movesync-step-91-ev61
    :parameters ()
    :precondition (and (token pl408) (tracepointer ev61))
    :effect (and (not (token pl408)) (not (tracepointer ev61)) (allowed) (token pl405) (tracepointer ev62)))
  (:action moveinthemodel-step-91
    :parameters ()
    :precondition (token pl408)
    :effect (and (not (allowed)) (not (token pl408)) (token pl405) (increase (total-cost) 1)))
  (:action moveinthemodel-step-203
    :parameters ()
    :precondition (token pl143)
    :effect (and (not (allowed)) (not (token pl143)) (token pl444) (increase (total-cost) 1)))
  (:action movesync-step-157-ev115
    :parameters ()
    :precondition (and (token pl407) (tracepointer ev115))
    :effect (and (not (token pl407)) (not (tracepointer ev115)) (allowed) (token pl641) (tracepointer ev116)))
  (:action moveinthemodel-step-157
    :parameters ()
    :precondition (token pl407)
    :effect (and (not (allowed)) (not (token pl407)) (token pl641) (increase (total-cost) 1)))
  (:action movesync-step-210-ev181
    :parameters ()
    :precondition (and (token pl968) (tracepointer ev181))
    :effect (and (not (token pl968)) (not (tracepointer ev181)) (allowed) (token pl709) (tracepointer ev182)))
  (:action movesync-step-210-ev188
    :parameters ()
    :precondition (and (token pl968) (tracepointer ev188))
    :effect (and (not (token pl968)) (not (tracepointer ev188)) (allowed) (token pl709) (tracepointer ev189)))
  (:action movesync-step-210-ev192
    :parameters ()
    :precondition (and (token pl968) (tracepointer ev192))
    :effect (and (not (token pl968)) (not (tracepointer ev192)) (allowed) (token pl709) (tracepointer ev193)))
  (:action moveinthemodel-step-210
    :parameters ()
    :precondition (token pl968)
    :effect (and (not (allowed)) (not (token pl968)) (token pl709) (increase (total-cost) 1)))
  (:action movesync-step-63-ev41
    :parameters ()
    :precondition (and (token pl528) (tracepointer ev41))
    :effect (and (not (token pl528)) (not (tracepointer ev41)) (allowed) (token pl433) (tracepointer ev42)))
  (:action moveinthemodel-step-63
    :parameters ()
    :precondition (token pl528)
    :effect (and (not (allowed)) (not (token pl528)) (token pl433) (increase (total-cost) 1)))
  (:action moveinthemodel-step-166
    :parameters ()
    :precondition (token pl1035)
    :effect (and (not (allowed)) (not (token pl1035)) (token pl808) (increase (total-cost) 1)))
  (:action movesync-step-27-ev11
    :parameters ()
    :precondition (and (token pl353) (tracepointer ev11))
    :effect (and (not (token pl353)) (not (tracepointer ev11)) (allowed) (token pl283) (tracepointer ev12)))
  (:action moveinthemodel-step-27
    :parameters ()
    :precondition (token pl353)
    :effect (and (not (allowed)) (not (token pl353)) (token pl283) (increase (total-cost) 1)))
  (:action movesync-step-181-ev81
    :parameters ()
    :precondition (and (token pl841) (tracepointer ev81))
    :effect (and (not (token pl841)) (not (tracepointer ev81)) (allowed) (token pl255) (tracepointer ev82)))
  (:action movesync-step-181-ev127
    :parameters ()
    :precondition (and (token pl841) (tracepointer ev127))
    :effect (and (not (token pl841)) (not (tracepointer ev127)) (allowed) (token pl255) (tracepointer ev128)))
  (:action moveinthemodel-step-181
    :parameters ()
    :precondition (token pl841)
    :effect (and (not (allowed)) (not (token pl841)) (token pl255) (increase (total-cost) 1)))
  (:action movesync-step-196-ev143
    :parameters ()
    :precondition (and (token pl892) (tracepointer ev143))
    :effect (and (not (token pl892)) (not (tracepointer ev143)) (allowed) (token pl743) (tracepointer ev144)))
  (:action movesync-step-196-ev151
    :parameters ()
    :precondition (and (token pl892) (tracepointer ev151))
    :effect (and (not (token pl892)) (not (tracepointer ev151)) (allowed) (token pl743) (tracepointer ev152)))
  (:action movesync-step-196-ev158
    :parameters ()
    :precondition (and (token pl892) (tracepointer ev158))
    :effect (and (not (token pl892)) (not (tracepointer ev158)) (allowed) (token pl743) (tracepointer ev159)))
  (:action moveinthemodel-step-196
    :parameters ()
    :precondition (token pl892)
    :effect (and (not (allowed)) (not (token pl892)) (token pl743) (increase (total-cost) 1)))
  (:action movesync-step-117-ev84
    :parameters ()
    :precondition (and (token pl627) (tracepointer ev84))
    :effect (and (not (token pl627)) (not (tracepointer ev84)) (allowed) (token pl305) (tracepointer ev85)))
  (:action moveinthemodel-step-117
    :parameters ()
    :precondition (token pl627)
    :effect (and (not (allowed)) (not (token pl627)) (token pl305) (increase (total-cost) 1)))
  (:action moveinthemodel-step-171
    :parameters ()
    :precondition (token pl1074)
    :effect (and (not (allowed)) (not (token pl1074)) (token pl946) (increase (total-cost) 1)))
  (:action moveinthemodel-step-144
    :parameters ()
    :precondition (token pl453)
    :effect (and (not (allowed)) (not (token pl453)) (token pl682) (increase (total-cost) 1)))
  (:action moveinthemodel-step-151
    :parameters ()
    :precondition (token pl310)
    :effect (and (not (allowed)) (not (token pl310)) (token pl545) (increase (total-cost) 1)))
  (:action moveinthemodel-step-40
    :parameters ()
    :precondition (token pl992)
    :effect (and (not (allowed)) (not (token pl992)) (token pl565) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-20
    :parameters ()
    :precondition (token pl120)
    :effect (and (not (allowed)) (not (token pl120)) (token pl990) (token pl323) (increase (total-cost) 0)))
  (:action moveinthemodel-step-95
    :parameters ()
    :precondition (token pl451)
    :effect (and (not (allowed)) (not (token pl451)) (token pl116) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-21
    :parameters ()
    :precondition (token pl753)
    :effect (and (not (allowed)) (not (token pl753)) (token pl1010) (token pl1083) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-22
    :parameters ()
    :precondition (and (token pl444) (token pl169))
    :effect (and (not (allowed)) (not (token pl444)) (not (token pl169)) (token pl321) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-23
    :parameters ()
    :precondition (and (token pl425) (token pl1065) (token pl427) (token pl692))
    :effect (and (not (allowed)) (not (token pl425)) (not (token pl1065)) (not (token pl427)) (not (token pl692)) (token pl233) (increase (total-cost) 0)))
  (:action movesync-step-102-ev67
    :parameters ()
    :precondition (and (token pl1051) (tracepointer ev67))
    :effect (and (not (token pl1051)) (not (tracepointer ev67)) (allowed) (token pl268) (tracepointer ev68)))
  (:action moveinthemodel-step-102
    :parameters ()
    :precondition (token pl1051)
    :effect (and (not (allowed)) (not (token pl1051)) (token pl268) (increase (total-cost) 1)))
  (:action movesync-step-101-ev65
    :parameters ()
    :precondition (and (token pl736) (tracepointer ev65))
    :effect (and (not (token pl736)) (not (tracepointer ev65)) (allowed) (token pl555) (tracepointer ev66)))
  (:action moveinthemodel-step-101
    :parameters ()
    :precondition (token pl736)
    :effect (and (not (allowed)) (not (token pl736)) (token pl555) (increase (total-cost) 1)))
  (:action moveinthemodel-step-4
    :parameters ()
    :precondition (token pl944)
    :effect (and (not (allowed)) (not (token pl944)) (token pl993) (increase (total-cost) 1)))
  (:action movesync-step-132-ev57
    :parameters ()
    :precondition (and (token pl223) (tracepointer ev57))
    :effect (and (not (token pl223)) (not (tracepointer ev57)) (allowed) (token pl906) (tracepointer ev58)))
  (:action movesync-step-132-ev89
    :parameters ()
    :precondition (and (token pl223) (tracepointer ev89))
    :effect (and (not (token pl223)) (not (tracepointer ev89)) (allowed) (token pl906) (tracepointer ev90)))
  (:action moveinthemodel-step-132
    :parameters ()
    :precondition (token pl223)
    :effect (and (not (allowed)) (not (token pl223)) (token pl906) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-24
    :parameters ()
    :precondition (token pl892)
    :effect (and (not (allowed)) (not (token pl892)) (token pl663) (increase (total-cost) 0)))
  (:action movesync-step-215-ev204
    :parameters ()
    :precondition (and (token pl865) (tracepointer ev204))
    :effect (and (not (token pl865)) (not (tracepointer ev204)) (allowed) (token pl631) (tracepointer evend)))
  (:action moveinthemodel-step-215
    :parameters ()
    :precondition (token pl865)
    :effect (and (not (allowed)) (not (token pl865)) (token pl631) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-25
    :parameters ()
    :precondition (token pl261)
    :effect (and (not (allowed)) (not (token pl261)) (token pl1080) (increase (total-cost) 0)))
  (:action movesync-step-156-ev114
    :parameters ()
    :precondition (and (token pl225) (tracepointer ev114))
    :effect (and (not (token pl225)) (not (tracepointer ev114)) (allowed) (token pl577) (tracepointer ev115)))
  (:action moveinthemodel-step-156
    :parameters ()
    :precondition (token pl225)
    :effect (and (not (allowed)) (not (token pl225)) (token pl577) (increase (total-cost) 1)))
  (:action movesync-step-150-ev106
    :parameters ()
    :precondition (and (token pl516) (tracepointer ev106))
    :effect (and (not (token pl516)) (not (tracepointer ev106)) (allowed) (token pl508) (tracepointer ev107)))
  (:action moveinthemodel-step-150
    :parameters ()
    :precondition (token pl516)
    :effect (and (not (allowed)) (not (token pl516)) (token pl508) (increase (total-cost) 1)))
  (:action movesync-step-35-ev23
    :parameters ()
    :precondition (and (token pl1078) (tracepointer ev23))
    :effect (and (not (token pl1078)) (not (tracepointer ev23)) (allowed) (token pl101) (tracepointer ev24)))
  (:action moveinthemodel-step-35
    :parameters ()
    :precondition (token pl1078)
    :effect (and (not (allowed)) (not (token pl1078)) (token pl101) (increase (total-cost) 1)))
  (:action movesync-step-53-ev27
    :parameters ()
    :precondition (and (token pl1075) (tracepointer ev27))
    :effect (and (not (token pl1075)) (not (tracepointer ev27)) (allowed) (token pl391) (tracepointer ev28)))
  (:action moveinthemodel-step-53
    :parameters ()
    :precondition (token pl1075)
    :effect (and (not (allowed)) (not (token pl1075)) (token pl391) (increase (total-cost) 1)))
  (:action movesync-step-107-ev72
    :parameters ()
    :precondition (and (token pl253) (tracepointer ev72))
    :effect (and (not (token pl253)) (not (tracepointer ev72)) (allowed) (token pl746) (tracepointer ev73)))
  (:action moveinthemodel-step-107
    :parameters ()
    :precondition (token pl253)
    :effect (and (not (allowed)) (not (token pl253)) (token pl746) (increase (total-cost) 1)))
  (:action moveinthemodel-step-85
    :parameters ()
    :precondition (token pl581)
    :effect (and (not (allowed)) (not (token pl581)) (token pl561) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-26
    :parameters ()
    :precondition (and (token pl440) (token pl951))
    :effect (and (not (allowed)) (not (token pl440)) (not (token pl951)) (token pl569) (increase (total-cost) 0)))
  (:action movesync-step-56-ev34
    :parameters ()
    :precondition (and (token pl1010) (tracepointer ev34))
    :effect (and (not (token pl1010)) (not (tracepointer ev34)) (allowed) (token pl288) (tracepointer ev35)))
  (:action moveinthemodel-step-56
    :parameters ()
    :precondition (token pl1010)
    :effect (and (not (allowed)) (not (token pl1010)) (token pl288) (increase (total-cost) 1)))
  (:action movesync-step-25-ev9
    :parameters ()
    :precondition (and (token pl798) (tracepointer ev9))
    :effect (and (not (token pl798)) (not (tracepointer ev9)) (allowed) (token pl697) (tracepointer ev10)))
  (:action moveinthemodel-step-25
    :parameters ()
    :precondition (token pl798)
    :effect (and (not (allowed)) (not (token pl798)) (token pl697) (increase (total-cost) 1)))
  (:action movesync-step-207-ev176
    :parameters ()
    :precondition (and (token pl814) (tracepointer ev176))
    :effect (and (not (token pl814)) (not (tracepointer ev176)) (allowed) (token pl968) (tracepointer ev177)))
  (:action movesync-step-207-ev180
    :parameters ()
    :precondition (and (token pl814) (tracepointer ev180))
    :effect (and (not (token pl814)) (not (tracepointer ev180)) (allowed) (token pl968) (tracepointer ev181)))
  (:action movesync-step-207-ev184
    :parameters ()
    :precondition (and (token pl814) (tracepointer ev184))
    :effect (and (not (token pl814)) (not (tracepointer ev184)) (allowed) (token pl968) (tracepointer ev185)))
  (:action movesync-step-207-ev187
    :parameters ()
    :precondition (and (token pl814) (tracepointer ev187))
    :effect (and (not (token pl814)) (not (tracepointer ev187)) (allowed) (token pl968) (tracepointer ev188)))
  (:action movesync-step-207-ev191
    :parameters ()
    :precondition (and (token pl814) (tracepointer ev191))
    :effect (and (not (token pl814)) (not (tracepointer ev191)) (allowed) (token pl968) (tracepointer ev192)))
  (:action movesync-step-207-ev195
    :parameters ()
    :precondition (and (token pl814) (tracepointer ev195))
    :effect (and (not (token pl814)) (not (tracepointer ev195)) (allowed) (token pl968) (tracepointer ev196)))
  (:action movesync-step-207-ev198
    :parameters ()
    :precondition (and (token pl814) (tracepointer ev198))
    :effect (and (not (token pl814)) (not (tracepointer ev198)) (allowed) (token pl968) (tracepointer ev199)))
  (:action movesync-step-207-ev202
    :parameters ()
    :precondition (and (token pl814) (tracepointer ev202))
    :effect (and (not (token pl814)) (not (tracepointer ev202)) (allowed) (token pl968) (tracepointer ev203)))
  (:action moveinthemodel-step-207
    :parameters ()
    :precondition (token pl814)
    :effect (and (not (allowed)) (not (token pl814)) (token pl968) (increase (total-cost) 1)))
  (:action movesync-step-93-ev73
    :parameters ()
    :precondition (and (token pl1009) (tracepointer ev73))
    :effect (and (not (token pl1009)) (not (tracepointer ev73)) (allowed) (token pl451) (tracepointer ev74)))
  (:action moveinthemodel-step-93
    :parameters ()
    :precondition (token pl1009)
    :effect (and (not (allowed)) (not (token pl1009)) (token pl451) (increase (total-cost) 1)))
  (:action movesync-step-191-ev137
    :parameters ()
    :precondition (and (token pl1048) (tracepointer ev137))
    :effect (and (not (token pl1048)) (not (tracepointer ev137)) (allowed) (token pl831) (tracepointer ev138)))
  (:action movesync-step-191-ev147
    :parameters ()
    :precondition (and (token pl1048) (tracepointer ev147))
    :effect (and (not (token pl1048)) (not (tracepointer ev147)) (allowed) (token pl831) (tracepointer ev148)))
  (:action movesync-step-191-ev155
    :parameters ()
    :precondition (and (token pl1048) (tracepointer ev155))
    :effect (and (not (token pl1048)) (not (tracepointer ev155)) (allowed) (token pl831) (tracepointer ev156)))
  (:action movesync-step-191-ev162
    :parameters ()
    :precondition (and (token pl1048) (tracepointer ev162))
    :effect (and (not (token pl1048)) (not (tracepointer ev162)) (allowed) (token pl831) (tracepointer ev163)))
  (:action movesync-step-191-ev170
    :parameters ()
    :precondition (and (token pl1048) (tracepointer ev170))
    :effect (and (not (token pl1048)) (not (tracepointer ev170)) (allowed) (token pl831) (tracepointer ev171)))
  (:action moveinthemodel-step-191
    :parameters ()
    :precondition (token pl1048)
    :effect (and (not (allowed)) (not (token pl1048)) (token pl831) (increase (total-cost) 1)))
  (:action moveinthemodel-step-37
    :parameters ()
    :precondition (token pl724)
    :effect (and (not (allowed)) (not (token pl724)) (token pl261) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-27
    :parameters ()
    :precondition (token pl808)
    :effect (and (not (allowed)) (not (token pl808)) (token pl458) (increase (total-cost) 0)))
  (:action movesync-step-32-ev16
    :parameters ()
    :precondition (and (token pl1070) (tracepointer ev16))
    :effect (and (not (token pl1070)) (not (tracepointer ev16)) (allowed) (token pl399) (tracepointer ev17)))
  (:action moveinthemodel-step-32
    :parameters ()
    :precondition (token pl1070)
    :effect (and (not (allowed)) (not (token pl1070)) (token pl399) (increase (total-cost) 1)))
  (:action movesync-step-185-ev132
    :parameters ()
    :precondition (and (token pl737) (tracepointer ev132))
    :effect (and (not (token pl737)) (not (tracepointer ev132)) (allowed) (token pl897) (tracepointer ev133)))
  (:action moveinthemodel-step-185
    :parameters ()
    :precondition (token pl737)
    :effect (and (not (allowed)) (not (token pl737)) (token pl897) (increase (total-cost) 1)))
  (:action movesync-step-148-ev110
    :parameters ()
    :precondition (and (token pl373) (tracepointer ev110))
    :effect (and (not (token pl373)) (not (tracepointer ev110)) (allowed) (token pl409) (tracepointer ev111)))
  (:action moveinthemodel-step-148
    :parameters ()
    :precondition (token pl373)
    :effect (and (not (allowed)) (not (token pl373)) (token pl409) (increase (total-cost) 1)))
  (:action movesync-step-142-ev100
    :parameters ()
    :precondition (and (token pl727) (tracepointer ev100))
    :effect (and (not (token pl727)) (not (tracepointer ev100)) (allowed) (token pl118) (tracepointer ev101)))
  (:action moveinthemodel-step-142
    :parameters ()
    :precondition (token pl727)
    :effect (and (not (allowed)) (not (token pl727)) (token pl118) (increase (total-cost) 1)))
  (:action movesync-step-182-ev128
    :parameters ()
    :precondition (and (token pl255) (tracepointer ev128))
    :effect (and (not (token pl255)) (not (tracepointer ev128)) (allowed) (token pl604) (tracepointer ev129)))
  (:action moveinthemodel-step-182
    :parameters ()
    :precondition (token pl255)
    :effect (and (not (allowed)) (not (token pl255)) (token pl604) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-28
    :parameters ()
    :precondition (and (token pl957) (token pl735) (token pl577))
    :effect (and (not (allowed)) (not (token pl957)) (not (token pl735)) (not (token pl577)) (token pl335) (increase (total-cost) 0)))
  (:action moveinthemodel-step-12
    :parameters ()
    :precondition (token pl571)
    :effect (and (not (allowed)) (not (token pl571)) (token pl364) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-29
    :parameters ()
    :precondition (token pl239)
    :effect (and (not (allowed)) (not (token pl239)) (token pl463) (token pl867) (token pl562) (token pl1075) (increase (total-cost) 0)))
  (:action moveinthemodel-step-177
    :parameters ()
    :precondition (token pl808)
    :effect (and (not (allowed)) (not (token pl808)) (token pl458) (increase (total-cost) 1)))
  (:action movesync-step-22-ev7
    :parameters ()
    :precondition (and (token pl368) (tracepointer ev7))
    :effect (and (not (token pl368)) (not (tracepointer ev7)) (allowed) (token pl985) (tracepointer ev8)))
  (:action moveinthemodel-step-22
    :parameters ()
    :precondition (token pl368)
    :effect (and (not (allowed)) (not (token pl368)) (token pl985) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-30
    :parameters ()
    :precondition (token pl191)
    :effect (and (not (allowed)) (not (token pl191)) (token pl727) (increase (total-cost) 0)))
  (:action movesync-step-193-ev139
    :parameters ()
    :precondition (and (token pl673) (tracepointer ev139))
    :effect (and (not (token pl673)) (not (tracepointer ev139)) (allowed) (token pl461) (tracepointer ev140)))
  (:action movesync-step-193-ev149
    :parameters ()
    :precondition (and (token pl673) (tracepointer ev149))
    :effect (and (not (token pl673)) (not (tracepointer ev149)) (allowed) (token pl461) (tracepointer ev150)))
  (:action movesync-step-193-ev189
    :parameters ()
    :precondition (and (token pl673) (tracepointer ev189))
    :effect (and (not (token pl673)) (not (tracepointer ev189)) (allowed) (token pl461) (tracepointer ev190)))
  (:action moveinthemodel-step-193
    :parameters ()
    :precondition (token pl673)
    :effect (and (not (allowed)) (not (token pl673)) (token pl461) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-31
    :parameters ()
    :precondition (token pl633)
    :effect (and (not (allowed)) (not (token pl633)) (token pl180) (token pl551) (token pl225) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-32
    :parameters ()
    :precondition (token pl899)
    :effect (and (not (allowed)) (not (token pl899)) (token pl777) (increase (total-cost) 0)))
  (:action moveinthemodel-step-178
    :parameters ()
    :precondition (token pl808)
    :effect (and (not (allowed)) (not (token pl808)) (token pl458) (increase (total-cost) 1)))
  (:action moveinthemodel-step-82
    :parameters ()
    :precondition (token pl375)
    :effect (and (not (allowed)) (not (token pl375)) (token pl692) (increase (total-cost) 1)))
  (:action moveinthemodel-step-39
    :parameters ()
    :precondition (token pl809)
    :effect (and (not (allowed)) (not (token pl809)) (token pl1080) (increase (total-cost) 1)))
  (:action movesync-step-202-ev111
    :parameters ()
    :precondition (and (token pl890) (tracepointer ev111))
    :effect (and (not (token pl890)) (not (tracepointer ev111)) (allowed) (token pl321) (tracepointer ev112)))
  (:action moveinthemodel-step-202
    :parameters ()
    :precondition (token pl890)
    :effect (and (not (allowed)) (not (token pl890)) (token pl321) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-33
    :parameters ()
    :precondition (token pl777)
    :effect (and (not (allowed)) (not (token pl777)) (token pl629) (token pl1029) (token pl496) (token pl375) (increase (total-cost) 0)))
  (:action moveinthemodel-step-68
    :parameters ()
    :precondition (token pl612)
    :effect (and (not (allowed)) (not (token pl612)) (token pl107) (increase (total-cost) 1)))
  (:action movesync-step-154-ev116
    :parameters ()
    :precondition (and (token pl180) (tracepointer ev116))
    :effect (and (not (token pl180)) (not (tracepointer ev116)) (allowed) (token pl957) (tracepointer ev117)))
  (:action moveinthemodel-step-154
    :parameters ()
    :precondition (token pl180)
    :effect (and (not (allowed)) (not (token pl180)) (token pl957) (increase (total-cost) 1)))
  (:action movesync-step-183-ev130
    :parameters ()
    :precondition (and (token pl604) (tracepointer ev130))
    :effect (and (not (token pl604)) (not (tracepointer ev130)) (allowed) (token pl929) (tracepointer ev131)))
  (:action moveinthemodel-step-183
    :parameters ()
    :precondition (token pl604)
    :effect (and (not (allowed)) (not (token pl604)) (token pl929) (increase (total-cost) 1)))
  (:action movesync-step-188-ev32
    :parameters ()
    :precondition (and (token pl264) (tracepointer ev32))
    :effect (and (not (token pl264)) (not (tracepointer ev32)) (allowed) (token pl832) (tracepointer ev33)))
  (:action movesync-step-188-ev135
    :parameters ()
    :precondition (and (token pl264) (tracepointer ev135))
    :effect (and (not (token pl264)) (not (tracepointer ev135)) (allowed) (token pl832) (tracepointer ev136)))
  (:action movesync-step-188-ev153
    :parameters ()
    :precondition (and (token pl264) (tracepointer ev153))
    :effect (and (not (token pl264)) (not (tracepointer ev153)) (allowed) (token pl832) (tracepointer ev154)))
  (:action movesync-step-188-ev160
    :parameters ()
    :precondition (and (token pl264) (tracepointer ev160))
    :effect (and (not (token pl264)) (not (tracepointer ev160)) (allowed) (token pl832) (tracepointer ev161)))
  (:action moveinthemodel-step-188
    :parameters ()
    :precondition (token pl264)
    :effect (and (not (allowed)) (not (token pl264)) (token pl832) (increase (total-cost) 1)))
  (:action movesync-step-49-ev28
    :parameters ()
    :precondition (and (token pl463) (tracepointer ev28))
    :effect (and (not (token pl463)) (not (tracepointer ev28)) (allowed) (token pl173) (tracepointer ev29)))
  (:action moveinthemodel-step-49
    :parameters ()
    :precondition (token pl463)
    :effect (and (not (allowed)) (not (token pl463)) (token pl173) (increase (total-cost) 1)))
  (:action moveinthemodel-step-206
    :parameters ()
    :precondition (token pl701)
    :effect (and (not (allowed)) (not (token pl701)) (token pl603) (increase (total-cost) 1)))
  (:action movesync-step-55-ev33
    :parameters ()
    :precondition (and (token pl286) (tracepointer ev33))
    :effect (and (not (token pl286)) (not (tracepointer ev33)) (allowed) (token pl753) (tracepointer ev34)))
  (:action moveinthemodel-step-55
    :parameters ()
    :precondition (token pl286)
    :effect (and (not (allowed)) (not (token pl286)) (token pl753) (increase (total-cost) 1)))
  (:action movesync-step-114-ev80
    :parameters ()
    :precondition (and (token pl522) (tracepointer ev80))
    :effect (and (not (token pl522)) (not (tracepointer ev80)) (allowed) (token pl422) (tracepointer ev81)))
  (:action moveinthemodel-step-114
    :parameters ()
    :precondition (token pl522)
    :effect (and (not (allowed)) (not (token pl522)) (token pl422) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-34
    :parameters ()
    :precondition (token pl181)
    :effect (and (not (allowed)) (not (token pl181)) (token pl881) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-35
    :parameters ()
    :precondition (token pl321)
    :effect (and (not (allowed)) (not (token pl321)) (token pl438) (increase (total-cost) 0)))
  (:action moveinthemodel-step-79
    :parameters ()
    :precondition (token pl1029)
    :effect (and (not (allowed)) (not (token pl1029)) (token pl1065) (increase (total-cost) 1)))
  (:action moveinthemodel-step-45
    :parameters ()
    :precondition (token pl1007)
    :effect (and (not (allowed)) (not (token pl1007)) (token pl239) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-36
    :parameters ()
    :precondition (token pl129)
    :effect (and (not (allowed)) (not (token pl129)) (token pl1031) (token pl736) (increase (total-cost) 0)))
  (:action movesync-step-160-ev122
    :parameters ()
    :precondition (and (token pl290) (tracepointer ev122))
    :effect (and (not (token pl290)) (not (tracepointer ev122)) (allowed) (token pl481) (tracepointer ev123)))
  (:action movesync-step-160-ev129
    :parameters ()
    :precondition (and (token pl290) (tracepointer ev129))
    :effect (and (not (token pl290)) (not (tracepointer ev129)) (allowed) (token pl481) (tracepointer ev130)))
  (:action movesync-step-160-ev131
    :parameters ()
    :precondition (and (token pl290) (tracepointer ev131))
    :effect (and (not (token pl290)) (not (tracepointer ev131)) (allowed) (token pl481) (tracepointer ev132)))
  (:action moveinthemodel-step-160
    :parameters ()
    :precondition (token pl290)
    :effect (and (not (allowed)) (not (token pl290)) (token pl481) (increase (total-cost) 1)))
  (:action movesync-step-187-ev134
    :parameters ()
    :precondition (and (token pl743) (tracepointer ev134))
    :effect (and (not (token pl743)) (not (tracepointer ev134)) (allowed) (token pl264) (tracepointer ev135)))
  (:action movesync-step-187-ev144
    :parameters ()
    :precondition (and (token pl743) (tracepointer ev144))
    :effect (and (not (token pl743)) (not (tracepointer ev144)) (allowed) (token pl264) (tracepointer ev145)))
  (:action movesync-step-187-ev152
    :parameters ()
    :precondition (and (token pl743) (tracepointer ev152))
    :effect (and (not (token pl743)) (not (tracepointer ev152)) (allowed) (token pl264) (tracepointer ev153)))
  (:action movesync-step-187-ev159
    :parameters ()
    :precondition (and (token pl743) (tracepointer ev159))
    :effect (and (not (token pl743)) (not (tracepointer ev159)) (allowed) (token pl264) (tracepointer ev160)))
  (:action movesync-step-187-ev167
    :parameters ()
    :precondition (and (token pl743) (tracepointer ev167))
    :effect (and (not (token pl743)) (not (tracepointer ev167)) (allowed) (token pl264) (tracepointer ev168)))
  (:action moveinthemodel-step-187
    :parameters ()
    :precondition (token pl743)
    :effect (and (not (allowed)) (not (token pl743)) (token pl264) (increase (total-cost) 1)))
  (:action moveinthemodel-step-111
    :parameters ()
    :precondition (token pl410)
    :effect (and (not (allowed)) (not (token pl410)) (token pl674) (increase (total-cost) 1)))
  (:action movesync-step-16-ev3
    :parameters ()
    :precondition (and (token pl1046) (tracepointer ev3))
    :effect (and (not (token pl1046)) (not (tracepointer ev3)) (allowed) (token pl364) (tracepointer ev4)))
  (:action moveinthemodel-step-16
    :parameters ()
    :precondition (token pl1046)
    :effect (and (not (allowed)) (not (token pl1046)) (token pl364) (increase (total-cost) 1)))
  (:action movesync-step-80-ev53
    :parameters ()
    :precondition (and (token pl496) (tracepointer ev53))
    :effect (and (not (token pl496)) (not (tracepointer ev53)) (allowed) (token pl397) (tracepointer ev54)))
  (:action moveinthemodel-step-80
    :parameters ()
    :precondition (token pl496)
    :effect (and (not (allowed)) (not (token pl496)) (token pl397) (increase (total-cost) 1)))
  (:action moveinthemodel-step-130
    :parameters ()
    :precondition (token pl265)
    :effect (and (not (allowed)) (not (token pl265)) (token pl223) (increase (total-cost) 1)))
  (:action moveinthemodel-step-8
    :parameters ()
    :precondition (token pl944)
    :effect (and (not (allowed)) (not (token pl944)) (token pl280) (increase (total-cost) 1)))
  (:action movesync-step-64-ev42
    :parameters ()
    :precondition (and (token pl433) (tracepointer ev42))
    :effect (and (not (token pl433)) (not (tracepointer ev42)) (allowed) (token pl142) (tracepointer ev43)))
  (:action moveinthemodel-step-64
    :parameters ()
    :precondition (token pl433)
    :effect (and (not (allowed)) (not (token pl433)) (token pl142) (increase (total-cost) 1)))
  (:action moveinthemodel-step-23
    :parameters ()
    :precondition (token pl368)
    :effect (and (not (allowed)) (not (token pl368)) (token pl985) (increase (total-cost) 1)))
  (:action moveinthemodel-step-201
    :parameters ()
    :precondition (token pl890)
    :effect (and (not (allowed)) (not (token pl890)) (token pl321) (increase (total-cost) 1)))
  (:action moveinthemodel-step-34
    :parameters ()
    :precondition (token pl805)
    :effect (and (not (allowed)) (not (token pl805)) (token pl1078) (increase (total-cost) 1)))
  (:action moveinthemodel-step-170
    :parameters ()
    :precondition (token pl428)
    :effect (and (not (allowed)) (not (token pl428)) (token pl176) (increase (total-cost) 1)))
  (:action moveinthemodel-step-11
    :parameters ()
    :precondition (token pl1046)
    :effect (and (not (allowed)) (not (token pl1046)) (token pl571) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-37
    :parameters ()
    :precondition (token pl840)
    :effect (and (not (allowed)) (not (token pl840)) (token pl633) (token pl407) (token pl120) (token pl517) (increase (total-cost) 0)))
  (:action movesync-step-42-ev20
    :parameters ()
    :precondition (and (token pl210) (tracepointer ev20))
    :effect (and (not (token pl210)) (not (tracepointer ev20)) (allowed) (token pl959) (tracepointer ev21)))
  (:action moveinthemodel-step-42
    :parameters ()
    :precondition (token pl210)
    :effect (and (not (allowed)) (not (token pl210)) (token pl959) (increase (total-cost) 1)))
  (:action moveinthemodel-step-113
    :parameters ()
    :precondition (token pl842)
    :effect (and (not (allowed)) (not (token pl842)) (token pl974) (increase (total-cost) 1)))
  (:action moveinthemodel-step-71
    :parameters ()
    :precondition (token pl932)
    :effect (and (not (allowed)) (not (token pl932)) (token pl585) (increase (total-cost) 1)))
  (:action movesync-step-112-ev78
    :parameters ()
    :precondition (and (token pl974) (tracepointer ev78))
    :effect (and (not (token pl974)) (not (tracepointer ev78)) (allowed) (token pl842) (tracepointer ev79)))
  (:action movesync-step-112-ev79
    :parameters ()
    :precondition (and (token pl974) (tracepointer ev79))
    :effect (and (not (token pl974)) (not (tracepointer ev79)) (allowed) (token pl842) (tracepointer ev80)))
  (:action moveinthemodel-step-112
    :parameters ()
    :precondition (token pl974)
    :effect (and (not (allowed)) (not (token pl974)) (token pl842) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-38
    :parameters ()
    :precondition (token pl324)
    :effect (and (not (allowed)) (not (token pl324)) (token pl776) (increase (total-cost) 0)))
  (:action movesync-step-52-ev29
    :parameters ()
    :precondition (and (token pl562) (tracepointer ev29))
    :effect (and (not (token pl562)) (not (tracepointer ev29)) (allowed) (token pl196) (tracepointer ev30)))
  (:action moveinthemodel-step-52
    :parameters ()
    :precondition (token pl562)
    :effect (and (not (allowed)) (not (token pl562)) (token pl196) (increase (total-cost) 1)))
  (:action movesync-step-140-ev95
    :parameters ()
    :precondition (and (token pl113) (tracepointer ev95))
    :effect (and (not (token pl113)) (not (tracepointer ev95)) (allowed) (token pl191) (tracepointer ev96)))
  (:action movesync-step-140-ev99
    :parameters ()
    :precondition (and (token pl113) (tracepointer ev99))
    :effect (and (not (token pl113)) (not (tracepointer ev99)) (allowed) (token pl191) (tracepointer ev100)))
  (:action moveinthemodel-step-140
    :parameters ()
    :precondition (token pl113)
    :effect (and (not (allowed)) (not (token pl113)) (token pl191) (increase (total-cost) 1)))
  (:action moveinthemodel-step-87
    :parameters ()
    :precondition (token pl561)
    :effect (and (not (allowed)) (not (token pl561)) (token pl777) (increase (total-cost) 1)))
  (:action movesync-step-94-ev183
    :parameters ()
    :precondition (and (token pl451) (tracepointer ev183))
    :effect (and (not (token pl451)) (not (tracepointer ev183)) (allowed) (token pl116) (tracepointer ev184)))
  (:action moveinthemodel-step-94
    :parameters ()
    :precondition (token pl451)
    :effect (and (not (allowed)) (not (token pl451)) (token pl116) (increase (total-cost) 1)))
  (:action moveinthemodel-step-216
    :parameters ()
    :precondition (token pl631)
    :effect (and (not (allowed)) (not (token pl631)) (token pl438) (increase (total-cost) 1)))
  (:action movesync-step-18-ev47
    :parameters ()
    :precondition (and (token pl1046) (tracepointer ev47))
    :effect (and (not (token pl1046)) (not (tracepointer ev47)) (allowed) (token pl364) (tracepointer ev48)))
  (:action moveinthemodel-step-18
    :parameters ()
    :precondition (token pl1046)
    :effect (and (not (allowed)) (not (token pl1046)) (token pl364) (increase (total-cost) 1)))
  (:action moveinthemodel-step-14
    :parameters ()
    :precondition (token pl559)
    :effect (and (not (allowed)) (not (token pl559)) (token pl364) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-39
    :parameters ()
    :precondition (token pl399)
    :effect (and (not (allowed)) (not (token pl399)) (token pl728) (token pl992) (increase (total-cost) 0)))
  (:action movesync-step-200-ev175
    :parameters ()
    :precondition (and (token pl890) (tracepointer ev175))
    :effect (and (not (token pl890)) (not (tracepointer ev175)) (allowed) (token pl321) (tracepointer ev176)))
  (:action moveinthemodel-step-200
    :parameters ()
    :precondition (token pl890)
    :effect (and (not (allowed)) (not (token pl890)) (token pl321) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-40
    :parameters ()
    :precondition (token pl404)
    :effect (and (not (allowed)) (not (token pl404)) (token pl1077) (token pl267) (token pl501) (token pl408) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-41
    :parameters ()
    :precondition (token pl561)
    :effect (and (not (allowed)) (not (token pl561)) (token pl404) (increase (total-cost) 0)))
  (:action moveinthemodel-step-172
    :parameters ()
    :precondition (token pl1074)
    :effect (and (not (allowed)) (not (token pl1074)) (token pl946) (increase (total-cost) 1)))
  (:action movesync-step-77-ev52
    :parameters ()
    :precondition (and (token pl629) (tracepointer ev52))
    :effect (and (not (token pl629)) (not (tracepointer ev52)) (allowed) (token pl425) (tracepointer ev53)))
  (:action moveinthemodel-step-77
    :parameters ()
    :precondition (token pl629)
    :effect (and (not (allowed)) (not (token pl629)) (token pl425) (increase (total-cost) 1)))
  (:action movesync-step-36-ev18
    :parameters ()
    :precondition (and (token pl101) (tracepointer ev18))
    :effect (and (not (token pl101)) (not (tracepointer ev18)) (allowed) (token pl724) (tracepointer ev19)))
  (:action movesync-step-36-ev24
    :parameters ()
    :precondition (and (token pl101) (tracepointer ev24))
    :effect (and (not (token pl101)) (not (tracepointer ev24)) (allowed) (token pl724) (tracepointer ev25)))
  (:action moveinthemodel-step-36
    :parameters ()
    :precondition (token pl101)
    :effect (and (not (allowed)) (not (token pl101)) (token pl724) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-42
    :parameters ()
    :precondition (and (token pl733) (token pl555))
    :effect (and (not (allowed)) (not (token pl733)) (not (token pl555)) (token pl1051) (increase (total-cost) 0)))
  (:action movesync-step-119-ev85
    :parameters ()
    :precondition (and (token pl305) (tracepointer ev85))
    :effect (and (not (token pl305)) (not (tracepointer ev85)) (allowed) (token pl813) (tracepointer ev86)))
  (:action moveinthemodel-step-119
    :parameters ()
    :precondition (token pl305)
    :effect (and (not (allowed)) (not (token pl305)) (token pl813) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-43
    :parameters ()
    :precondition (token pl184)
    :effect (and (not (allowed)) (not (token pl184)) (token pl635) (token pl428) (increase (total-cost) 0)))
  (:action moveinthemodel-step-15
    :parameters ()
    :precondition (token pl1046)
    :effect (and (not (allowed)) (not (token pl1046)) (token pl364) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-44
    :parameters ()
    :precondition (token pl890)
    :effect (and (not (allowed)) (not (token pl890)) (token pl321) (increase (total-cost) 0)))
  (:action movesync-step-69-ev117
    :parameters ()
    :precondition (and (token pl1064) (tracepointer ev117))
    :effect (and (not (token pl1064)) (not (tracepointer ev117)) (allowed) (token pl751) (tracepointer ev118)))
  (:action moveinthemodel-step-69
    :parameters ()
    :precondition (token pl1064)
    :effect (and (not (allowed)) (not (token pl1064)) (token pl751) (increase (total-cost) 1)))
  (:action movesync-step-135-ev90
    :parameters ()
    :precondition (and (token pl906) (tracepointer ev90))
    :effect (and (not (token pl906)) (not (tracepointer ev90)) (allowed) (token pl576) (tracepointer ev91)))
  (:action moveinthemodel-step-135
    :parameters ()
    :precondition (token pl906)
    :effect (and (not (allowed)) (not (token pl906)) (token pl576) (increase (total-cost) 1)))
  (:action moveinthemodel-step-168
    :parameters ()
    :precondition (token pl635)
    :effect (and (not (allowed)) (not (token pl635)) (token pl640) (increase (total-cost) 1)))
  (:action movesync-step-88-ev58
    :parameters ()
    :precondition (and (token pl1077) (tracepointer ev58))
    :effect (and (not (token pl1077)) (not (tracepointer ev58)) (allowed) (token pl291) (tracepointer ev59)))
  (:action moveinthemodel-step-88
    :parameters ()
    :precondition (token pl1077)
    :effect (and (not (allowed)) (not (token pl1077)) (token pl291) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-45
    :parameters ()
    :precondition (token pl698)
    :effect (and (not (allowed)) (not (token pl698)) (token pl865) (increase (total-cost) 0)))
  (:action movesync-step-103-ev68
    :parameters ()
    :precondition (and (token pl268) (tracepointer ev68))
    :effect (and (not (token pl268)) (not (tracepointer ev68)) (allowed) (token pl539) (tracepointer ev69)))
  (:action moveinthemodel-step-103
    :parameters ()
    :precondition (token pl268)
    :effect (and (not (allowed)) (not (token pl268)) (token pl539) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-46
    :parameters ()
    :precondition (and (token pl288) (token pl891))
    :effect (and (not (allowed)) (not (token pl288)) (not (token pl891)) (token pl924) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-47
    :parameters ()
    :precondition (token pl612)
    :effect (and (not (allowed)) (not (token pl612)) (token pl1064) (increase (total-cost) 0)))
  (:action moveinthemodel-step-89
    :parameters ()
    :precondition (token pl267)
    :effect (and (not (allowed)) (not (token pl267)) (token pl192) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-48
    :parameters ()
    :precondition (token pl809)
    :effect (and (not (allowed)) (not (token pl809)) (token pl1025) (increase (total-cost) 0)))
  (:action movesync-step-131-ev88
    :parameters ()
    :precondition (and (token pl1071) (tracepointer ev88))
    :effect (and (not (token pl1071)) (not (tracepointer ev88)) (allowed) (token pl223) (tracepointer ev89)))
  (:action moveinthemodel-step-131
    :parameters ()
    :precondition (token pl1071)
    :effect (and (not (allowed)) (not (token pl1071)) (token pl223) (increase (total-cost) 1)))
  (:action movesync-step-98-ev22
    :parameters ()
    :precondition (and (token pl317) (tracepointer ev22))
    :effect (and (not (token pl317)) (not (tracepointer ev22)) (allowed) (token pl129) (tracepointer ev23)))
  (:action movesync-step-98-ev64
    :parameters ()
    :precondition (and (token pl317) (tracepointer ev64))
    :effect (and (not (token pl317)) (not (tracepointer ev64)) (allowed) (token pl129) (tracepointer ev65)))
  (:action movesync-step-98-ev83
    :parameters ()
    :precondition (and (token pl317) (tracepointer ev83))
    :effect (and (not (token pl317)) (not (tracepointer ev83)) (allowed) (token pl129) (tracepointer ev84)))
  (:action moveinthemodel-step-98
    :parameters ()
    :precondition (token pl317)
    :effect (and (not (allowed)) (not (token pl317)) (token pl129) (increase (total-cost) 1)))
  (:action movesync-step-26-ev10
    :parameters ()
    :precondition (and (token pl697) (tracepointer ev10))
    :effect (and (not (token pl697)) (not (tracepointer ev10)) (allowed) (token pl353) (tracepointer ev11)))
  (:action moveinthemodel-step-26
    :parameters ()
    :precondition (token pl697)
    :effect (and (not (allowed)) (not (token pl697)) (token pl353) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-49
    :parameters ()
    :precondition (token pl118)
    :effect (and (not (allowed)) (not (token pl118)) (token pl229) (token pl373) (token pl669) (token pl783) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-50
    :parameters ()
    :precondition (token pl890)
    :effect (and (not (allowed)) (not (token pl890)) (token pl309) (token pl701) (increase (total-cost) 0)))
  (:action movesync-step-163-ev118
    :parameters ()
    :precondition (and (token pl936) (tracepointer ev118))
    :effect (and (not (token pl936)) (not (tracepointer ev118)) (allowed) (token pl475) (tracepointer ev119)))
  (:action moveinthemodel-step-163
    :parameters ()
    :precondition (token pl936)
    :effect (and (not (allowed)) (not (token pl936)) (token pl475) (increase (total-cost) 1)))
  (:action moveinthemodel-step-123
    :parameters ()
    :precondition (token pl624)
    :effect (and (not (allowed)) (not (token pl624)) (token pl531) (increase (total-cost) 1)))
  (:action movesync-step-62-ev40
    :parameters ()
    :precondition (and (token pl163) (tracepointer ev40))
    :effect (and (not (token pl163)) (not (tracepointer ev40)) (allowed) (token pl528) (tracepointer ev41)))
  (:action moveinthemodel-step-62
    :parameters ()
    :precondition (token pl163)
    :effect (and (not (allowed)) (not (token pl163)) (token pl528) (increase (total-cost) 1)))
  (:action movesync-step-31-ev15
    :parameters ()
    :precondition (and (token pl1043) (tracepointer ev15))
    :effect (and (not (token pl1043)) (not (tracepointer ev15)) (allowed) (token pl1070) (tracepointer ev16)))
  (:action movesync-step-31-ev51
    :parameters ()
    :precondition (and (token pl1043) (tracepointer ev51))
    :effect (and (not (token pl1043)) (not (tracepointer ev51)) (allowed) (token pl1070) (tracepointer ev52)))
  (:action moveinthemodel-step-31
    :parameters ()
    :precondition (token pl1043)
    :effect (and (not (allowed)) (not (token pl1043)) (token pl1070) (increase (total-cost) 1)))
  (:action movesync-step-186-ev133
    :parameters ()
    :precondition (and (token pl897) (tracepointer ev133))
    :effect (and (not (token pl897)) (not (tracepointer ev133)) (allowed) (token pl518) (tracepointer ev134)))
  (:action moveinthemodel-step-186
    :parameters ()
    :precondition (token pl897)
    :effect (and (not (allowed)) (not (token pl897)) (token pl518) (increase (total-cost) 1)))
  (:action movesync-step-106-ev71
    :parameters ()
    :precondition (and (token pl367) (tracepointer ev71))
    :effect (and (not (token pl367)) (not (tracepointer ev71)) (allowed) (token pl253) (tracepointer ev72)))
  (:action moveinthemodel-step-106
    :parameters ()
    :precondition (token pl367)
    :effect (and (not (allowed)) (not (token pl367)) (token pl253) (increase (total-cost) 1)))
  (:action movesync-step-164-ev102
    :parameters ()
    :precondition (and (token pl235) (tracepointer ev102))
    :effect (and (not (token pl235)) (not (tracepointer ev102)) (allowed) (token pl359) (tracepointer ev103)))
  (:action moveinthemodel-step-164
    :parameters ()
    :precondition (token pl235)
    :effect (and (not (allowed)) (not (token pl235)) (token pl359) (increase (total-cost) 1)))
  (:action movesync-step-10-ev2
    :parameters ()
    :precondition (and (token pl944) (tracepointer ev2))
    :effect (and (not (token pl944)) (not (tracepointer ev2)) (allowed) (token pl962) (tracepointer ev3)))
  (:action moveinthemodel-step-10
    :parameters ()
    :precondition (token pl944)
    :effect (and (not (allowed)) (not (token pl944)) (token pl962) (increase (total-cost) 1)))
  (:action moveinthemodel-step-115
    :parameters ()
    :precondition (token pl422)
    :effect (and (not (allowed)) (not (token pl422)) (token pl386) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-51
    :parameters ()
    :precondition (and (token pl578) (token pl176))
    :effect (and (not (allowed)) (not (token pl578)) (not (token pl176)) (token pl1074) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-52
    :parameters ()
    :precondition (token pl669)
    :effect (and (not (allowed)) (not (token pl669)) (token pl516) (token pl310) (token pl127) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-53
    :parameters ()
    :precondition (token pl518)
    :effect (and (not (allowed)) (not (token pl518)) (token pl743) (increase (total-cost) 0)))
  (:action moveinthemodel-step-173
    :parameters ()
    :precondition (token pl946)
    :effect (and (not (allowed)) (not (token pl946)) (token pl776) (increase (total-cost) 1)))
  (:action movesync-step-149-ev112
    :parameters ()
    :precondition (and (token pl409) (tracepointer ev112))
    :effect (and (not (token pl409)) (not (tracepointer ev112)) (allowed) (token pl314) (tracepointer ev113)))
  (:action moveinthemodel-step-149
    :parameters ()
    :precondition (token pl409)
    :effect (and (not (allowed)) (not (token pl409)) (token pl314) (increase (total-cost) 1)))
  (:action movesync-step-190-ev136
    :parameters ()
    :precondition (and (token pl832) (tracepointer ev136))
    :effect (and (not (token pl832)) (not (tracepointer ev136)) (allowed) (token pl1048) (tracepointer ev137)))
  (:action movesync-step-190-ev146
    :parameters ()
    :precondition (and (token pl832) (tracepointer ev146))
    :effect (and (not (token pl832)) (not (tracepointer ev146)) (allowed) (token pl1048) (tracepointer ev147)))
  (:action movesync-step-190-ev154
    :parameters ()
    :precondition (and (token pl832) (tracepointer ev154))
    :effect (and (not (token pl832)) (not (tracepointer ev154)) (allowed) (token pl1048) (tracepointer ev155)))
  (:action movesync-step-190-ev161
    :parameters ()
    :precondition (and (token pl832) (tracepointer ev161))
    :effect (and (not (token pl832)) (not (tracepointer ev161)) (allowed) (token pl1048) (tracepointer ev162)))
  (:action movesync-step-190-ev169
    :parameters ()
    :precondition (and (token pl832) (tracepointer ev169))
    :effect (and (not (token pl832)) (not (tracepointer ev169)) (allowed) (token pl1048) (tracepointer ev170)))
  (:action moveinthemodel-step-190
    :parameters ()
    :precondition (token pl832)
    :effect (and (not (allowed)) (not (token pl832)) (token pl1048) (increase (total-cost) 1)))
  (:action movesync-step-3-ev1
    :parameters ()
    :precondition (and (token pl248) (tracepointer ev1))
    :effect (and (not (token pl248)) (not (tracepointer ev1)) (allowed) (token pl944) (tracepointer ev2)))
  (:action moveinthemodel-step-3
    :parameters ()
    :precondition (token pl248)
    :effect (and (not (allowed)) (not (token pl248)) (token pl944) (increase (total-cost) 1)))
  (:action movesync-step-139-ev94
    :parameters ()
    :precondition (and (token pl218) (tracepointer ev94))
    :effect (and (not (token pl218)) (not (tracepointer ev94)) (allowed) (token pl113) (tracepointer ev95)))
  (:action movesync-step-139-ev98
    :parameters ()
    :precondition (and (token pl218) (tracepointer ev98))
    :effect (and (not (token pl218)) (not (tracepointer ev98)) (allowed) (token pl113) (tracepointer ev99)))
  (:action moveinthemodel-step-139
    :parameters ()
    :precondition (token pl218)
    :effect (and (not (allowed)) (not (token pl218)) (token pl113) (increase (total-cost) 1)))
  (:action movesync-step-54-ev30
    :parameters ()
    :precondition (and (token pl391) (tracepointer ev30))
    :effect (and (not (token pl391)) (not (tracepointer ev30)) (allowed) (token pl137) (tracepointer ev31)))
  (:action moveinthemodel-step-54
    :parameters ()
    :precondition (token pl391)
    :effect (and (not (allowed)) (not (token pl391)) (token pl137) (increase (total-cost) 1)))
  (:action moveinthemodel-step-127
    :parameters ()
    :precondition (token pl880)
    :effect (and (not (allowed)) (not (token pl880)) (token pl223) (increase (total-cost) 1)))
  (:action movesync-step-76-ev50
    :parameters ()
    :precondition (and (token pl107) (tracepointer ev50))
    :effect (and (not (token pl107)) (not (tracepointer ev50)) (allowed) (token pl899) (tracepointer ev51)))
  (:action moveinthemodel-step-76
    :parameters ()
    :precondition (token pl107)
    :effect (and (not (allowed)) (not (token pl107)) (token pl899) (increase (total-cost) 1)))
  (:action movesync-step-162-ev119
    :parameters ()
    :precondition (and (token pl323) (tracepointer ev119))
    :effect (and (not (token pl323)) (not (tracepointer ev119)) (allowed) (token pl951) (tracepointer ev120)))
  (:action moveinthemodel-step-162
    :parameters ()
    :precondition (token pl323)
    :effect (and (not (allowed)) (not (token pl323)) (token pl951) (increase (total-cost) 1)))
  (:action movesync-step-60-ev39
    :parameters ()
    :precondition (and (token pl443) (tracepointer ev39))
    :effect (and (not (token pl443)) (not (tracepointer ev39)) (allowed) (token pl163) (tracepointer ev40)))
  (:action moveinthemodel-step-60
    :parameters ()
    :precondition (token pl443)
    :effect (and (not (allowed)) (not (token pl443)) (token pl163) (increase (total-cost) 1)))
  (:action moveinthemodel-step-78
    :parameters ()
    :precondition (token pl629)
    :effect (and (not (allowed)) (not (token pl629)) (token pl425) (increase (total-cost) 1)))
  (:action movesync-step-19-ev5
    :parameters ()
    :precondition (and (token pl1046) (tracepointer ev5))
    :effect (and (not (token pl1046)) (not (tracepointer ev5)) (allowed) (token pl1003) (tracepointer ev6)))
  (:action moveinthemodel-step-19
    :parameters ()
    :precondition (token pl1046)
    :effect (and (not (allowed)) (not (token pl1046)) (token pl1003) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-54
    :parameters ()
    :precondition (and (token pl291) (token pl192) (token pl418) (token pl405))
    :effect (and (not (allowed)) (not (token pl291)) (not (token pl192)) (not (token pl418)) (not (token pl405)) (token pl451) (increase (total-cost) 0)))
  (:action moveinthemodel-step-47
    :parameters ()
    :precondition (token pl1007)
    :effect (and (not (allowed)) (not (token pl1007)) (token pl239) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-55
    :parameters ()
    :precondition (token pl946)
    :effect (and (not (allowed)) (not (token pl946)) (token pl808) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-56
    :parameters ()
    :precondition (and (token pl542) (token pl382) (token pl196) (token pl137))
    :effect (and (not (allowed)) (not (token pl542)) (not (token pl382)) (not (token pl196)) (not (token pl137)) (token pl286) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-57
    :parameters ()
    :precondition (token pl247)
    :effect (and (not (allowed)) (not (token pl247)) (token pl814) (increase (total-cost) 0)))
  (:action movesync-step-51-ev31
    :parameters ()
    :precondition (and (token pl867) (tracepointer ev31))
    :effect (and (not (token pl867)) (not (tracepointer ev31)) (allowed) (token pl382) (tracepointer ev32)))
  (:action moveinthemodel-step-51
    :parameters ()
    :precondition (token pl867)
    :effect (and (not (allowed)) (not (token pl867)) (token pl382) (increase (total-cost) 1)))
  (:action movesync-step-67-ev45
    :parameters ()
    :precondition (and (token pl689) (tracepointer ev45))
    :effect (and (not (token pl689)) (not (tracepointer ev45)) (allowed) (token pl612) (tracepointer ev46)))
  (:action moveinthemodel-step-67
    :parameters ()
    :precondition (token pl689)
    :effect (and (not (allowed)) (not (token pl689)) (token pl612) (increase (total-cost) 1)))
  (:action movesync-step-152-ev107
    :parameters ()
    :precondition (and (token pl127) (tracepointer ev107))
    :effect (and (not (token pl127)) (not (tracepointer ev107)) (allowed) (token pl1011) (tracepointer ev108)))
  (:action moveinthemodel-step-152
    :parameters ()
    :precondition (token pl127)
    :effect (and (not (allowed)) (not (token pl127)) (token pl1011) (increase (total-cost) 1)))
  (:action movesync-step-138-ev93
    :parameters ()
    :precondition (and (token pl881) (tracepointer ev93))
    :effect (and (not (token pl881)) (not (tracepointer ev93)) (allowed) (token pl218) (tracepointer ev94)))
  (:action movesync-step-138-ev97
    :parameters ()
    :precondition (and (token pl881) (tracepointer ev97))
    :effect (and (not (token pl881)) (not (tracepointer ev97)) (allowed) (token pl218) (tracepointer ev98)))
  (:action moveinthemodel-step-138
    :parameters ()
    :precondition (token pl881)
    :effect (and (not (allowed)) (not (token pl881)) (token pl218) (increase (total-cost) 1)))
  (:action moveinthemodel-step-1
    :parameters ()
    :precondition (token pl459)
    :effect (and (not (allowed)) (not (token pl459)) (token pl242) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-58
    :parameters ()
    :precondition (and (token pl335) (token pl481) (token pl569) (token pl996))
    :effect (and (not (allowed)) (not (token pl335)) (not (token pl481)) (not (token pl569)) (not (token pl996)) (token pl324) (increase (total-cost) 0)))
  (:action movesync-step-96-ev62
    :parameters ()
    :precondition (and (token pl451) (tracepointer ev62))
    :effect (and (not (token pl451)) (not (tracepointer ev62)) (allowed) (token pl116) (tracepointer ev63)))
  (:action movesync-step-96-ev77
    :parameters ()
    :precondition (and (token pl451) (tracepointer ev77))
    :effect (and (not (token pl451)) (not (tracepointer ev77)) (allowed) (token pl116) (tracepointer ev78)))
  (:action moveinthemodel-step-96
    :parameters ()
    :precondition (token pl451)
    :effect (and (not (allowed)) (not (token pl451)) (token pl116) (increase (total-cost) 1)))
  (:action moveinthelog-step-3-ev1-ev2
    :parameters ()
    :precondition (and (tracepointer ev1) (allowed))
    :effect (and (not (tracepointer ev1)) (tracepointer ev2) (increase (total-cost) 1)))
  (:action moveinthelog-step-10-ev2-ev3
    :parameters ()
    :precondition (and (tracepointer ev2) (allowed))
    :effect (and (not (tracepointer ev2)) (tracepointer ev3) (increase (total-cost) 1)))
  (:action moveinthelog-step-16-ev3-ev4
    :parameters ()
    :precondition (and (tracepointer ev3) (allowed))
    :effect (and (not (tracepointer ev3)) (tracepointer ev4) (increase (total-cost) 1)))
  (:action moveinthelog-step-21-ev4-ev5
    :parameters ()
    :precondition (and (tracepointer ev4) (allowed))
    :effect (and (not (tracepointer ev4)) (tracepointer ev5) (increase (total-cost) 1)))
  (:action moveinthelog-step-19-ev5-ev6
    :parameters ()
    :precondition (and (tracepointer ev5) (allowed))
    :effect (and (not (tracepointer ev5)) (tracepointer ev6) (increase (total-cost) 1)))
  (:action moveinthelog-step-20-ev6-ev7
    :parameters ()
    :precondition (and (tracepointer ev6) (allowed))
    :effect (and (not (tracepointer ev6)) (tracepointer ev7) (increase (total-cost) 1)))
  (:action moveinthelog-step-22-ev7-ev8
    :parameters ()
    :precondition (and (tracepointer ev7) (allowed))
    :effect (and (not (tracepointer ev7)) (tracepointer ev8) (increase (total-cost) 1)))
  (:action moveinthelog-step-24-ev8-ev9
    :parameters ()
    :precondition (and (tracepointer ev8) (allowed))
    :effect (and (not (tracepointer ev8)) (tracepointer ev9) (increase (total-cost) 1)))
  (:action moveinthelog-step-25-ev9-ev10
    :parameters ()
    :precondition (and (tracepointer ev9) (allowed))
    :effect (and (not (tracepointer ev9)) (tracepointer ev10) (increase (total-cost) 1)))
  (:action moveinthelog-step-26-ev10-ev11
    :parameters ()
    :precondition (and (tracepointer ev10) (allowed))
    :effect (and (not (tracepointer ev10)) (tracepointer ev11) (increase (total-cost) 1)))
  (:action moveinthelog-step-27-ev11-ev12
    :parameters ()
    :precondition (and (tracepointer ev11) (allowed))
    :effect (and (not (tracepointer ev11)) (tracepointer ev12) (increase (total-cost) 1)))
  (:action moveinthelog-step-28-ev12-ev13
    :parameters ()
    :precondition (and (tracepointer ev12) (allowed))
    :effect (and (not (tracepointer ev12)) (tracepointer ev13) (increase (total-cost) 1)))
  (:action moveinthelog-step-29-ev13-ev14
    :parameters ()
    :precondition (and (tracepointer ev13) (allowed))
    :effect (and (not (tracepointer ev13)) (tracepointer ev14) (increase (total-cost) 1)))
  (:action moveinthelog-step-30-ev14-ev15
    :parameters ()
    :precondition (and (tracepointer ev14) (allowed))
    :effect (and (not (tracepointer ev14)) (tracepointer ev15) (increase (total-cost) 1)))
  (:action moveinthelog-step-31-ev15-ev16
    :parameters ()
    :precondition (and (tracepointer ev15) (allowed))
    :effect (and (not (tracepointer ev15)) (tracepointer ev16) (increase (total-cost) 1)))
  (:action moveinthelog-step-32-ev16-ev17
    :parameters ()
    :precondition (and (tracepointer ev16) (allowed))
    :effect (and (not (tracepointer ev16)) (tracepointer ev17) (increase (total-cost) 1)))
  (:action moveinthelog-step-41-ev17-ev18
    :parameters ()
    :precondition (and (tracepointer ev17) (allowed))
    :effect (and (not (tracepointer ev17)) (tracepointer ev18) (increase (total-cost) 1)))
  (:action moveinthelog-step-36-ev18-ev19
    :parameters ()
    :precondition (and (tracepointer ev18) (allowed))
    :effect (and (not (tracepointer ev18)) (tracepointer ev19) (increase (total-cost) 1)))
  (:action moveinthelog-step-33-ev19-ev20
    :parameters ()
    :precondition (and (tracepointer ev19) (allowed))
    :effect (and (not (tracepointer ev19)) (tracepointer ev20) (increase (total-cost) 1)))
  (:action moveinthelog-step-42-ev20-ev21
    :parameters ()
    :precondition (and (tracepointer ev20) (allowed))
    :effect (and (not (tracepointer ev20)) (tracepointer ev21) (increase (total-cost) 1)))
  (:action moveinthelog-step-43-ev21-ev22
    :parameters ()
    :precondition (and (tracepointer ev21) (allowed))
    :effect (and (not (tracepointer ev21)) (tracepointer ev22) (increase (total-cost) 1)))
  (:action moveinthelog-step-98-ev22-ev23
    :parameters ()
    :precondition (and (tracepointer ev22) (allowed))
    :effect (and (not (tracepointer ev22)) (tracepointer ev23) (increase (total-cost) 1)))
  (:action moveinthelog-step-35-ev23-ev24
    :parameters ()
    :precondition (and (tracepointer ev23) (allowed))
    :effect (and (not (tracepointer ev23)) (tracepointer ev24) (increase (total-cost) 1)))
  (:action moveinthelog-step-36-ev24-ev25
    :parameters ()
    :precondition (and (tracepointer ev24) (allowed))
    :effect (and (not (tracepointer ev24)) (tracepointer ev25) (increase (total-cost) 1)))
  (:action moveinthelog-step-38-ev25-ev26
    :parameters ()
    :precondition (and (tracepointer ev25) (allowed))
    :effect (and (not (tracepointer ev25)) (tracepointer ev26) (increase (total-cost) 1)))
  (:action moveinthelog-step-48-ev26-ev27
    :parameters ()
    :precondition (and (tracepointer ev26) (allowed))
    :effect (and (not (tracepointer ev26)) (tracepointer ev27) (increase (total-cost) 1)))
  (:action moveinthelog-step-53-ev27-ev28
    :parameters ()
    :precondition (and (tracepointer ev27) (allowed))
    :effect (and (not (tracepointer ev27)) (tracepointer ev28) (increase (total-cost) 1)))
  (:action moveinthelog-step-49-ev28-ev29
    :parameters ()
    :precondition (and (tracepointer ev28) (allowed))
    :effect (and (not (tracepointer ev28)) (tracepointer ev29) (increase (total-cost) 1)))
  (:action moveinthelog-step-52-ev29-ev30
    :parameters ()
    :precondition (and (tracepointer ev29) (allowed))
    :effect (and (not (tracepointer ev29)) (tracepointer ev30) (increase (total-cost) 1)))
  (:action moveinthelog-step-54-ev30-ev31
    :parameters ()
    :precondition (and (tracepointer ev30) (allowed))
    :effect (and (not (tracepointer ev30)) (tracepointer ev31) (increase (total-cost) 1)))
  (:action moveinthelog-step-51-ev31-ev32
    :parameters ()
    :precondition (and (tracepointer ev31) (allowed))
    :effect (and (not (tracepointer ev31)) (tracepointer ev32) (increase (total-cost) 1)))
  (:action moveinthelog-step-188-ev32-ev33
    :parameters ()
    :precondition (and (tracepointer ev32) (allowed))
    :effect (and (not (tracepointer ev32)) (tracepointer ev33) (increase (total-cost) 1)))
  (:action moveinthelog-step-55-ev33-ev34
    :parameters ()
    :precondition (and (tracepointer ev33) (allowed))
    :effect (and (not (tracepointer ev33)) (tracepointer ev34) (increase (total-cost) 1)))
  (:action moveinthelog-step-56-ev34-ev35
    :parameters ()
    :precondition (and (tracepointer ev34) (allowed))
    :effect (and (not (tracepointer ev34)) (tracepointer ev35) (increase (total-cost) 1)))
  (:action moveinthelog-step-57-ev35-ev36
    :parameters ()
    :precondition (and (tracepointer ev35) (allowed))
    :effect (and (not (tracepointer ev35)) (tracepointer ev36) (increase (total-cost) 1)))
  (:action moveinthelog-step-58-ev36-ev37
    :parameters ()
    :precondition (and (tracepointer ev36) (allowed))
    :effect (and (not (tracepointer ev36)) (tracepointer ev37) (increase (total-cost) 1)))
  (:action moveinthelog-step-59-ev37-ev38
    :parameters ()
    :precondition (and (tracepointer ev37) (allowed))
    :effect (and (not (tracepointer ev37)) (tracepointer ev38) (increase (total-cost) 1)))
  (:action moveinthelog-step-146-ev38-ev39
    :parameters ()
    :precondition (and (tracepointer ev38) (allowed))
    :effect (and (not (tracepointer ev38)) (tracepointer ev39) (increase (total-cost) 1)))
  (:action moveinthelog-step-60-ev39-ev40
    :parameters ()
    :precondition (and (tracepointer ev39) (allowed))
    :effect (and (not (tracepointer ev39)) (tracepointer ev40) (increase (total-cost) 1)))
  (:action moveinthelog-step-62-ev40-ev41
    :parameters ()
    :precondition (and (tracepointer ev40) (allowed))
    :effect (and (not (tracepointer ev40)) (tracepointer ev41) (increase (total-cost) 1)))
  (:action moveinthelog-step-63-ev41-ev42
    :parameters ()
    :precondition (and (tracepointer ev41) (allowed))
    :effect (and (not (tracepointer ev41)) (tracepointer ev42) (increase (total-cost) 1)))
  (:action moveinthelog-step-64-ev42-ev43
    :parameters ()
    :precondition (and (tracepointer ev42) (allowed))
    :effect (and (not (tracepointer ev42)) (tracepointer ev43) (increase (total-cost) 1)))
  (:action moveinthelog-step-65-ev43-ev44
    :parameters ()
    :precondition (and (tracepointer ev43) (allowed))
    :effect (and (not (tracepointer ev43)) (tracepointer ev44) (increase (total-cost) 1)))
  (:action moveinthelog-step-66-ev44-ev45
    :parameters ()
    :precondition (and (tracepointer ev44) (allowed))
    :effect (and (not (tracepointer ev44)) (tracepointer ev45) (increase (total-cost) 1)))
  (:action moveinthelog-step-67-ev45-ev46
    :parameters ()
    :precondition (and (tracepointer ev45) (allowed))
    :effect (and (not (tracepointer ev45)) (tracepointer ev46) (increase (total-cost) 1)))
  (:action moveinthelog-step-73-ev46-ev47
    :parameters ()
    :precondition (and (tracepointer ev46) (allowed))
    :effect (and (not (tracepointer ev46)) (tracepointer ev47) (increase (total-cost) 1)))
  (:action moveinthelog-step-18-ev47-ev48
    :parameters ()
    :precondition (and (tracepointer ev47) (allowed))
    :effect (and (not (tracepointer ev47)) (tracepointer ev48) (increase (total-cost) 1)))
  (:action moveinthelog-step-74-ev48-ev49
    :parameters ()
    :precondition (and (tracepointer ev48) (allowed))
    :effect (and (not (tracepointer ev48)) (tracepointer ev49) (increase (total-cost) 1)))
  (:action moveinthelog-step-75-ev49-ev50
    :parameters ()
    :precondition (and (tracepointer ev49) (allowed))
    :effect (and (not (tracepointer ev49)) (tracepointer ev50) (increase (total-cost) 1)))
  (:action moveinthelog-step-76-ev50-ev51
    :parameters ()
    :precondition (and (tracepointer ev50) (allowed))
    :effect (and (not (tracepointer ev50)) (tracepointer ev51) (increase (total-cost) 1)))
  (:action moveinthelog-step-31-ev51-ev52
    :parameters ()
    :precondition (and (tracepointer ev51) (allowed))
    :effect (and (not (tracepointer ev51)) (tracepointer ev52) (increase (total-cost) 1)))
  (:action moveinthelog-step-77-ev52-ev53
    :parameters ()
    :precondition (and (tracepointer ev52) (allowed))
    :effect (and (not (tracepointer ev52)) (tracepointer ev53) (increase (total-cost) 1)))
  (:action moveinthelog-step-80-ev53-ev54
    :parameters ()
    :precondition (and (tracepointer ev53) (allowed))
    :effect (and (not (tracepointer ev53)) (tracepointer ev54) (increase (total-cost) 1)))
  (:action moveinthelog-step-81-ev54-ev55
    :parameters ()
    :precondition (and (tracepointer ev54) (allowed))
    :effect (and (not (tracepointer ev54)) (tracepointer ev55) (increase (total-cost) 1)))
  (:action moveinthelog-step-83-ev55-ev56
    :parameters ()
    :precondition (and (tracepointer ev55) (allowed))
    :effect (and (not (tracepointer ev55)) (tracepointer ev56) (increase (total-cost) 1)))
  (:action moveinthelog-step-84-ev56-ev57
    :parameters ()
    :precondition (and (tracepointer ev56) (allowed))
    :effect (and (not (tracepointer ev56)) (tracepointer ev57) (increase (total-cost) 1)))
  (:action moveinthelog-step-132-ev57-ev58
    :parameters ()
    :precondition (and (tracepointer ev57) (allowed))
    :effect (and (not (tracepointer ev57)) (tracepointer ev58) (increase (total-cost) 1)))
  (:action moveinthelog-step-88-ev58-ev59
    :parameters ()
    :precondition (and (tracepointer ev58) (allowed))
    :effect (and (not (tracepointer ev58)) (tracepointer ev59) (increase (total-cost) 1)))
  (:action moveinthelog-step-90-ev59-ev60
    :parameters ()
    :precondition (and (tracepointer ev59) (allowed))
    :effect (and (not (tracepointer ev59)) (tracepointer ev60) (increase (total-cost) 1)))
  (:action moveinthelog-step-124-ev60-ev61
    :parameters ()
    :precondition (and (tracepointer ev60) (allowed))
    :effect (and (not (tracepointer ev60)) (tracepointer ev61) (increase (total-cost) 1)))
  (:action moveinthelog-step-91-ev61-ev62
    :parameters ()
    :precondition (and (tracepointer ev61) (allowed))
    :effect (and (not (tracepointer ev61)) (tracepointer ev62) (increase (total-cost) 1)))
  (:action moveinthelog-step-96-ev62-ev63
    :parameters ()
    :precondition (and (tracepointer ev62) (allowed))
    :effect (and (not (tracepointer ev62)) (tracepointer ev63) (increase (total-cost) 1)))
  (:action moveinthelog-step-97-ev63-ev64
    :parameters ()
    :precondition (and (tracepointer ev63) (allowed))
    :effect (and (not (tracepointer ev63)) (tracepointer ev64) (increase (total-cost) 1)))
  (:action moveinthelog-step-98-ev64-ev65
    :parameters ()
    :precondition (and (tracepointer ev64) (allowed))
    :effect (and (not (tracepointer ev64)) (tracepointer ev65) (increase (total-cost) 1)))
  (:action moveinthelog-step-101-ev65-ev66
    :parameters ()
    :precondition (and (tracepointer ev65) (allowed))
    :effect (and (not (tracepointer ev65)) (tracepointer ev66) (increase (total-cost) 1)))
  (:action moveinthelog-step-100-ev66-ev67
    :parameters ()
    :precondition (and (tracepointer ev66) (allowed))
    :effect (and (not (tracepointer ev66)) (tracepointer ev67) (increase (total-cost) 1)))
  (:action moveinthelog-step-102-ev67-ev68
    :parameters ()
    :precondition (and (tracepointer ev67) (allowed))
    :effect (and (not (tracepointer ev67)) (tracepointer ev68) (increase (total-cost) 1)))
  (:action moveinthelog-step-103-ev68-ev69
    :parameters ()
    :precondition (and (tracepointer ev68) (allowed))
    :effect (and (not (tracepointer ev68)) (tracepointer ev69) (increase (total-cost) 1)))
  (:action moveinthelog-step-104-ev69-ev70
    :parameters ()
    :precondition (and (tracepointer ev69) (allowed))
    :effect (and (not (tracepointer ev69)) (tracepointer ev70) (increase (total-cost) 1)))
  (:action moveinthelog-step-105-ev70-ev71
    :parameters ()
    :precondition (and (tracepointer ev70) (allowed))
    :effect (and (not (tracepointer ev70)) (tracepointer ev71) (increase (total-cost) 1)))
  (:action moveinthelog-step-106-ev71-ev72
    :parameters ()
    :precondition (and (tracepointer ev71) (allowed))
    :effect (and (not (tracepointer ev71)) (tracepointer ev72) (increase (total-cost) 1)))
  (:action moveinthelog-step-107-ev72-ev73
    :parameters ()
    :precondition (and (tracepointer ev72) (allowed))
    :effect (and (not (tracepointer ev72)) (tracepointer ev73) (increase (total-cost) 1)))
  (:action moveinthelog-step-93-ev73-ev74
    :parameters ()
    :precondition (and (tracepointer ev73) (allowed))
    :effect (and (not (tracepointer ev73)) (tracepointer ev74) (increase (total-cost) 1)))
  (:action moveinthelog-step-108-ev74-ev75
    :parameters ()
    :precondition (and (tracepointer ev74) (allowed))
    :effect (and (not (tracepointer ev74)) (tracepointer ev75) (increase (total-cost) 1)))
  (:action moveinthelog-step-109-ev75-ev76
    :parameters ()
    :precondition (and (tracepointer ev75) (allowed))
    :effect (and (not (tracepointer ev75)) (tracepointer ev76) (increase (total-cost) 1)))
  (:action moveinthelog-step-110-ev76-ev77
    :parameters ()
    :precondition (and (tracepointer ev76) (allowed))
    :effect (and (not (tracepointer ev76)) (tracepointer ev77) (increase (total-cost) 1)))
  (:action moveinthelog-step-96-ev77-ev78
    :parameters ()
    :precondition (and (tracepointer ev77) (allowed))
    :effect (and (not (tracepointer ev77)) (tracepointer ev78) (increase (total-cost) 1)))
  (:action moveinthelog-step-112-ev78-ev79
    :parameters ()
    :precondition (and (tracepointer ev78) (allowed))
    :effect (and (not (tracepointer ev78)) (tracepointer ev79) (increase (total-cost) 1)))
  (:action moveinthelog-step-112-ev79-ev80
    :parameters ()
    :precondition (and (tracepointer ev79) (allowed))
    :effect (and (not (tracepointer ev79)) (tracepointer ev80) (increase (total-cost) 1)))
  (:action moveinthelog-step-114-ev80-ev81
    :parameters ()
    :precondition (and (tracepointer ev80) (allowed))
    :effect (and (not (tracepointer ev80)) (tracepointer ev81) (increase (total-cost) 1)))
  (:action moveinthelog-step-181-ev81-ev82
    :parameters ()
    :precondition (and (tracepointer ev81) (allowed))
    :effect (and (not (tracepointer ev81)) (tracepointer ev82) (increase (total-cost) 1)))
  (:action moveinthelog-step-116-ev82-ev83
    :parameters ()
    :precondition (and (tracepointer ev82) (allowed))
    :effect (and (not (tracepointer ev82)) (tracepointer ev83) (increase (total-cost) 1)))
  (:action moveinthelog-step-98-ev83-ev84
    :parameters ()
    :precondition (and (tracepointer ev83) (allowed))
    :effect (and (not (tracepointer ev83)) (tracepointer ev84) (increase (total-cost) 1)))
  (:action moveinthelog-step-117-ev84-ev85
    :parameters ()
    :precondition (and (tracepointer ev84) (allowed))
    :effect (and (not (tracepointer ev84)) (tracepointer ev85) (increase (total-cost) 1)))
  (:action moveinthelog-step-119-ev85-ev86
    :parameters ()
    :precondition (and (tracepointer ev85) (allowed))
    :effect (and (not (tracepointer ev85)) (tracepointer ev86) (increase (total-cost) 1)))
  (:action moveinthelog-step-124-ev86-ev87
    :parameters ()
    :precondition (and (tracepointer ev86) (allowed))
    :effect (and (not (tracepointer ev86)) (tracepointer ev87) (increase (total-cost) 1)))
  (:action moveinthelog-step-125-ev87-ev88
    :parameters ()
    :precondition (and (tracepointer ev87) (allowed))
    :effect (and (not (tracepointer ev87)) (tracepointer ev88) (increase (total-cost) 1)))
  (:action moveinthelog-step-131-ev88-ev89
    :parameters ()
    :precondition (and (tracepointer ev88) (allowed))
    :effect (and (not (tracepointer ev88)) (tracepointer ev89) (increase (total-cost) 1)))
  (:action moveinthelog-step-132-ev89-ev90
    :parameters ()
    :precondition (and (tracepointer ev89) (allowed))
    :effect (and (not (tracepointer ev89)) (tracepointer ev90) (increase (total-cost) 1)))
  (:action moveinthelog-step-135-ev90-ev91
    :parameters ()
    :precondition (and (tracepointer ev90) (allowed))
    :effect (and (not (tracepointer ev90)) (tracepointer ev91) (increase (total-cost) 1)))
  (:action moveinthelog-step-137-ev91-ev92
    :parameters ()
    :precondition (and (tracepointer ev91) (allowed))
    :effect (and (not (tracepointer ev91)) (tracepointer ev92) (increase (total-cost) 1)))
  (:action moveinthelog-step-179-ev92-ev93
    :parameters ()
    :precondition (and (tracepointer ev92) (allowed))
    :effect (and (not (tracepointer ev92)) (tracepointer ev93) (increase (total-cost) 1)))
  (:action moveinthelog-step-138-ev93-ev94
    :parameters ()
    :precondition (and (tracepointer ev93) (allowed))
    :effect (and (not (tracepointer ev93)) (tracepointer ev94) (increase (total-cost) 1)))
  (:action moveinthelog-step-139-ev94-ev95
    :parameters ()
    :precondition (and (tracepointer ev94) (allowed))
    :effect (and (not (tracepointer ev94)) (tracepointer ev95) (increase (total-cost) 1)))
  (:action moveinthelog-step-140-ev95-ev96
    :parameters ()
    :precondition (and (tracepointer ev95) (allowed))
    :effect (and (not (tracepointer ev95)) (tracepointer ev96) (increase (total-cost) 1)))
  (:action moveinthelog-step-141-ev96-ev97
    :parameters ()
    :precondition (and (tracepointer ev96) (allowed))
    :effect (and (not (tracepointer ev96)) (tracepointer ev97) (increase (total-cost) 1)))
  (:action moveinthelog-step-138-ev97-ev98
    :parameters ()
    :precondition (and (tracepointer ev97) (allowed))
    :effect (and (not (tracepointer ev97)) (tracepointer ev98) (increase (total-cost) 1)))
  (:action moveinthelog-step-139-ev98-ev99
    :parameters ()
    :precondition (and (tracepointer ev98) (allowed))
    :effect (and (not (tracepointer ev98)) (tracepointer ev99) (increase (total-cost) 1)))
  (:action moveinthelog-step-140-ev99-ev100
    :parameters ()
    :precondition (and (tracepointer ev99) (allowed))
    :effect (and (not (tracepointer ev99)) (tracepointer ev100) (increase (total-cost) 1)))
  (:action moveinthelog-step-142-ev100-ev101
    :parameters ()
    :precondition (and (tracepointer ev100) (allowed))
    :effect (and (not (tracepointer ev100)) (tracepointer ev101) (increase (total-cost) 1)))
  (:action moveinthelog-step-146-ev101-ev102
    :parameters ()
    :precondition (and (tracepointer ev101) (allowed))
    :effect (and (not (tracepointer ev101)) (tracepointer ev102) (increase (total-cost) 1)))
  (:action moveinthelog-step-164-ev102-ev103
    :parameters ()
    :precondition (and (tracepointer ev102) (allowed))
    :effect (and (not (tracepointer ev102)) (tracepointer ev103) (increase (total-cost) 1)))
  (:action moveinthelog-step-147-ev103-ev104
    :parameters ()
    :precondition (and (tracepointer ev103) (allowed))
    :effect (and (not (tracepointer ev103)) (tracepointer ev104) (increase (total-cost) 1)))
  (:action moveinthelog-step-143-ev104-ev105
    :parameters ()
    :precondition (and (tracepointer ev104) (allowed))
    :effect (and (not (tracepointer ev104)) (tracepointer ev105) (increase (total-cost) 1)))
  (:action moveinthelog-step-104-ev105-ev106
    :parameters ()
    :precondition (and (tracepointer ev105) (allowed))
    :effect (and (not (tracepointer ev105)) (tracepointer ev106) (increase (total-cost) 1)))
  (:action moveinthelog-step-150-ev106-ev107
    :parameters ()
    :precondition (and (tracepointer ev106) (allowed))
    :effect (and (not (tracepointer ev106)) (tracepointer ev107) (increase (total-cost) 1)))
  (:action moveinthelog-step-152-ev107-ev108
    :parameters ()
    :precondition (and (tracepointer ev107) (allowed))
    :effect (and (not (tracepointer ev107)) (tracepointer ev108) (increase (total-cost) 1)))
  (:action moveinthelog-step-145-ev108-ev109
    :parameters ()
    :precondition (and (tracepointer ev108) (allowed))
    :effect (and (not (tracepointer ev108)) (tracepointer ev109) (increase (total-cost) 1)))
  (:action moveinthelog-step-153-ev109-ev110
    :parameters ()
    :precondition (and (tracepointer ev109) (allowed))
    :effect (and (not (tracepointer ev109)) (tracepointer ev110) (increase (total-cost) 1)))
  (:action moveinthelog-step-148-ev110-ev111
    :parameters ()
    :precondition (and (tracepointer ev110) (allowed))
    :effect (and (not (tracepointer ev110)) (tracepointer ev111) (increase (total-cost) 1)))
  (:action moveinthelog-step-202-ev111-ev112
    :parameters ()
    :precondition (and (tracepointer ev111) (allowed))
    :effect (and (not (tracepointer ev111)) (tracepointer ev112) (increase (total-cost) 1)))
  (:action moveinthelog-step-149-ev112-ev113
    :parameters ()
    :precondition (and (tracepointer ev112) (allowed))
    :effect (and (not (tracepointer ev112)) (tracepointer ev113) (increase (total-cost) 1)))
  (:action moveinthelog-step-161-ev113-ev114
    :parameters ()
    :precondition (and (tracepointer ev113) (allowed))
    :effect (and (not (tracepointer ev113)) (tracepointer ev114) (increase (total-cost) 1)))
  (:action moveinthelog-step-156-ev114-ev115
    :parameters ()
    :precondition (and (tracepointer ev114) (allowed))
    :effect (and (not (tracepointer ev114)) (tracepointer ev115) (increase (total-cost) 1)))
  (:action moveinthelog-step-157-ev115-ev116
    :parameters ()
    :precondition (and (tracepointer ev115) (allowed))
    :effect (and (not (tracepointer ev115)) (tracepointer ev116) (increase (total-cost) 1)))
  (:action moveinthelog-step-154-ev116-ev117
    :parameters ()
    :precondition (and (tracepointer ev116) (allowed))
    :effect (and (not (tracepointer ev116)) (tracepointer ev117) (increase (total-cost) 1)))
  (:action moveinthelog-step-69-ev117-ev118
    :parameters ()
    :precondition (and (tracepointer ev117) (allowed))
    :effect (and (not (tracepointer ev117)) (tracepointer ev118) (increase (total-cost) 1)))
  (:action moveinthelog-step-163-ev118-ev119
    :parameters ()
    :precondition (and (tracepointer ev118) (allowed))
    :effect (and (not (tracepointer ev118)) (tracepointer ev119) (increase (total-cost) 1)))
  (:action moveinthelog-step-162-ev119-ev120
    :parameters ()
    :precondition (and (tracepointer ev119) (allowed))
    :effect (and (not (tracepointer ev119)) (tracepointer ev120) (increase (total-cost) 1)))
  (:action moveinthelog-step-158-ev120-ev121
    :parameters ()
    :precondition (and (tracepointer ev120) (allowed))
    :effect (and (not (tracepointer ev120)) (tracepointer ev121) (increase (total-cost) 1)))
  (:action moveinthelog-step-159-ev121-ev122
    :parameters ()
    :precondition (and (tracepointer ev121) (allowed))
    :effect (and (not (tracepointer ev121)) (tracepointer ev122) (increase (total-cost) 1)))
  (:action moveinthelog-step-160-ev122-ev123
    :parameters ()
    :precondition (and (tracepointer ev122) (allowed))
    :effect (and (not (tracepointer ev122)) (tracepointer ev123) (increase (total-cost) 1)))
  (:action moveinthelog-step-175-ev123-ev124
    :parameters ()
    :precondition (and (tracepointer ev123) (allowed))
    :effect (and (not (tracepointer ev123)) (tracepointer ev124) (increase (total-cost) 1)))
  (:action moveinthelog-step-176-ev124-ev125
    :parameters ()
    :precondition (and (tracepointer ev124) (allowed))
    :effect (and (not (tracepointer ev124)) (tracepointer ev125) (increase (total-cost) 1)))
  (:action moveinthelog-step-179-ev125-ev126
    :parameters ()
    :precondition (and (tracepointer ev125) (allowed))
    :effect (and (not (tracepointer ev125)) (tracepointer ev126) (increase (total-cost) 1)))
  (:action moveinthelog-step-180-ev126-ev127
    :parameters ()
    :precondition (and (tracepointer ev126) (allowed))
    :effect (and (not (tracepointer ev126)) (tracepointer ev127) (increase (total-cost) 1)))
  (:action moveinthelog-step-181-ev127-ev128
    :parameters ()
    :precondition (and (tracepointer ev127) (allowed))
    :effect (and (not (tracepointer ev127)) (tracepointer ev128) (increase (total-cost) 1)))
  (:action moveinthelog-step-182-ev128-ev129
    :parameters ()
    :precondition (and (tracepointer ev128) (allowed))
    :effect (and (not (tracepointer ev128)) (tracepointer ev129) (increase (total-cost) 1)))
  (:action moveinthelog-step-160-ev129-ev130
    :parameters ()
    :precondition (and (tracepointer ev129) (allowed))
    :effect (and (not (tracepointer ev129)) (tracepointer ev130) (increase (total-cost) 1)))
  (:action moveinthelog-step-183-ev130-ev131
    :parameters ()
    :precondition (and (tracepointer ev130) (allowed))
    :effect (and (not (tracepointer ev130)) (tracepointer ev131) (increase (total-cost) 1)))
  (:action moveinthelog-step-160-ev131-ev132
    :parameters ()
    :precondition (and (tracepointer ev131) (allowed))
    :effect (and (not (tracepointer ev131)) (tracepointer ev132) (increase (total-cost) 1)))
  (:action moveinthelog-step-185-ev132-ev133
    :parameters ()
    :precondition (and (tracepointer ev132) (allowed))
    :effect (and (not (tracepointer ev132)) (tracepointer ev133) (increase (total-cost) 1)))
  (:action moveinthelog-step-186-ev133-ev134
    :parameters ()
    :precondition (and (tracepointer ev133) (allowed))
    :effect (and (not (tracepointer ev133)) (tracepointer ev134) (increase (total-cost) 1)))
  (:action moveinthelog-step-187-ev134-ev135
    :parameters ()
    :precondition (and (tracepointer ev134) (allowed))
    :effect (and (not (tracepointer ev134)) (tracepointer ev135) (increase (total-cost) 1)))
  (:action moveinthelog-step-188-ev135-ev136
    :parameters ()
    :precondition (and (tracepointer ev135) (allowed))
    :effect (and (not (tracepointer ev135)) (tracepointer ev136) (increase (total-cost) 1)))
  (:action moveinthelog-step-190-ev136-ev137
    :parameters ()
    :precondition (and (tracepointer ev136) (allowed))
    :effect (and (not (tracepointer ev136)) (tracepointer ev137) (increase (total-cost) 1)))
  (:action moveinthelog-step-191-ev137-ev138
    :parameters ()
    :precondition (and (tracepointer ev137) (allowed))
    :effect (and (not (tracepointer ev137)) (tracepointer ev138) (increase (total-cost) 1)))
  (:action moveinthelog-step-192-ev138-ev139
    :parameters ()
    :precondition (and (tracepointer ev138) (allowed))
    :effect (and (not (tracepointer ev138)) (tracepointer ev139) (increase (total-cost) 1)))
  (:action moveinthelog-step-193-ev139-ev140
    :parameters ()
    :precondition (and (tracepointer ev139) (allowed))
    :effect (and (not (tracepointer ev139)) (tracepointer ev140) (increase (total-cost) 1)))
  (:action moveinthelog-step-194-ev140-ev141
    :parameters ()
    :precondition (and (tracepointer ev140) (allowed))
    :effect (and (not (tracepointer ev140)) (tracepointer ev141) (increase (total-cost) 1)))
  (:action moveinthelog-step-195-ev141-ev142
    :parameters ()
    :precondition (and (tracepointer ev141) (allowed))
    :effect (and (not (tracepointer ev141)) (tracepointer ev142) (increase (total-cost) 1)))
  (:action moveinthelog-step-212-ev142-ev143
    :parameters ()
    :precondition (and (tracepointer ev142) (allowed))
    :effect (and (not (tracepointer ev142)) (tracepointer ev143) (increase (total-cost) 1)))
  (:action moveinthelog-step-196-ev143-ev144
    :parameters ()
    :precondition (and (tracepointer ev143) (allowed))
    :effect (and (not (tracepointer ev143)) (tracepointer ev144) (increase (total-cost) 1)))
  (:action moveinthelog-step-187-ev144-ev145
    :parameters ()
    :precondition (and (tracepointer ev144) (allowed))
    :effect (and (not (tracepointer ev144)) (tracepointer ev145) (increase (total-cost) 1)))
  (:action moveinthelog-step-189-ev145-ev146
    :parameters ()
    :precondition (and (tracepointer ev145) (allowed))
    :effect (and (not (tracepointer ev145)) (tracepointer ev146) (increase (total-cost) 1)))
  (:action moveinthelog-step-190-ev146-ev147
    :parameters ()
    :precondition (and (tracepointer ev146) (allowed))
    :effect (and (not (tracepointer ev146)) (tracepointer ev147) (increase (total-cost) 1)))
  (:action moveinthelog-step-191-ev147-ev148
    :parameters ()
    :precondition (and (tracepointer ev147) (allowed))
    :effect (and (not (tracepointer ev147)) (tracepointer ev148) (increase (total-cost) 1)))
  (:action moveinthelog-step-192-ev148-ev149
    :parameters ()
    :precondition (and (tracepointer ev148) (allowed))
    :effect (and (not (tracepointer ev148)) (tracepointer ev149) (increase (total-cost) 1)))
  (:action moveinthelog-step-193-ev149-ev150
    :parameters ()
    :precondition (and (tracepointer ev149) (allowed))
    :effect (and (not (tracepointer ev149)) (tracepointer ev150) (increase (total-cost) 1)))
  (:action moveinthelog-step-195-ev150-ev151
    :parameters ()
    :precondition (and (tracepointer ev150) (allowed))
    :effect (and (not (tracepointer ev150)) (tracepointer ev151) (increase (total-cost) 1)))
  (:action moveinthelog-step-196-ev151-ev152
    :parameters ()
    :precondition (and (tracepointer ev151) (allowed))
    :effect (and (not (tracepointer ev151)) (tracepointer ev152) (increase (total-cost) 1)))
  (:action moveinthelog-step-187-ev152-ev153
    :parameters ()
    :precondition (and (tracepointer ev152) (allowed))
    :effect (and (not (tracepointer ev152)) (tracepointer ev153) (increase (total-cost) 1)))
  (:action moveinthelog-step-188-ev153-ev154
    :parameters ()
    :precondition (and (tracepointer ev153) (allowed))
    :effect (and (not (tracepointer ev153)) (tracepointer ev154) (increase (total-cost) 1)))
  (:action moveinthelog-step-190-ev154-ev155
    :parameters ()
    :precondition (and (tracepointer ev154) (allowed))
    :effect (and (not (tracepointer ev154)) (tracepointer ev155) (increase (total-cost) 1)))
  (:action moveinthelog-step-191-ev155-ev156
    :parameters ()
    :precondition (and (tracepointer ev155) (allowed))
    :effect (and (not (tracepointer ev155)) (tracepointer ev156) (increase (total-cost) 1)))
  (:action moveinthelog-step-192-ev156-ev157
    :parameters ()
    :precondition (and (tracepointer ev156) (allowed))
    :effect (and (not (tracepointer ev156)) (tracepointer ev157) (increase (total-cost) 1)))
  (:action moveinthelog-step-66-ev157-ev158
    :parameters ()
    :precondition (and (tracepointer ev157) (allowed))
    :effect (and (not (tracepointer ev157)) (tracepointer ev158) (increase (total-cost) 1)))
  (:action moveinthelog-step-196-ev158-ev159
    :parameters ()
    :precondition (and (tracepointer ev158) (allowed))
    :effect (and (not (tracepointer ev158)) (tracepointer ev159) (increase (total-cost) 1)))
  (:action moveinthelog-step-187-ev159-ev160
    :parameters ()
    :precondition (and (tracepointer ev159) (allowed))
    :effect (and (not (tracepointer ev159)) (tracepointer ev160) (increase (total-cost) 1)))
  (:action moveinthelog-step-188-ev160-ev161
    :parameters ()
    :precondition (and (tracepointer ev160) (allowed))
    :effect (and (not (tracepointer ev160)) (tracepointer ev161) (increase (total-cost) 1)))
  (:action moveinthelog-step-190-ev161-ev162
    :parameters ()
    :precondition (and (tracepointer ev161) (allowed))
    :effect (and (not (tracepointer ev161)) (tracepointer ev162) (increase (total-cost) 1)))
  (:action moveinthelog-step-191-ev162-ev163
    :parameters ()
    :precondition (and (tracepointer ev162) (allowed))
    :effect (and (not (tracepointer ev162)) (tracepointer ev163) (increase (total-cost) 1)))
  (:action moveinthelog-step-192-ev163-ev164
    :parameters ()
    :precondition (and (tracepointer ev163) (allowed))
    :effect (and (not (tracepointer ev163)) (tracepointer ev164) (increase (total-cost) 1)))
  (:action moveinthelog-step-175-ev164-ev165
    :parameters ()
    :precondition (and (tracepointer ev164) (allowed))
    :effect (and (not (tracepointer ev164)) (tracepointer ev165) (increase (total-cost) 1)))
  (:action moveinthelog-step-194-ev165-ev166
    :parameters ()
    :precondition (and (tracepointer ev165) (allowed))
    :effect (and (not (tracepointer ev165)) (tracepointer ev166) (increase (total-cost) 1)))
  (:action moveinthelog-step-195-ev166-ev167
    :parameters ()
    :precondition (and (tracepointer ev166) (allowed))
    :effect (and (not (tracepointer ev166)) (tracepointer ev167) (increase (total-cost) 1)))
  (:action moveinthelog-step-187-ev167-ev168
    :parameters ()
    :precondition (and (tracepointer ev167) (allowed))
    :effect (and (not (tracepointer ev167)) (tracepointer ev168) (increase (total-cost) 1)))
  (:action moveinthelog-step-189-ev168-ev169
    :parameters ()
    :precondition (and (tracepointer ev168) (allowed))
    :effect (and (not (tracepointer ev168)) (tracepointer ev169) (increase (total-cost) 1)))
  (:action moveinthelog-step-190-ev169-ev170
    :parameters ()
    :precondition (and (tracepointer ev169) (allowed))
    :effect (and (not (tracepointer ev169)) (tracepointer ev170) (increase (total-cost) 1)))
  (:action moveinthelog-step-191-ev170-ev171
    :parameters ()
    :precondition (and (tracepointer ev170) (allowed))
    :effect (and (not (tracepointer ev170)) (tracepointer ev171) (increase (total-cost) 1)))
  (:action moveinthelog-step-109-ev171-ev172
    :parameters ()
    :precondition (and (tracepointer ev171) (allowed))
    :effect (and (not (tracepointer ev171)) (tracepointer ev172) (increase (total-cost) 1)))
  (:action moveinthelog-step-194-ev172-ev173
    :parameters ()
    :precondition (and (tracepointer ev172) (allowed))
    :effect (and (not (tracepointer ev172)) (tracepointer ev173) (increase (total-cost) 1)))
  (:action moveinthelog-step-197-ev173-ev174
    :parameters ()
    :precondition (and (tracepointer ev173) (allowed))
    :effect (and (not (tracepointer ev173)) (tracepointer ev174) (increase (total-cost) 1)))
  (:action moveinthelog-step-198-ev174-ev175
    :parameters ()
    :precondition (and (tracepointer ev174) (allowed))
    :effect (and (not (tracepointer ev174)) (tracepointer ev175) (increase (total-cost) 1)))
  (:action moveinthelog-step-200-ev175-ev176
    :parameters ()
    :precondition (and (tracepointer ev175) (allowed))
    :effect (and (not (tracepointer ev175)) (tracepointer ev176) (increase (total-cost) 1)))
  (:action moveinthelog-step-207-ev176-ev177
    :parameters ()
    :precondition (and (tracepointer ev176) (allowed))
    :effect (and (not (tracepointer ev176)) (tracepointer ev177) (increase (total-cost) 1)))
  (:action moveinthelog-step-208-ev177-ev178
    :parameters ()
    :precondition (and (tracepointer ev177) (allowed))
    :effect (and (not (tracepointer ev177)) (tracepointer ev178) (increase (total-cost) 1)))
  (:action moveinthelog-step-211-ev178-ev179
    :parameters ()
    :precondition (and (tracepointer ev178) (allowed))
    :effect (and (not (tracepointer ev178)) (tracepointer ev179) (increase (total-cost) 1)))
  (:action moveinthelog-step-212-ev179-ev180
    :parameters ()
    :precondition (and (tracepointer ev179) (allowed))
    :effect (and (not (tracepointer ev179)) (tracepointer ev180) (increase (total-cost) 1)))
  (:action moveinthelog-step-207-ev180-ev181
    :parameters ()
    :precondition (and (tracepointer ev180) (allowed))
    :effect (and (not (tracepointer ev180)) (tracepointer ev181) (increase (total-cost) 1)))
  (:action moveinthelog-step-210-ev181-ev182
    :parameters ()
    :precondition (and (tracepointer ev181) (allowed))
    :effect (and (not (tracepointer ev181)) (tracepointer ev182) (increase (total-cost) 1)))
  (:action moveinthelog-step-211-ev182-ev183
    :parameters ()
    :precondition (and (tracepointer ev182) (allowed))
    :effect (and (not (tracepointer ev182)) (tracepointer ev183) (increase (total-cost) 1)))
  (:action moveinthelog-step-94-ev183-ev184
    :parameters ()
    :precondition (and (tracepointer ev183) (allowed))
    :effect (and (not (tracepointer ev183)) (tracepointer ev184) (increase (total-cost) 1)))
  (:action moveinthelog-step-207-ev184-ev185
    :parameters ()
    :precondition (and (tracepointer ev184) (allowed))
    :effect (and (not (tracepointer ev184)) (tracepointer ev185) (increase (total-cost) 1)))
  (:action moveinthelog-step-208-ev185-ev186
    :parameters ()
    :precondition (and (tracepointer ev185) (allowed))
    :effect (and (not (tracepointer ev185)) (tracepointer ev186) (increase (total-cost) 1)))
  (:action moveinthelog-step-211-ev186-ev187
    :parameters ()
    :precondition (and (tracepointer ev186) (allowed))
    :effect (and (not (tracepointer ev186)) (tracepointer ev187) (increase (total-cost) 1)))
  (:action moveinthelog-step-207-ev187-ev188
    :parameters ()
    :precondition (and (tracepointer ev187) (allowed))
    :effect (and (not (tracepointer ev187)) (tracepointer ev188) (increase (total-cost) 1)))
  (:action moveinthelog-step-210-ev188-ev189
    :parameters ()
    :precondition (and (tracepointer ev188) (allowed))
    :effect (and (not (tracepointer ev188)) (tracepointer ev189) (increase (total-cost) 1)))
  (:action moveinthelog-step-193-ev189-ev190
    :parameters ()
    :precondition (and (tracepointer ev189) (allowed))
    :effect (and (not (tracepointer ev189)) (tracepointer ev190) (increase (total-cost) 1)))
  (:action moveinthelog-step-214-ev190-ev191
    :parameters ()
    :precondition (and (tracepointer ev190) (allowed))
    :effect (and (not (tracepointer ev190)) (tracepointer ev191) (increase (total-cost) 1)))
  (:action moveinthelog-step-207-ev191-ev192
    :parameters ()
    :precondition (and (tracepointer ev191) (allowed))
    :effect (and (not (tracepointer ev191)) (tracepointer ev192) (increase (total-cost) 1)))
  (:action moveinthelog-step-210-ev192-ev193
    :parameters ()
    :precondition (and (tracepointer ev192) (allowed))
    :effect (and (not (tracepointer ev192)) (tracepointer ev193) (increase (total-cost) 1)))
  (:action moveinthelog-step-211-ev193-ev194
    :parameters ()
    :precondition (and (tracepointer ev193) (allowed))
    :effect (and (not (tracepointer ev193)) (tracepointer ev194) (increase (total-cost) 1)))
  (:action moveinthelog-step-212-ev194-ev195
    :parameters ()
    :precondition (and (tracepointer ev194) (allowed))
    :effect (and (not (tracepointer ev194)) (tracepointer ev195) (increase (total-cost) 1)))
  (:action moveinthelog-step-207-ev195-ev196
    :parameters ()
    :precondition (and (tracepointer ev195) (allowed))
    :effect (and (not (tracepointer ev195)) (tracepointer ev196) (increase (total-cost) 1)))
  (:action moveinthelog-step-209-ev196-ev197
    :parameters ()
    :precondition (and (tracepointer ev196) (allowed))
    :effect (and (not (tracepointer ev196)) (tracepointer ev197) (increase (total-cost) 1)))
  (:action moveinthelog-step-212-ev197-ev198
    :parameters ()
    :precondition (and (tracepointer ev197) (allowed))
    :effect (and (not (tracepointer ev197)) (tracepointer ev198) (increase (total-cost) 1)))
  (:action moveinthelog-step-207-ev198-ev199
    :parameters ()
    :precondition (and (tracepointer ev198) (allowed))
    :effect (and (not (tracepointer ev198)) (tracepointer ev199) (increase (total-cost) 1)))
  (:action moveinthelog-step-208-ev199-ev200
    :parameters ()
    :precondition (and (tracepointer ev199) (allowed))
    :effect (and (not (tracepointer ev199)) (tracepointer ev200) (increase (total-cost) 1)))
  (:action moveinthelog-step-211-ev200-ev201
    :parameters ()
    :precondition (and (tracepointer ev200) (allowed))
    :effect (and (not (tracepointer ev200)) (tracepointer ev201) (increase (total-cost) 1)))
  (:action moveinthelog-step-212-ev201-ev202
    :parameters ()
    :precondition (and (tracepointer ev201) (allowed))
    :effect (and (not (tracepointer ev201)) (tracepointer ev202) (increase (total-cost) 1)))
  (:action moveinthelog-step-207-ev202-ev203
    :parameters ()
    :precondition (and (tracepointer ev202) (allowed))
    :effect (and (not (tracepointer ev202)) (tracepointer ev203) (increase (total-cost) 1)))
  (:action moveinthelog-step-208-ev203-ev204
    :parameters ()
    :precondition (and (tracepointer ev203) (allowed))
    :effect (and (not (tracepointer ev203)) (tracepointer ev204) (increase (total-cost) 1)))
  (:action moveinthelog-step-215-ev204-evend
    :parameters ()
    :precondition (and (tracepointer ev204) (allowed))
    :effect (and (not (tracepointer ev204)) (tracepointer evend) (increase (total-cost) 1)))
)
