; Aligning a trace of 313 events with a process net of 374 places and 430 transitions
; (330 of them labelled), every move a schema without parameters over constants.
(define (domain petri-net-alignment)
  (:requirements :typing :equality :action-costs)
  (:types place event)
  (:constants
    pl483 pl308 pl1431 pl121 pl314 pl339 pl1136 pl292 pl967 pl269 pl1453 pl365 - place
    pl527 pl711 pl989 pl304 pl1513 pl364 pl859 pl1460 pl420 pl1520 pl1556 pl1252 - place
    pl1043 pl157 pl1572 pl1121 pl1287 pl691 pl939 pl550 pl1103 pl465 pl1324 pl1508 - place
    pl896 pl1393 pl1060 pl1172 pl126 pl557 pl617 pl655 pl1338 pl1100 pl1256 pl453 - place
    pl333 pl214 pl234 pl800 pl587 pl1146 pl1282 pl1182 pl427 pl974 pl1192 pl1461 - place
    pl390 pl1072 pl1008 pl1411 pl1483 pl934 pl1185 pl707 pl307 pl761 pl1584 pl1563 - place
    pl1463 pl1492 pl1011 pl372 pl476 pl545 pl296 pl906 pl558 pl879 pl624 pl663 - place
    pl303 pl217 pl856 pl997 pl1407 pl105 pl1510 pl788 pl1075 pl1113 pl1450 pl1264 - place
    pl976 pl456 pl1549 pl446 pl959 pl419 pl812 pl1132 pl1130 pl1489 pl668 pl694 - place
    pl1561 pl1531 pl1360 pl1108 pl1143 pl954 pl901 pl1383 pl1464 pl955 pl432 pl1465 - place
    pl451 pl306 pl517 pl1017 pl1494 pl816 pl1291 pl849 pl200 pl1149 pl1039 pl117 - place
    pl1181 pl841 pl1176 pl973 pl507 pl1363 pl875 pl1540 pl721 pl1357 pl389 pl107 - place
    pl888 pl1536 pl382 pl371 pl293 pl1302 pl777 pl697 pl205 pl1112 pl1413 pl225 - place
    pl1542 pl701 pl1082 pl1178 pl1582 pl990 pl1239 pl1533 pl508 pl344 pl150 pl458 - place
    pl1543 pl754 pl1296 pl533 pl362 pl1085 pl1167 pl229 pl723 pl1579 pl696 pl535 - place
    pl1316 pl211 pl1395 pl1292 pl1250 pl542 pl1254 pl1249 pl549 pl1127 pl168 pl181 - place
    pl599 pl756 pl565 pl1270 pl176 pl463 pl1329 pl803 pl361 pl1294 pl434 pl876 - place
    pl782 pl677 pl208 pl1098 pl1033 pl634 pl481 pl1115 pl650 pl852 pl145 pl530 - place
    pl588 pl1486 pl462 pl1396 pl257 pl1362 pl578 pl1429 pl266 pl186 pl408 pl1034 - place
    pl695 pl820 pl472 pl1219 pl1311 pl387 pl1524 pl175 pl985 pl496 pl1526 pl621 - place
    pl1426 pl213 pl356 pl921 pl1590 pl1592 pl1188 pl438 pl751 pl1583 pl486 pl233 - place
    pl495 pl1281 pl191 pl1081 pl130 pl746 pl926 pl674 pl947 pl1119 pl154 pl987 - place
    pl868 pl1589 pl212 pl693 pl492 pl1441 pl1423 pl873 pl1118 pl254 pl1157 pl993 - place
    pl1044 pl1022 pl1585 pl986 pl1436 pl596 pl515 pl662 pl261 pl850 pl1545 pl1048 - place
    pl1385 pl1164 pl1321 pl357 pl1527 pl845 pl861 pl747 pl1306 pl464 pl705 pl640 - place
    pl627 pl615 pl704 pl141 pl1266 pl272 pl1330 pl532 pl1280 pl573 pl984 pl606 - place
    pl392 pl637 pl1283 pl961 pl1562 pl1344 pl680 pl366 pl1428 pl405 pl342 pl1481 - place
    pl215 pl523 pl273 pl1288 pl125 pl869 pl771 pl416 pl628 pl1529 pl1382 pl1569 - place
    pl1273 pl632 pl199 pl411 pl1300 pl245 pl1260 pl1071 pl1257 pl1198 pl1258 pl291 - place
    pl1437 pl1408 pl970 pl461 pl471 pl593 pl839 pl1557 pl885 pl1090 pl341 pl1507 - place
    pl1567 pl917 pl919 pl174 pl474 pl971 pl1073 pl1364 pl1089 pl806 pl1243 pl1200 - place
    pl412 pl454 - place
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
    ev205 ev206 ev207 ev208 ev209 ev210 ev211 ev212 ev213 ev214 ev215 ev216 - event
    ev217 ev218 ev219 ev220 ev221 ev222 ev223 ev224 ev225 ev226 ev227 ev228 - event
    ev229 ev230 ev231 ev232 ev233 ev234 ev235 ev236 ev237 ev238 ev239 ev240 - event
    ev241 ev242 ev243 ev244 ev245 ev246 ev247 ev248 ev249 ev250 ev251 ev252 - event
    ev253 ev254 ev255 ev256 ev257 ev258 ev259 ev260 ev261 ev262 ev263 ev264 - event
    ev265 ev266 ev267 ev268 ev269 ev270 ev271 ev272 ev273 ev274 ev275 ev276 - event
    ev277 ev278 ev279 ev280 ev281 ev282 ev283 ev284 ev285 ev286 ev287 ev288 - event
    ev289 ev290 ev291 ev292 ev293 ev294 ev295 ev296 ev297 ev298 ev299 ev300 - event
    ev301 ev302 ev303 ev304 ev305 ev306 ev307 ev308 ev309 ev310 ev311 ev312 - event
    ev313 evend - event
  )
  (:predicates (token ?p - place) (tracepointer ?e - event) (allowed))
  (:functions (total-cost) - number)
  (:action movesync-step-59-ev61
    :parameters ()
    :precondition (and (token pl1132) (tracepointer ev61))
    :effect (and (not (token pl1132)) (not (tracepointer ev61)) (allowed) (token pl959) (tracepointer ev62)))
  (:action movesync-step-59-ev70
    :parameters ()
    :precondition (and (token pl1132) (tracepointer ev70))
    :effect (and (not (token pl1132)) (not (tracepointer ev70)) (allowed) (token pl959) (tracepointer ev71)))
  (:action movesync-step-59-ev82
    :parameters ()
    :precondition (and (token pl1132) (tracepointer ev82))
    :effect (and (not (token pl1132)) (not (tracepointer ev82)) (allowed) (token pl959) (tracepointer ev83)))
  (:action movesync-step-59-ev87
    :parameters ()
    :precondition (and (token pl1132) (tracepointer ev87))
    :effect (and (not (token pl1132)) (not (tracepointer ev87)) (allowed) (token pl959) (tracepointer ev88)))
  (:action movesync-step-59-ev254
    :parameters ()
    :precondition (and (token pl1132) (tracepointer ev254))
    :effect (and (not (token pl1132)) (not (tracepointer ev254)) (allowed) (token pl959) (tracepointer ev255)))
  (:action moveinthemodel-step-59
    :parameters ()
    :precondition (token pl1132)
    :effect (and (not (allowed)) (not (token pl1132)) (token pl959) (increase (total-cost) 1)))
  (:action moveinthemodel-step-327
    :parameters ()
    :precondition (token pl412)
    :effect (and (not (allowed)) (not (token pl412)) (token pl1243) (increase (total-cost) 1)))
  (:action moveinthemodel-step-329
    :parameters ()
    :precondition (token pl1200)
    :effect (and (not (allowed)) (not (token pl1200)) (token pl939) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-0
    :parameters ()
    :precondition (token pl1460)
    :effect (and (not (allowed)) (not (token pl1460)) (token pl947) (token pl1119) (token pl154) (token pl987) (increase (total-cost) 0)))
  (:action movesync-step-287-ev289
    :parameters ()
    :precondition (and (token pl1382) (tracepointer ev289))
    :effect (and (not (token pl1382)) (not (tracepointer ev289)) (allowed) (token pl1569) (tracepointer ev290)))
  (:action moveinthemodel-step-287
    :parameters ()
    :precondition (token pl1382)
    :effect (and (not (allowed)) (not (token pl1382)) (token pl1569) (increase (total-cost) 1)))
  (:action moveinthemodel-step-134
    :parameters ()
    :precondition (token pl1085)
    :effect (and (not (allowed)) (not (token pl1085)) (token pl754) (increase (total-cost) 1)))
  (:action movesync-step-104-ev134
    :parameters ()
    :precondition (and (token pl293) (tracepointer ev134))
    :effect (and (not (token pl293)) (not (tracepointer ev134)) (allowed) (token pl777) (tracepointer ev135)))
  (:action movesync-step-104-ev139
    :parameters ()
    :precondition (and (token pl293) (tracepointer ev139))
    :effect (and (not (token pl293)) (not (tracepointer ev139)) (allowed) (token pl777) (tracepointer ev140)))
  (:action movesync-step-104-ev144
    :parameters ()
    :precondition (and (token pl293) (tracepointer ev144))
    :effect (and (not (token pl293)) (not (tracepointer ev144)) (allowed) (token pl777) (tracepointer ev145)))
  (:action movesync-step-104-ev149
    :parameters ()
    :precondition (and (token pl293) (tracepointer ev149))
    :effect (and (not (token pl293)) (not (tracepointer ev149)) (allowed) (token pl777) (tracepointer ev150)))
  (:action moveinthemodel-step-104
    :parameters ()
    :precondition (token pl293)
    :effect (and (not (allowed)) (not (token pl293)) (token pl777) (increase (total-cost) 1)))
  (:action moveinthemodel-step-149
    :parameters ()
    :precondition (token pl1329)
    :effect (and (not (allowed)) (not (token pl1329)) (token pl361) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-1
    :parameters ()
    :precondition (token pl1034)
    :effect (and (not (allowed)) (not (token pl1034)) (token pl921) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-2
    :parameters ()
    :precondition (and (token pl382) (token pl371))
    :effect (and (not (allowed)) (not (token pl382)) (not (token pl371)) (token pl389) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-3
    :parameters ()
    :precondition (token pl1561)
    :effect (and (not (allowed)) (not (token pl1561)) (token pl1383) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-4
    :parameters ()
    :precondition (token pl1411)
    :effect (and (not (allowed)) (not (token pl1411)) (token pl1483) (increase (total-cost) 0)))
  (:action moveinthemodel-step-94
    :parameters ()
    :precondition (token pl1540)
    :effect (and (not (allowed)) (not (token pl1540)) (token pl1363) (increase (total-cost) 1)))
  (:action moveinthemodel-step-12
    :parameters ()
    :precondition (token pl308)
    :effect (and (not (allowed)) (not (token pl308)) (token pl1431) (increase (total-cost) 1)))
  (:action moveinthemodel-step-168
    :parameters ()
    :precondition (token pl304)
    :effect (and (not (allowed)) (not (token pl304)) (token pl588) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-5
    :parameters ()
    :precondition (and (token pl868) (token pl1589) (token pl212) (token pl693))
    :effect (and (not (allowed)) (not (token pl868)) (not (token pl1589)) (not (token pl212)) (not (token pl693)) (token pl674) (increase (total-cost) 0)))
  (:action movesync-step-78-ev96
    :parameters ()
    :precondition (and (token pl816) (tracepointer ev96))
    :effect (and (not (token pl816)) (not (tracepointer ev96)) (allowed) (token pl1291) (tracepointer ev97)))
  (:action movesync-step-78-ev107
    :parameters ()
    :precondition (and (token pl816) (tracepointer ev107))
    :effect (and (not (token pl816)) (not (tracepointer ev107)) (allowed) (token pl1291) (tracepointer ev108)))
  (:action moveinthemodel-step-78
    :parameters ()
    :precondition (token pl816)
    :effect (and (not (allowed)) (not (token pl816)) (token pl1291) (increase (total-cost) 1)))
  (:action movesync-step-204-ev212
    :parameters ()
    :precondition (and (token pl1592) (tracepointer ev212))
    :effect (and (not (token pl1592)) (not (tracepointer ev212)) (allowed) (token pl1188) (tracepointer ev213)))
  (:action moveinthemodel-step-204
    :parameters ()
    :precondition (token pl1592)
    :effect (and (not (allowed)) (not (token pl1592)) (token pl1188) (increase (total-cost) 1)))
  (:action moveinthemodel-step-176
    :parameters ()
    :precondition (token pl1513)
    :effect (and (not (allowed)) (not (token pl1513)) (token pl257) (increase (total-cost) 1)))
  (:action movesync-step-262-ev274
    :parameters ()
    :precondition (and (token pl1280) (tracepointer ev274))
    :effect (and (not (token pl1280)) (not (tracepointer ev274)) (allowed) (token pl532) (tracepointer ev275)))
  (:action moveinthemodel-step-262
    :parameters ()
    :precondition (token pl1280)
    :effect (and (not (allowed)) (not (token pl1280)) (token pl532) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-6
    :parameters ()
    :precondition (and (token pl1090) (token pl341))
    :effect (and (not (allowed)) (not (token pl1090)) (not (token pl341)) (token pl1437) (increase (total-cost) 0)))
  (:action movesync-step-302-ev304
    :parameters ()
    :precondition (and (token pl970) (tracepointer ev304))
    :effect (and (not (token pl970)) (not (tracepointer ev304)) (allowed) (token pl291) (tracepointer ev305)))
  (:action moveinthemodel-step-302
    :parameters ()
    :precondition (token pl970)
    :effect (and (not (allowed)) (not (token pl970)) (token pl291) (increase (total-cost) 1)))
  (:action movesync-step-115-ev154
    :parameters ()
    :precondition (and (token pl1582) (tracepointer ev154))
    :effect (and (not (token pl1582)) (not (tracepointer ev154)) (allowed) (token pl990) (tracepointer ev155)))
  (:action moveinthemodel-step-115
    :parameters ()
    :precondition (token pl1582)
    :effect (and (not (allowed)) (not (token pl1582)) (token pl990) (increase (total-cost) 1)))
  (:action movesync-step-213-ev215
    :parameters ()
    :precondition (and (token pl987) (tracepointer ev215))
    :effect (and (not (token pl987)) (not (tracepointer ev215)) (allowed) (token pl1441) (tracepointer ev216)))
  (:action moveinthemodel-step-213
    :parameters ()
    :precondition (token pl987)
    :effect (and (not (allowed)) (not (token pl987)) (token pl1441) (increase (total-cost) 1)))
  (:action movesync-step-43-ev31
    :parameters ()
    :precondition (and (token pl476) (tracepointer ev31))
    :effect (and (not (token pl476)) (not (tracepointer ev31)) (allowed) (token pl314) (tracepointer ev32)))
  (:action moveinthemodel-step-43
    :parameters ()
    :precondition (token pl476)
    :effect (and (not (allowed)) (not (token pl476)) (token pl314) (increase (total-cost) 1)))
  (:action movesync-step-26-ev18
    :parameters ()
    :precondition (and (token pl1192) (tracepointer ev18))
    :effect (and (not (token pl1192)) (not (tracepointer ev18)) (allowed) (token pl427) (tracepointer ev19)))
  (:action movesync-step-26-ev151
    :parameters ()
    :precondition (and (token pl1192) (tracepointer ev151))
    :effect (and (not (token pl1192)) (not (tracepointer ev151)) (allowed) (token pl427) (tracepointer ev152)))
  (:action moveinthemodel-step-26
    :parameters ()
    :precondition (token pl1192)
    :effect (and (not (allowed)) (not (token pl1192)) (token pl427) (increase (total-cost) 1)))
  (:action movesync-step-189-ev196
    :parameters ()
    :precondition (and (token pl175) (tracepointer ev196))
    :effect (and (not (token pl175)) (not (tracepointer ev196)) (allowed) (token pl496) (tracepointer ev197)))
  (:action moveinthemodel-step-189
    :parameters ()
    :precondition (token pl175)
    :effect (and (not (allowed)) (not (token pl175)) (token pl496) (increase (total-cost) 1)))
  (:action moveinthemodel-step-147
    :parameters ()
    :precondition (token pl463)
    :effect (and (not (allowed)) (not (token pl463)) (token pl756) (increase (total-cost) 1)))
  (:action movesync-step-251-ev270
    :parameters ()
    :precondition (and (token pl627) (tracepointer ev270))
    :effect (and (not (token pl627)) (not (tracepointer ev270)) (allowed) (token pl747) (tracepointer ev271)))
  (:action moveinthemodel-step-251
    :parameters ()
    :precondition (token pl627)
    :effect (and (not (allowed)) (not (token pl627)) (token pl747) (increase (total-cost) 1)))
  (:action movesync-step-252-ev271
    :parameters ()
    :precondition (and (token pl747) (tracepointer ev271))
    :effect (and (not (token pl747)) (not (tracepointer ev271)) (allowed) (token pl1252) (tracepointer ev272)))
  (:action moveinthemodel-step-252
    :parameters ()
    :precondition (token pl747)
    :effect (and (not (allowed)) (not (token pl747)) (token pl1252) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-7
    :parameters ()
    :precondition (token pl820)
    :effect (and (not (allowed)) (not (token pl820)) (token pl175) (token pl985) (increase (total-cost) 0)))
  (:action moveinthemodel-step-138
    :parameters ()
    :precondition (token pl229)
    :effect (and (not (allowed)) (not (token pl229)) (token pl1579) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-8
    :parameters ()
    :precondition (token pl917)
    :effect (and (not (allowed)) (not (token pl917)) (token pl691) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-9
    :parameters ()
    :precondition (token pl1520)
    :effect (and (not (allowed)) (not (token pl1520)) (token pl1545) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-10
    :parameters ()
    :precondition (token pl650)
    :effect (and (not (allowed)) (not (token pl650)) (token pl1033) (increase (total-cost) 0)))
  (:action moveinthemodel-step-180
    :parameters ()
    :precondition (token pl1513)
    :effect (and (not (allowed)) (not (token pl1513)) (token pl257) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-11
    :parameters ()
    :precondition (and (token pl1249) (token pl549))
    :effect (and (not (allowed)) (not (token pl1249)) (not (token pl549)) (token pl1250) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-12
    :parameters ()
    :precondition (token pl304)
    :effect (and (not (allowed)) (not (token pl304)) (token pl588) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-13
    :parameters ()
    :precondition (token pl150)
    :effect (and (not (allowed)) (not (token pl150)) (token pl458) (increase (total-cost) 0)))
  (:action movesync-step-201-ev33
    :parameters ()
    :precondition (and (token pl1081) (tracepointer ev33))
    :effect (and (not (token pl1081)) (not (tracepointer ev33)) (allowed) (token pl130) (tracepointer ev34)))
  (:action movesync-step-201-ev210
    :parameters ()
    :precondition (and (token pl1081) (tracepointer ev210))
    :effect (and (not (token pl1081)) (not (tracepointer ev210)) (allowed) (token pl130) (tracepointer ev211)))
  (:action moveinthemodel-step-201
    :parameters ()
    :precondition (token pl1081)
    :effect (and (not (allowed)) (not (token pl1081)) (token pl130) (increase (total-cost) 1)))
  (:action moveinthemodel-step-18
    :parameters ()
    :precondition (token pl333)
    :effect (and (not (allowed)) (not (token pl333)) (token pl587) (increase (total-cost) 1)))
  (:action movesync-step-32-ev22
    :parameters ()
    :precondition (and (token pl1008) (tracepointer ev22))
    :effect (and (not (token pl1008)) (not (tracepointer ev22)) (allowed) (token pl121) (tracepointer ev23)))
  (:action movesync-step-32-ev282
    :parameters ()
    :precondition (and (token pl1008) (tracepointer ev282))
    :effect (and (not (token pl1008)) (not (tracepointer ev282)) (allowed) (token pl121) (tracepointer ev283)))
  (:action moveinthemodel-step-32
    :parameters ()
    :precondition (token pl1008)
    :effect (and (not (allowed)) (not (token pl1008)) (token pl121) (increase (total-cost) 1)))
  (:action moveinthemodel-step-261
    :parameters ()
    :precondition (token pl606)
    :effect (and (not (allowed)) (not (token pl606)) (token pl984) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-14
    :parameters ()
    :precondition (token pl859)
    :effect (and (not (allowed)) (not (token pl859)) (token pl438) (token pl751) (token pl1583) (token pl486) (increase (total-cost) 0)))
  (:action moveinthemodel-step-171
    :parameters ()
    :precondition (token pl304)
    :effect (and (not (allowed)) (not (token pl304)) (token pl588) (increase (total-cost) 1)))
  (:action movesync-step-162-ev180
    :parameters ()
    :precondition (and (token pl782) (tracepointer ev180))
    :effect (and (not (token pl782)) (not (tracepointer ev180)) (allowed) (token pl677) (tracepointer ev181)))
  (:action moveinthemodel-step-162
    :parameters ()
    :precondition (token pl782)
    :effect (and (not (allowed)) (not (token pl782)) (token pl677) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-15
    :parameters ()
    :precondition (token pl917)
    :effect (and (not (allowed)) (not (token pl917)) (token pl474) (token pl971) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-16
    :parameters ()
    :precondition (token pl432)
    :effect (and (not (allowed)) (not (token pl432)) (token pl1464) (increase (total-cost) 0)))
  (:action moveinthemodel-step-319
    :parameters ()
    :precondition (token pl691)
    :effect (and (not (allowed)) (not (token pl691)) (token pl1089) (increase (total-cost) 1)))
  (:action movesync-step-60-ev56
    :parameters ()
    :precondition (and (token pl1549) (tracepointer ev56))
    :effect (and (not (token pl1549)) (not (tracepointer ev56)) (allowed) (token pl1130) (tracepointer ev57)))
  (:action movesync-step-60-ev72
    :parameters ()
    :precondition (and (token pl1549) (tracepointer ev72))
    :effect (and (not (token pl1549)) (not (tracepointer ev72)) (allowed) (token pl1130) (tracepointer ev73)))
  (:action movesync-step-60-ev80
    :parameters ()
    :precondition (and (token pl1549) (tracepointer ev80))
    :effect (and (not (token pl1549)) (not (tracepointer ev80)) (allowed) (token pl1130) (tracepointer ev81)))
  (:action movesync-step-60-ev88
    :parameters ()
    :precondition (and (token pl1549) (tracepointer ev88))
    :effect (and (not (token pl1549)) (not (tracepointer ev88)) (allowed) (token pl1130) (tracepointer ev89)))
  (:action moveinthemodel-step-60
    :parameters ()
    :precondition (token pl1549)
    :effect (and (not (allowed)) (not (token pl1549)) (token pl1130) (increase (total-cost) 1)))
  (:action movesync-step-277-ev286
    :parameters ()
    :precondition (and (token pl771) (tracepointer ev286))
    :effect (and (not (token pl771)) (not (tracepointer ev286)) (allowed) (token pl416) (tracepointer ev287)))
  (:action moveinthemodel-step-277
    :parameters ()
    :precondition (token pl771)
    :effect (and (not (allowed)) (not (token pl771)) (token pl416) (increase (total-cost) 1)))
  (:action moveinthemodel-step-205
    :parameters ()
    :precondition (token pl1188)
    :effect (and (not (allowed)) (not (token pl1188)) (token pl746) (increase (total-cost) 1)))
  (:action movesync-step-217-ev221
    :parameters ()
    :precondition (and (token pl873) (tracepointer ev221))
    :effect (and (not (token pl873)) (not (tracepointer ev221)) (allowed) (token pl1118) (tracepointer ev222)))
  (:action moveinthemodel-step-217
    :parameters ()
    :precondition (token pl873)
    :effect (and (not (allowed)) (not (token pl873)) (token pl1118) (increase (total-cost) 1)))
  (:action moveinthemodel-step-95
    :parameters ()
    :precondition (token pl1363)
    :effect (and (not (allowed)) (not (token pl1363)) (token pl875) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-17
    :parameters ()
    :precondition (token pl782)
    :effect (and (not (allowed)) (not (token pl782)) (token pl1115) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-18
    :parameters ()
    :precondition (token pl451)
    :effect (and (not (allowed)) (not (token pl451)) (token pl967) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-19
    :parameters ()
    :precondition (token pl416)
    :effect (and (not (allowed)) (not (token pl416)) (token pl1288) (increase (total-cost) 0)))
  (:action movesync-step-35-ev24
    :parameters ()
    :precondition (and (token pl1563) (tracepointer ev24))
    :effect (and (not (token pl1563)) (not (tracepointer ev24)) (allowed) (token pl1492) (tracepointer ev25)))
  (:action moveinthemodel-step-35
    :parameters ()
    :precondition (token pl1563)
    :effect (and (not (allowed)) (not (token pl1563)) (token pl1492) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-20
    :parameters ()
    :precondition (and (token pl1579) (token pl696))
    :effect (and (not (allowed)) (not (token pl1579)) (not (token pl696)) (token pl711) (increase (total-cost) 0)))
  (:action movesync-step-241-ev240
    :parameters ()
    :precondition (and (token pl861) (tracepointer ev240))
    :effect (and (not (token pl861)) (not (tracepointer ev240)) (allowed) (token pl1545) (tracepointer ev241)))
  (:action movesync-step-241-ev249
    :parameters ()
    :precondition (and (token pl861) (tracepointer ev249))
    :effect (and (not (token pl861)) (not (tracepointer ev249)) (allowed) (token pl1545) (tracepointer ev250)))
  (:action movesync-step-241-ev258
    :parameters ()
    :precondition (and (token pl861) (tracepointer ev258))
    :effect (and (not (token pl861)) (not (tracepointer ev258)) (allowed) (token pl1545) (tracepointer ev259)))
  (:action moveinthemodel-step-241
    :parameters ()
    :precondition (token pl861)
    :effect (and (not (allowed)) (not (token pl861)) (token pl1545) (increase (total-cost) 1)))
  (:action movesync-step-299-ev7
    :parameters ()
    :precondition (and (token pl471) (tracepointer ev7))
    :effect (and (not (token pl471)) (not (tracepointer ev7)) (allowed) (token pl1408) (tracepointer ev8)))
  (:action movesync-step-299-ev301
    :parameters ()
    :precondition (and (token pl471) (tracepointer ev301))
    :effect (and (not (token pl471)) (not (tracepointer ev301)) (allowed) (token pl1408) (tracepointer ev302)))
  (:action moveinthemodel-step-299
    :parameters ()
    :precondition (token pl471)
    :effect (and (not (allowed)) (not (token pl471)) (token pl1408) (increase (total-cost) 1)))
  (:action movesync-step-46-ev35
    :parameters ()
    :precondition (and (token pl545) (tracepointer ev35))
    :effect (and (not (token pl545)) (not (tracepointer ev35)) (allowed) (token pl303) (tracepointer ev36)))
  (:action moveinthemodel-step-46
    :parameters ()
    :precondition (token pl545)
    :effect (and (not (allowed)) (not (token pl545)) (token pl303) (increase (total-cost) 1)))
  (:action moveinthemodel-step-222
    :parameters ()
    :precondition (token pl1157)
    :effect (and (not (allowed)) (not (token pl1157)) (token pl993) (increase (total-cost) 1)))
  (:action moveinthemodel-step-246
    :parameters ()
    :precondition (token pl1556)
    :effect (and (not (allowed)) (not (token pl1556)) (token pl1306) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-21
    :parameters ()
    :precondition (and (token pl800) (token pl587) (token pl1146) (token pl1282))
    :effect (and (not (allowed)) (not (token pl800)) (not (token pl587)) (not (token pl1146)) (not (token pl1282)) (token pl1431) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-22
    :parameters ()
    :precondition (token pl711)
    :effect (and (not (allowed)) (not (token pl711)) (token pl1292) (increase (total-cost) 0)))
  (:action movesync-step-100-ev130
    :parameters ()
    :precondition (and (token pl721) (tracepointer ev130))
    :effect (and (not (token pl721)) (not (tracepointer ev130)) (allowed) (token pl107) (tracepointer ev131)))
  (:action moveinthemodel-step-100
    :parameters ()
    :precondition (token pl721)
    :effect (and (not (allowed)) (not (token pl721)) (token pl107) (increase (total-cost) 1)))
  (:action movesync-step-67-ev94
    :parameters ()
    :precondition (and (token pl694) (tracepointer ev94))
    :effect (and (not (token pl694)) (not (tracepointer ev94)) (allowed) (token pl1143) (tracepointer ev95)))
  (:action moveinthemodel-step-67
    :parameters ()
    :precondition (token pl694)
    :effect (and (not (allowed)) (not (token pl694)) (token pl1143) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-23
    :parameters ()
    :precondition (token pl141)
    :effect (and (not (allowed)) (not (token pl141)) (token pl1043) (increase (total-cost) 0)))
  (:action moveinthemodel-step-272
    :parameters ()
    :precondition (token pl1344)
    :effect (and (not (allowed)) (not (token pl1344)) (token pl157) (increase (total-cost) 1)))
  (:action moveinthemodel-step-325
    :parameters ()
    :precondition (token pl806)
    :effect (and (not (allowed)) (not (token pl806)) (token pl454) (increase (total-cost) 1)))
  (:action moveinthemodel-step-76
    :parameters ()
    :precondition (token pl1464)
    :effect (and (not (allowed)) (not (token pl1464)) (token pl1383) (increase (total-cost) 1)))
  (:action movesync-step-193-ev200
    :parameters ()
    :precondition (and (token pl213) (tracepointer ev200))
    :effect (and (not (token pl213)) (not (tracepointer ev200)) (allowed) (token pl356) (tracepointer ev201)))
  (:action moveinthemodel-step-193
    :parameters ()
    :precondition (token pl213)
    :effect (and (not (allowed)) (not (token pl213)) (token pl356) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-24
    :parameters ()
    :precondition (token pl1292)
    :effect (and (not (allowed)) (not (token pl1292)) (token pl1127) (token pl168) (token pl181) (token pl599) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-25
    :parameters ()
    :precondition (token pl1048)
    :effect (and (not (allowed)) (not (token pl1048)) (token pl1556) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-26
    :parameters ()
    :precondition (and (token pl1260) (token pl1071))
    :effect (and (not (allowed)) (not (token pl1260)) (not (token pl1071)) (token pl199) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-27
    :parameters ()
    :precondition (token pl1428)
    :effect (and (not (allowed)) (not (token pl1428)) (token pl342) (increase (total-cost) 0)))
  (:action movesync-step-145-ev173
    :parameters ()
    :precondition (and (token pl1292) (tracepointer ev173))
    :effect (and (not (token pl1292)) (not (tracepointer ev173)) (allowed) (token pl1250) (tracepointer ev174)))
  (:action moveinthemodel-step-145
    :parameters ()
    :precondition (token pl1292)
    :effect (and (not (allowed)) (not (token pl1292)) (token pl1250) (increase (total-cost) 1)))
  (:action moveinthemodel-step-291
    :parameters ()
    :precondition (token pl245)
    :effect (and (not (allowed)) (not (token pl245)) (token pl1071) (increase (total-cost) 1)))
  (:action movesync-step-237-ev236
    :parameters ()
    :precondition (and (token pl1164) (tracepointer ev236))
    :effect (and (not (token pl1164)) (not (tracepointer ev236)) (allowed) (token pl845) (tracepointer ev237)))
  (:action movesync-step-237-ev244
    :parameters ()
    :precondition (and (token pl1164) (tracepointer ev244))
    :effect (and (not (token pl1164)) (not (tracepointer ev244)) (allowed) (token pl845) (tracepointer ev245)))
  (:action movesync-step-237-ev262
    :parameters ()
    :precondition (and (token pl1164) (tracepointer ev262))
    :effect (and (not (token pl1164)) (not (tracepointer ev262)) (allowed) (token pl845) (tracepointer ev263)))
  (:action moveinthemodel-step-237
    :parameters ()
    :precondition (token pl1164)
    :effect (and (not (allowed)) (not (token pl1164)) (token pl845) (increase (total-cost) 1)))
  (:action movesync-step-38-ev26
    :parameters ()
    :precondition (and (token pl1011) (tracepointer ev26))
    :effect (and (not (token pl1011)) (not (tracepointer ev26)) (allowed) (token pl1185) (tracepointer ev27)))
  (:action moveinthemodel-step-38
    :parameters ()
    :precondition (token pl1011)
    :effect (and (not (allowed)) (not (token pl1011)) (token pl1185) (increase (total-cost) 1)))
  (:action movesync-step-47-ev36
    :parameters ()
    :precondition (and (token pl303) (tracepointer ev36))
    :effect (and (not (token pl303)) (not (tracepointer ev36)) (allowed) (token pl296) (tracepointer ev37)))
  (:action moveinthemodel-step-47
    :parameters ()
    :precondition (token pl303)
    :effect (and (not (allowed)) (not (token pl303)) (token pl296) (increase (total-cost) 1)))
  (:action movesync-step-24-ev15
    :parameters ()
    :precondition (and (token pl1461) (tracepointer ev15))
    :effect (and (not (token pl1461)) (not (tracepointer ev15)) (allowed) (token pl974) (tracepointer ev16)))
  (:action moveinthemodel-step-24
    :parameters ()
    :precondition (token pl1461)
    :effect (and (not (allowed)) (not (token pl1461)) (token pl974) (increase (total-cost) 1)))
  (:action movesync-step-128-ev161
    :parameters ()
    :precondition (and (token pl150) (tracepointer ev161))
    :effect (and (not (token pl150)) (not (tracepointer ev161)) (allowed) (token pl458) (tracepointer ev162)))
  (:action moveinthemodel-step-128
    :parameters ()
    :precondition (token pl150)
    :effect (and (not (allowed)) (not (token pl150)) (token pl458) (increase (total-cost) 1)))
  (:action moveinthemodel-step-256
    :parameters ()
    :precondition (token pl1330)
    :effect (and (not (allowed)) (not (token pl1330)) (token pl141) (increase (total-cost) 1)))
  (:action moveinthemodel-step-160
    :parameters ()
    :precondition (token pl634)
    :effect (and (not (allowed)) (not (token pl634)) (token pl481) (increase (total-cost) 1)))
  (:action movesync-step-34-ev23
    :parameters ()
    :precondition (and (token pl1584) (tracepointer ev23))
    :effect (and (not (token pl1584)) (not (tracepointer ev23)) (allowed) (token pl1463) (tracepointer ev24)))
  (:action moveinthemodel-step-34
    :parameters ()
    :precondition (token pl1584)
    :effect (and (not (allowed)) (not (token pl1584)) (token pl1463) (increase (total-cost) 1)))
  (:action movesync-step-51-ev39
    :parameters ()
    :precondition (and (token pl997) (tracepointer ev39))
    :effect (and (not (token pl997)) (not (tracepointer ev39)) (allowed) (token pl1407) (tracepointer ev40)))
  (:action movesync-step-51-ev47
    :parameters ()
    :precondition (and (token pl997) (tracepointer ev47))
    :effect (and (not (token pl997)) (not (tracepointer ev47)) (allowed) (token pl1407) (tracepointer ev48)))
  (:action moveinthemodel-step-51
    :parameters ()
    :precondition (token pl997)
    :effect (and (not (allowed)) (not (token pl997)) (token pl1407) (increase (total-cost) 1)))
  (:action movesync-step-143-ev171
    :parameters ()
    :precondition (and (token pl542) (tracepointer ev171))
    :effect (and (not (token pl542)) (not (tracepointer ev171)) (allowed) (token pl1249) (tracepointer ev172)))
  (:action movesync-step-143-ev176
    :parameters ()
    :precondition (and (token pl542) (tracepointer ev176))
    :effect (and (not (token pl542)) (not (tracepointer ev176)) (allowed) (token pl1249) (tracepointer ev177)))
  (:action moveinthemodel-step-143
    :parameters ()
    :precondition (token pl542)
    :effect (and (not (allowed)) (not (token pl542)) (token pl1249) (increase (total-cost) 1)))
  (:action moveinthemodel-step-161
    :parameters ()
    :precondition (token pl481)
    :effect (and (not (allowed)) (not (token pl481)) (token pl677) (increase (total-cost) 1)))
  (:action movesync-step-290-ev293
    :parameters ()
    :precondition (and (token pl1257) (tracepointer ev293))
    :effect (and (not (token pl1257)) (not (tracepointer ev293)) (allowed) (token pl1260) (tracepointer ev294)))
  (:action moveinthemodel-step-290
    :parameters ()
    :precondition (token pl1257)
    :effect (and (not (allowed)) (not (token pl1257)) (token pl1260) (increase (total-cost) 1)))
  (:action movesync-step-190-ev195
    :parameters ()
    :precondition (and (token pl985) (tracepointer ev195))
    :effect (and (not (token pl985)) (not (tracepointer ev195)) (allowed) (token pl1526) (tracepointer ev196)))
  (:action moveinthemodel-step-190
    :parameters ()
    :precondition (token pl985)
    :effect (and (not (allowed)) (not (token pl985)) (token pl1526) (increase (total-cost) 1)))
  (:action movesync-step-52-ev40
    :parameters ()
    :precondition (and (token pl1407) (tracepointer ev40))
    :effect (and (not (token pl1407)) (not (tracepointer ev40)) (allowed) (token pl856) (tracepointer ev41)))
  (:action moveinthemodel-step-52
    :parameters ()
    :precondition (token pl1407)
    :effect (and (not (allowed)) (not (token pl1407)) (token pl856) (increase (total-cost) 1)))
  (:action movesync-step-273-ev279
    :parameters ()
    :precondition (and (token pl1043) (tracepointer ev279))
    :effect (and (not (token pl1043)) (not (tracepointer ev279)) (allowed) (token pl366) (tracepointer ev280)))
  (:action moveinthemodel-step-273
    :parameters ()
    :precondition (token pl1043)
    :effect (and (not (allowed)) (not (token pl1043)) (token pl366) (increase (total-cost) 1)))
  (:action moveinthemodel-step-309
    :parameters ()
    :precondition (token pl1567)
    :effect (and (not (allowed)) (not (token pl1567)) (token pl917) (increase (total-cost) 1)))
  (:action moveinthemodel-step-116
    :parameters ()
    :precondition (token pl990)
    :effect (and (not (allowed)) (not (token pl990)) (token pl1082) (increase (total-cost) 1)))
  (:action movesync-step-1-ev2
    :parameters ()
    :precondition (and (token pl1103) (tracepointer ev2))
    :effect (and (not (token pl1103)) (not (tracepointer ev2)) (allowed) (token pl465) (tracepointer ev3)))
  (:action movesync-step-1-ev78
    :parameters ()
    :precondition (and (token pl1103) (tracepointer ev78))
    :effect (and (not (token pl1103)) (not (tracepointer ev78)) (allowed) (token pl465) (tracepointer ev79)))
  (:action movesync-step-1-ev162
    :parameters ()
    :precondition (and (token pl1103) (tracepointer ev162))
    :effect (and (not (token pl1103)) (not (tracepointer ev162)) (allowed) (token pl465) (tracepointer ev163)))
  (:action moveinthemodel-step-1
    :parameters ()
    :precondition (token pl1103)
    :effect (and (not (allowed)) (not (token pl1103)) (token pl465) (increase (total-cost) 1)))
  (:action moveinthemodel-step-111
    :parameters ()
    :precondition (token pl1453)
    :effect (and (not (allowed)) (not (token pl1453)) (token pl365) (increase (total-cost) 1)))
  (:action movesync-step-108-ev137
    :parameters ()
    :precondition (and (token pl1302) (tracepointer ev137))
    :effect (and (not (token pl1302)) (not (tracepointer ev137)) (allowed) (token pl205) (tracepointer ev138)))
  (:action movesync-step-108-ev142
    :parameters ()
    :precondition (and (token pl1302) (tracepointer ev142))
    :effect (and (not (token pl1302)) (not (tracepointer ev142)) (allowed) (token pl205) (tracepointer ev143)))
  (:action movesync-step-108-ev147
    :parameters ()
    :precondition (and (token pl1302) (tracepointer ev147))
    :effect (and (not (token pl1302)) (not (tracepointer ev147)) (allowed) (token pl205) (tracepointer ev148)))
  (:action moveinthemodel-step-108
    :parameters ()
    :precondition (token pl1302)
    :effect (and (not (allowed)) (not (token pl1302)) (token pl205) (increase (total-cost) 1)))
  (:action movesync-step-106-ev136
    :parameters ()
    :precondition (and (token pl697) (tracepointer ev136))
    :effect (and (not (token pl697)) (not (tracepointer ev136)) (allowed) (token pl1302) (tracepointer ev137)))
  (:action movesync-step-106-ev141
    :parameters ()
    :precondition (and (token pl697) (tracepointer ev141))
    :effect (and (not (token pl697)) (not (tracepointer ev141)) (allowed) (token pl1302) (tracepointer ev142)))
  (:action movesync-step-106-ev146
    :parameters ()
    :precondition (and (token pl697) (tracepointer ev146))
    :effect (and (not (token pl697)) (not (tracepointer ev146)) (allowed) (token pl1302) (tracepointer ev147)))
  (:action moveinthemodel-step-106
    :parameters ()
    :precondition (token pl697)
    :effect (and (not (allowed)) (not (token pl697)) (token pl1302) (increase (total-cost) 1)))
  (:action movesync-step-173-ev184
    :parameters ()
    :precondition (and (token pl588) (tracepointer ev184))
    :effect (and (not (token pl588)) (not (tracepointer ev184)) (allowed) (token pl1486) (tracepointer ev185)))
  (:action moveinthemodel-step-173
    :parameters ()
    :precondition (token pl588)
    :effect (and (not (allowed)) (not (token pl588)) (token pl1486) (increase (total-cost) 1)))
  (:action moveinthemodel-step-311
    :parameters ()
    :precondition (token pl919)
    :effect (and (not (allowed)) (not (token pl919)) (token pl691) (increase (total-cost) 1)))
  (:action movesync-step-4-ev6
    :parameters ()
    :precondition (and (token pl1324) (tracepointer ev6))
    :effect (and (not (token pl1324)) (not (tracepointer ev6)) (allowed) (token pl1508) (tracepointer ev7)))
  (:action moveinthemodel-step-4
    :parameters ()
    :precondition (token pl1324)
    :effect (and (not (allowed)) (not (token pl1324)) (token pl1508) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-28
    :parameters ()
    :precondition (token pl761)
    :effect (and (not (allowed)) (not (token pl761)) (token pl934) (increase (total-cost) 0)))
  (:action moveinthemodel-step-49
    :parameters ()
    :precondition (token pl906)
    :effect (and (not (allowed)) (not (token pl906)) (token pl217) (increase (total-cost) 1)))
  (:action movesync-step-118-ev157
    :parameters ()
    :precondition (and (token pl1239) (tracepointer ev157))
    :effect (and (not (token pl1239)) (not (tracepointer ev157)) (allowed) (token pl1178) (tracepointer ev158)))
  (:action moveinthemodel-step-118
    :parameters ()
    :precondition (token pl1239)
    :effect (and (not (allowed)) (not (token pl1239)) (token pl1178) (increase (total-cost) 1)))
  (:action movesync-step-292-ev77
    :parameters ()
    :precondition (and (token pl199) (tracepointer ev77))
    :effect (and (not (token pl199)) (not (tracepointer ev77)) (allowed) (token pl411) (tracepointer ev78)))
  (:action movesync-step-292-ev294
    :parameters ()
    :precondition (and (token pl199) (tracepointer ev294))
    :effect (and (not (token pl199)) (not (tracepointer ev294)) (allowed) (token pl411) (tracepointer ev295)))
  (:action moveinthemodel-step-292
    :parameters ()
    :precondition (token pl199)
    :effect (and (not (allowed)) (not (token pl199)) (token pl411) (increase (total-cost) 1)))
  (:action moveinthemodel-step-17
    :parameters ()
    :precondition (token pl453)
    :effect (and (not (allowed)) (not (token pl453)) (token pl800) (increase (total-cost) 1)))
  (:action movesync-step-313-ev310
    :parameters ()
    :precondition (and (token pl917) (tracepointer ev310))
    :effect (and (not (token pl917)) (not (tracepointer ev310)) (allowed) (token pl174) (tracepointer ev311)))
  (:action moveinthemodel-step-313
    :parameters ()
    :precondition (token pl917)
    :effect (and (not (allowed)) (not (token pl917)) (token pl174) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-29
    :parameters ()
    :precondition (token pl1136)
    :effect (and (not (allowed)) (not (token pl1136)) (token pl668) (token pl694) (token pl1561) (increase (total-cost) 0)))
  (:action movesync-step-41-ev29
    :parameters ()
    :precondition (and (token pl372) (tracepointer ev29))
    :effect (and (not (token pl372)) (not (tracepointer ev29)) (allowed) (token pl707) (tracepointer ev30)))
  (:action moveinthemodel-step-41
    :parameters ()
    :precondition (token pl372)
    :effect (and (not (allowed)) (not (token pl372)) (token pl707) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-30
    :parameters ()
    :precondition (and (token pl361) (token pl1294))
    :effect (and (not (allowed)) (not (token pl361)) (not (token pl1294)) (token pl1270) (increase (total-cost) 0)))
  (:action movesync-step-294-ev296
    :parameters ()
    :precondition (and (token pl1273) (tracepointer ev296))
    :effect (and (not (token pl1273)) (not (tracepointer ev296)) (allowed) (token pl1198) (tracepointer ev297)))
  (:action moveinthemodel-step-294
    :parameters ()
    :precondition (token pl1273)
    :effect (and (not (allowed)) (not (token pl1273)) (token pl1198) (increase (total-cost) 1)))
  (:action movesync-step-298-ev300
    :parameters ()
    :precondition (and (token pl461) (tracepointer ev300))
    :effect (and (not (token pl461)) (not (tracepointer ev300)) (allowed) (token pl471) (tracepointer ev301)))
  (:action moveinthemodel-step-298
    :parameters ()
    :precondition (token pl461)
    :effect (and (not (allowed)) (not (token pl461)) (token pl471) (increase (total-cost) 1)))
  (:action movesync-step-45-ev32
    :parameters ()
    :precondition (and (token pl879) (tracepointer ev32))
    :effect (and (not (token pl879)) (not (tracepointer ev32)) (allowed) (token pl663) (tracepointer ev33)))
  (:action moveinthemodel-step-45
    :parameters ()
    :precondition (token pl879)
    :effect (and (not (allowed)) (not (token pl879)) (token pl663) (increase (total-cost) 1)))
  (:action movesync-step-238-ev237
    :parameters ()
    :precondition (and (token pl845) (tracepointer ev237))
    :effect (and (not (token pl845)) (not (tracepointer ev237)) (allowed) (token pl1527) (tracepointer ev238)))
  (:action movesync-step-238-ev245
    :parameters ()
    :precondition (and (token pl845) (tracepointer ev245))
    :effect (and (not (token pl845)) (not (tracepointer ev245)) (allowed) (token pl1527) (tracepointer ev246)))
  (:action movesync-step-238-ev255
    :parameters ()
    :precondition (and (token pl845) (tracepointer ev255))
    :effect (and (not (token pl845)) (not (tracepointer ev255)) (allowed) (token pl1527) (tracepointer ev256)))
  (:action movesync-step-238-ev263
    :parameters ()
    :precondition (and (token pl845) (tracepointer ev263))
    :effect (and (not (token pl845)) (not (tracepointer ev263)) (allowed) (token pl1527) (tracepointer ev264)))
  (:action moveinthemodel-step-238
    :parameters ()
    :precondition (token pl845)
    :effect (and (not (allowed)) (not (token pl845)) (token pl1527) (increase (total-cost) 1)))
  (:action movesync-step-58-ev58
    :parameters ()
    :precondition (and (token pl456) (tracepointer ev58))
    :effect (and (not (token pl456)) (not (tracepointer ev58)) (allowed) (token pl1132) (tracepointer ev59)))
  (:action movesync-step-58-ev66
    :parameters ()
    :precondition (and (token pl456) (tracepointer ev66))
    :effect (and (not (token pl456)) (not (tracepointer ev66)) (allowed) (token pl1132) (tracepointer ev67)))
  (:action movesync-step-58-ev79
    :parameters ()
    :precondition (and (token pl456) (tracepointer ev79))
    :effect (and (not (token pl456)) (not (tracepointer ev79)) (allowed) (token pl1132) (tracepointer ev80)))
  (:action movesync-step-58-ev86
    :parameters ()
    :precondition (and (token pl456) (tracepointer ev86))
    :effect (and (not (token pl456)) (not (tracepointer ev86)) (allowed) (token pl1132) (tracepointer ev87)))
  (:action moveinthemodel-step-58
    :parameters ()
    :precondition (token pl456)
    :effect (and (not (allowed)) (not (token pl456)) (token pl1132) (increase (total-cost) 1)))
  (:action movesync-step-192-ev199
    :parameters ()
    :precondition (and (token pl621) (tracepointer ev199))
    :effect (and (not (token pl621)) (not (tracepointer ev199)) (allowed) (token pl213) (tracepointer ev200)))
  (:action movesync-step-192-ev202
    :parameters ()
    :precondition (and (token pl621) (tracepointer ev202))
    :effect (and (not (token pl621)) (not (tracepointer ev202)) (allowed) (token pl213) (tracepointer ev203)))
  (:action moveinthemodel-step-192
    :parameters ()
    :precondition (token pl621)
    :effect (and (not (allowed)) (not (token pl621)) (token pl213) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-31
    :parameters ()
    :precondition (token pl533)
    :effect (and (not (allowed)) (not (token pl533)) (token pl711) (increase (total-cost) 0)))
  (:action movesync-step-7-ev9
    :parameters ()
    :precondition (and (token pl1060) (tracepointer ev9))
    :effect (and (not (token pl1060)) (not (tracepointer ev9)) (allowed) (token pl557) (tracepointer ev10)))
  (:action moveinthemodel-step-7
    :parameters ()
    :precondition (token pl1060)
    :effect (and (not (allowed)) (not (token pl1060)) (token pl557) (increase (total-cost) 1)))
  (:action moveinthemodel-step-318
    :parameters ()
    :precondition (token pl917)
    :effect (and (not (allowed)) (not (token pl917)) (token pl691) (increase (total-cost) 1)))
  (:action movesync-step-79-ev97
    :parameters ()
    :precondition (and (token pl1291) (tracepointer ev97))
    :effect (and (not (token pl1291)) (not (tracepointer ev97)) (allowed) (token pl1494) (tracepointer ev98)))
  (:action movesync-step-79-ev108
    :parameters ()
    :precondition (and (token pl1291) (tracepointer ev108))
    :effect (and (not (token pl1291)) (not (tracepointer ev108)) (allowed) (token pl1494) (tracepointer ev109)))
  (:action movesync-step-79-ev119
    :parameters ()
    :precondition (and (token pl1291) (tracepointer ev119))
    :effect (and (not (token pl1291)) (not (tracepointer ev119)) (allowed) (token pl1494) (tracepointer ev120)))
  (:action moveinthemodel-step-79
    :parameters ()
    :precondition (token pl1291)
    :effect (and (not (allowed)) (not (token pl1291)) (token pl1494) (increase (total-cost) 1)))
  (:action moveinthemodel-step-93
    :parameters ()
    :precondition (token pl1176)
    :effect (and (not (allowed)) (not (token pl1176)) (token pl1540) (increase (total-cost) 1)))
  (:action moveinthemodel-step-73
    :parameters ()
    :precondition (token pl955)
    :effect (and (not (allowed)) (not (token pl955)) (token pl432) (increase (total-cost) 1)))
  (:action movesync-step-137-ev169
    :parameters ()
    :precondition (and (token pl1296) (tracepointer ev169))
    :effect (and (not (token pl1296)) (not (tracepointer ev169)) (allowed) (token pl533) (tracepointer ev170)))
  (:action moveinthemodel-step-137
    :parameters ()
    :precondition (token pl1296)
    :effect (and (not (allowed)) (not (token pl1296)) (token pl533) (increase (total-cost) 1)))
  (:action moveinthemodel-step-92
    :parameters ()
    :precondition (token pl507)
    :effect (and (not (allowed)) (not (token pl507)) (token pl973) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-32
    :parameters ()
    :precondition (token pl1252)
    :effect (and (not (allowed)) (not (token pl1252)) (token pl704) (increase (total-cost) 0)))
  (:action moveinthemodel-step-219
    :parameters ()
    :precondition (token pl1118)
    :effect (and (not (allowed)) (not (token pl1118)) (token pl420) (increase (total-cost) 1)))
  (:action moveinthemodel-step-110
    :parameters ()
    :precondition (token pl1453)
    :effect (and (not (allowed)) (not (token pl1453)) (token pl365) (increase (total-cost) 1)))
  (:action moveinthemodel-step-218
    :parameters ()
    :precondition (token pl1118)
    :effect (and (not (allowed)) (not (token pl1118)) (token pl420) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-33
    :parameters ()
    :precondition (and (token pl1531) (token pl1360) (token pl1108))
    :effect (and (not (allowed)) (not (token pl1531)) (not (token pl1360)) (not (token pl1108)) (token pl292) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-34
    :parameters ()
    :precondition (token pl1590)
    :effect (and (not (allowed)) (not (token pl1590)) (token pl859) (increase (total-cost) 0)))
  (:action moveinthemodel-step-15
    :parameters ()
    :precondition (token pl1100)
    :effect (and (not (allowed)) (not (token pl1100)) (token pl1256) (increase (total-cost) 1)))
  (:action moveinthemodel-step-303
    :parameters ()
    :precondition (token pl291)
    :effect (and (not (allowed)) (not (token pl291)) (token pl839) (increase (total-cost) 1)))
  (:action movesync-step-10-ev11
    :parameters ()
    :precondition (and (token pl1393) (tracepointer ev11))
    :effect (and (not (token pl1393)) (not (tracepointer ev11)) (allowed) (token pl308) (tracepointer ev12)))
  (:action moveinthemodel-step-10
    :parameters ()
    :precondition (token pl1393)
    :effect (and (not (allowed)) (not (token pl1393)) (token pl308) (increase (total-cost) 1)))
  (:action movesync-step-223-ev225
    :parameters ()
    :precondition (and (token pl1157) (tracepointer ev225))
    :effect (and (not (token pl1157)) (not (tracepointer ev225)) (allowed) (token pl993) (tracepointer ev226)))
  (:action moveinthemodel-step-223
    :parameters ()
    :precondition (token pl1157)
    :effect (and (not (allowed)) (not (token pl1157)) (token pl993) (increase (total-cost) 1)))
  (:action movesync-step-225-ev226
    :parameters ()
    :precondition (and (token pl986) (tracepointer ev226))
    :effect (and (not (token pl986)) (not (tracepointer ev226)) (allowed) (token pl1044) (tracepointer ev227)))
  (:action moveinthemodel-step-225
    :parameters ()
    :precondition (token pl986)
    :effect (and (not (allowed)) (not (token pl986)) (token pl1044) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-35
    :parameters ()
    :precondition (and (token pl1463) (token pl1492))
    :effect (and (not (allowed)) (not (token pl1463)) (not (token pl1492)) (token pl761) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-36
    :parameters ()
    :precondition (token pl788)
    :effect (and (not (allowed)) (not (token pl788)) (token pl1136) (increase (total-cost) 0)))
  (:action movesync-step-187-ev194
    :parameters ()
    :precondition (and (token pl695) (tracepointer ev194))
    :effect (and (not (token pl695)) (not (tracepointer ev194)) (allowed) (token pl1524) (tracepointer ev195)))
  (:action moveinthemodel-step-187
    :parameters ()
    :precondition (token pl695)
    :effect (and (not (allowed)) (not (token pl695)) (token pl1524) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-37
    :parameters ()
    :precondition (token pl632)
    :effect (and (not (allowed)) (not (token pl632)) (token pl1300) (token pl245) (increase (total-cost) 0)))
  (:action moveinthemodel-step-70
    :parameters ()
    :precondition (token pl1561)
    :effect (and (not (allowed)) (not (token pl1561)) (token pl901) (increase (total-cost) 1)))
  (:action movesync-step-169-ev182
    :parameters ()
    :precondition (and (token pl304) (tracepointer ev182))
    :effect (and (not (token pl304)) (not (tracepointer ev182)) (allowed) (token pl1396) (tracepointer ev183)))
  (:action moveinthemodel-step-169
    :parameters ()
    :precondition (token pl304)
    :effect (and (not (allowed)) (not (token pl304)) (token pl1396) (increase (total-cost) 1)))
  (:action moveinthemodel-step-270
    :parameters ()
    :precondition (token pl1043)
    :effect (and (not (allowed)) (not (token pl1043)) (token pl680) (increase (total-cost) 1)))
  (:action moveinthemodel-step-148
    :parameters ()
    :precondition (token pl168)
    :effect (and (not (allowed)) (not (token pl168)) (token pl565) (increase (total-cost) 1)))
  (:action moveinthemodel-step-268
    :parameters ()
    :precondition (token pl637)
    :effect (and (not (allowed)) (not (token pl637)) (token pl1283) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-38
    :parameters ()
    :precondition (token pl599)
    :effect (and (not (allowed)) (not (token pl599)) (token pl434) (increase (total-cost) 0)))
  (:action movesync-step-216-ev220
    :parameters ()
    :precondition (and (token pl1423) (tracepointer ev220))
    :effect (and (not (token pl1423)) (not (tracepointer ev220)) (allowed) (token pl873) (tracepointer ev221)))
  (:action moveinthemodel-step-216
    :parameters ()
    :precondition (token pl1423)
    :effect (and (not (allowed)) (not (token pl1423)) (token pl873) (increase (total-cost) 1)))
  (:action movesync-step-197-ev71
    :parameters ()
    :precondition (and (token pl1590) (tracepointer ev71))
    :effect (and (not (token pl1590)) (not (tracepointer ev71)) (allowed) (token pl921) (tracepointer ev72)))
  (:action moveinthemodel-step-197
    :parameters ()
    :precondition (token pl1590)
    :effect (and (not (allowed)) (not (token pl1590)) (token pl921) (increase (total-cost) 1)))
  (:action movesync-step-320-ev313
    :parameters ()
    :precondition (and (token pl1089) (tracepointer ev313))
    :effect (and (not (token pl1089)) (not (tracepointer ev313)) (allowed) (token pl939) (tracepointer evend)))
  (:action moveinthemodel-step-320
    :parameters ()
    :precondition (token pl1089)
    :effect (and (not (allowed)) (not (token pl1089)) (token pl939) (increase (total-cost) 1)))
  (:action movesync-step-249-ev267
    :parameters ()
    :precondition (and (token pl640) (tracepointer ev267))
    :effect (and (not (token pl640)) (not (tracepointer ev267)) (allowed) (token pl615) (tracepointer ev268)))
  (:action moveinthemodel-step-249
    :parameters ()
    :precondition (token pl640)
    :effect (and (not (allowed)) (not (token pl640)) (token pl615) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-39
    :parameters ()
    :precondition (token pl523)
    :effect (and (not (allowed)) (not (token pl523)) (token pl125) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-40
    :parameters ()
    :precondition (and (token pl1073) (token pl1364))
    :effect (and (not (allowed)) (not (token pl1073)) (not (token pl1364)) (token pl691) (increase (total-cost) 0)))
  (:action movesync-step-198-ev45
    :parameters ()
    :precondition (and (token pl438) (tracepointer ev45))
    :effect (and (not (token pl438)) (not (tracepointer ev45)) (allowed) (token pl233) (tracepointer ev46)))
  (:action movesync-step-198-ev209
    :parameters ()
    :precondition (and (token pl438) (tracepointer ev209))
    :effect (and (not (token pl438)) (not (tracepointer ev209)) (allowed) (token pl233) (tracepointer ev210)))
  (:action moveinthemodel-step-198
    :parameters ()
    :precondition (token pl438)
    :effect (and (not (allowed)) (not (token pl438)) (token pl233) (increase (total-cost) 1)))
  (:action movesync-step-28-ev20
    :parameters ()
    :precondition (and (token pl390) (tracepointer ev20))
    :effect (and (not (token pl390)) (not (tracepointer ev20)) (allowed) (token pl1072) (tracepointer ev21)))
  (:action movesync-step-28-ev37
    :parameters ()
    :precondition (and (token pl390) (tracepointer ev37))
    :effect (and (not (token pl390)) (not (tracepointer ev37)) (allowed) (token pl1072) (tracepointer ev38)))
  (:action movesync-step-28-ev278
    :parameters ()
    :precondition (and (token pl390) (tracepointer ev278))
    :effect (and (not (token pl390)) (not (tracepointer ev278)) (allowed) (token pl1072) (tracepointer ev279)))
  (:action moveinthemodel-step-28
    :parameters ()
    :precondition (token pl390)
    :effect (and (not (allowed)) (not (token pl390)) (token pl1072) (increase (total-cost) 1)))
  (:action movesync-step-314-ev311
    :parameters ()
    :precondition (and (token pl174) (tracepointer ev311))
    :effect (and (not (token pl174)) (not (tracepointer ev311)) (allowed) (token pl691) (tracepointer ev312)))
  (:action moveinthemodel-step-314
    :parameters ()
    :precondition (token pl174)
    :effect (and (not (allowed)) (not (token pl174)) (token pl691) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-41
    :parameters ()
    :precondition (token pl1250)
    :effect (and (not (allowed)) (not (token pl1250)) (token pl989) (increase (total-cost) 0)))
  (:action moveinthemodel-step-207
    :parameters ()
    :precondition (token pl926)
    :effect (and (not (allowed)) (not (token pl926)) (token pl1460) (increase (total-cost) 1)))
  (:action moveinthemodel-step-142
    :parameters ()
    :precondition (token pl533)
    :effect (and (not (allowed)) (not (token pl533)) (token pl711) (increase (total-cost) 1)))
  (:action moveinthemodel-step-326
    :parameters ()
    :precondition (token pl454)
    :effect (and (not (allowed)) (not (token pl454)) (token pl412) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-42
    :parameters ()
    :precondition (token pl1426)
    :effect (and (not (allowed)) (not (token pl1426)) (token pl1034) (increase (total-cost) 0)))
  (:action moveinthemodel-step-20
    :parameters ()
    :precondition (token pl234)
    :effect (and (not (allowed)) (not (token pl234)) (token pl1282) (increase (total-cost) 1)))
  (:action movesync-step-74-ev285
    :parameters ()
    :precondition (and (token pl432) (tracepointer ev285))
    :effect (and (not (token pl432)) (not (tracepointer ev285)) (allowed) (token pl955) (tracepointer ev286)))
  (:action moveinthemodel-step-74
    :parameters ()
    :precondition (token pl432)
    :effect (and (not (allowed)) (not (token pl432)) (token pl955) (increase (total-cost) 1)))
  (:action movesync-step-259-ev273
    :parameters ()
    :precondition (and (token pl984) (tracepointer ev273))
    :effect (and (not (token pl984)) (not (tracepointer ev273)) (allowed) (token pl606) (tracepointer ev274)))
  (:action moveinthemodel-step-259
    :parameters ()
    :precondition (token pl984)
    :effect (and (not (allowed)) (not (token pl984)) (token pl606) (increase (total-cost) 1)))
  (:action moveinthemodel-step-91
    :parameters ()
    :precondition (token pl1176)
    :effect (and (not (allowed)) (not (token pl1176)) (token pl507) (increase (total-cost) 1)))
  (:action moveinthemodel-step-266
    :parameters ()
    :precondition (token pl961)
    :effect (and (not (allowed)) (not (token pl961)) (token pl1562) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-43
    :parameters ()
    :precondition (token pl1494)
    :effect (and (not (allowed)) (not (token pl1494)) (token pl849) (token pl200) (token pl1149) (increase (total-cost) 0)))
  (:action movesync-step-80-ev99
    :parameters ()
    :precondition (and (token pl849) (tracepointer ev99))
    :effect (and (not (token pl849)) (not (tracepointer ev99)) (allowed) (token pl1039) (tracepointer ev100)))
  (:action movesync-step-80-ev109
    :parameters ()
    :precondition (and (token pl849) (tracepointer ev109))
    :effect (and (not (token pl849)) (not (tracepointer ev109)) (allowed) (token pl1039) (tracepointer ev110)))
  (:action moveinthemodel-step-80
    :parameters ()
    :precondition (token pl849)
    :effect (and (not (allowed)) (not (token pl849)) (token pl1039) (increase (total-cost) 1)))
  (:action movesync-step-297-ev17
    :parameters ()
    :precondition (and (token pl1121) (tracepointer ev17))
    :effect (and (not (token pl1121)) (not (tracepointer ev17)) (allowed) (token pl461) (tracepointer ev18)))
  (:action movesync-step-297-ev299
    :parameters ()
    :precondition (and (token pl1121) (tracepointer ev299))
    :effect (and (not (token pl1121)) (not (tracepointer ev299)) (allowed) (token pl461) (tracepointer ev300)))
  (:action moveinthemodel-step-297
    :parameters ()
    :precondition (token pl1121)
    :effect (and (not (allowed)) (not (token pl1121)) (token pl461) (increase (total-cost) 1)))
  (:action moveinthemodel-step-96
    :parameters ()
    :precondition (token pl875)
    :effect (and (not (allowed)) (not (token pl875)) (token pl973) (increase (total-cost) 1)))
  (:action moveinthemodel-step-33
    :parameters ()
    :precondition (token pl1584)
    :effect (and (not (allowed)) (not (token pl1584)) (token pl1463) (increase (total-cost) 1)))
  (:action moveinthemodel-step-11
    :parameters ()
    :precondition (token pl308)
    :effect (and (not (allowed)) (not (token pl308)) (token pl1431) (increase (total-cost) 1)))
  (:action movesync-step-120-ev152
    :parameters ()
    :precondition (and (token pl225) (tracepointer ev152))
    :effect (and (not (token pl225)) (not (tracepointer ev152)) (allowed) (token pl701) (tracepointer ev153)))
  (:action moveinthemodel-step-120
    :parameters ()
    :precondition (token pl225)
    :effect (and (not (allowed)) (not (token pl225)) (token pl701) (increase (total-cost) 1)))
  (:action moveinthemodel-step-98
    :parameters ()
    :precondition (token pl973)
    :effect (and (not (allowed)) (not (token pl973)) (token pl1176) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-44
    :parameters ()
    :precondition (token pl976)
    :effect (and (not (allowed)) (not (token pl976)) (token pl788) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-45
    :parameters ()
    :precondition (and (token pl662) (token pl261) (token pl850))
    :effect (and (not (allowed)) (not (token pl662)) (not (token pl261)) (not (token pl850)) (token pl1585) (increase (total-cost) 0)))
  (:action movesync-step-109-ev138
    :parameters ()
    :precondition (and (token pl205) (tracepointer ev138))
    :effect (and (not (token pl205)) (not (tracepointer ev138)) (allowed) (token pl293) (tracepointer ev139)))
  (:action movesync-step-109-ev143
    :parameters ()
    :precondition (and (token pl205) (tracepointer ev143))
    :effect (and (not (token pl205)) (not (tracepointer ev143)) (allowed) (token pl293) (tracepointer ev144)))
  (:action movesync-step-109-ev148
    :parameters ()
    :precondition (and (token pl205) (tracepointer ev148))
    :effect (and (not (token pl205)) (not (tracepointer ev148)) (allowed) (token pl293) (tracepointer ev149)))
  (:action moveinthemodel-step-109
    :parameters ()
    :precondition (token pl205)
    :effect (and (not (allowed)) (not (token pl205)) (token pl293) (increase (total-cost) 1)))
  (:action movesync-step-234-ev234
    :parameters ()
    :precondition (and (token pl1545) (tracepointer ev234))
    :effect (and (not (token pl1545)) (not (tracepointer ev234)) (allowed) (token pl1385) (tracepointer ev235)))
  (:action movesync-step-234-ev241
    :parameters ()
    :precondition (and (token pl1545) (tracepointer ev241))
    :effect (and (not (token pl1545)) (not (tracepointer ev241)) (allowed) (token pl1385) (tracepointer ev242)))
  (:action moveinthemodel-step-234
    :parameters ()
    :precondition (token pl1545)
    :effect (and (not (allowed)) (not (token pl1545)) (token pl1385) (increase (total-cost) 1)))
  (:action moveinthemodel-step-328
    :parameters ()
    :precondition (token pl1243)
    :effect (and (not (allowed)) (not (token pl1243)) (token pl1200) (increase (total-cost) 1)))
  (:action moveinthemodel-step-321
    :parameters ()
    :precondition (token pl691)
    :effect (and (not (allowed)) (not (token pl691)) (token pl939) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-46
    :parameters ()
    :precondition (token pl573)
    :effect (and (not (allowed)) (not (token pl573)) (token pl984) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-47
    :parameters ()
    :precondition (and (token pl496) (token pl1526))
    :effect (and (not (allowed)) (not (token pl496)) (not (token pl1526)) (token pl1311) (increase (total-cost) 0)))
  (:action movesync-step-306-ev307
    :parameters ()
    :precondition (and (token pl1437) (tracepointer ev307))
    :effect (and (not (token pl1437)) (not (tracepointer ev307)) (allowed) (token pl1507) (tracepointer ev308)))
  (:action moveinthemodel-step-306
    :parameters ()
    :precondition (token pl1437)
    :effect (and (not (allowed)) (not (token pl1437)) (token pl1507) (increase (total-cost) 1)))
  (:action movesync-step-77-ev95
    :parameters ()
    :precondition (and (token pl1465) (tracepointer ev95))
    :effect (and (not (token pl1465)) (not (tracepointer ev95)) (allowed) (token pl816) (tracepointer ev96)))
  (:action movesync-step-77-ev106
    :parameters ()
    :precondition (and (token pl1465) (tracepointer ev106))
    :effect (and (not (token pl1465)) (not (tracepointer ev106)) (allowed) (token pl816) (tracepointer ev107)))
  (:action movesync-step-77-ev117
    :parameters ()
    :precondition (and (token pl1465) (tracepointer ev117))
    :effect (and (not (token pl1465)) (not (tracepointer ev117)) (allowed) (token pl816) (tracepointer ev118)))
  (:action moveinthemodel-step-77
    :parameters ()
    :precondition (token pl1465)
    :effect (and (not (allowed)) (not (token pl1465)) (token pl816) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-48
    :parameters ()
    :precondition (token pl973)
    :effect (and (not (allowed)) (not (token pl973)) (token pl269) (increase (total-cost) 0)))
  (:action moveinthemodel-step-75
    :parameters ()
    :precondition (token pl1464)
    :effect (and (not (allowed)) (not (token pl1464)) (token pl1383) (increase (total-cost) 1)))
  (:action movesync-step-175-ev186
    :parameters ()
    :precondition (and (token pl462) (tracepointer ev186))
    :effect (and (not (token pl462)) (not (tracepointer ev186)) (allowed) (token pl1513) (tracepointer ev187)))
  (:action moveinthemodel-step-175
    :parameters ()
    :precondition (token pl462)
    :effect (and (not (allowed)) (not (token pl462)) (token pl1513) (increase (total-cost) 1)))
  (:action moveinthemodel-step-113
    :parameters ()
    :precondition (token pl1112)
    :effect (and (not (allowed)) (not (token pl1112)) (token pl365) (increase (total-cost) 1)))
  (:action movesync-step-84-ev102
    :parameters ()
    :precondition (and (token pl517) (tracepointer ev102))
    :effect (and (not (token pl517)) (not (tracepointer ev102)) (allowed) (token pl1017) (tracepointer ev103)))
  (:action movesync-step-84-ev113
    :parameters ()
    :precondition (and (token pl517) (tracepointer ev113))
    :effect (and (not (token pl517)) (not (tracepointer ev113)) (allowed) (token pl1017) (tracepointer ev114)))
  (:action movesync-step-84-ev125
    :parameters ()
    :precondition (and (token pl517) (tracepointer ev125))
    :effect (and (not (token pl517)) (not (tracepointer ev125)) (allowed) (token pl1017) (tracepointer ev126)))
  (:action moveinthemodel-step-84
    :parameters ()
    :precondition (token pl517)
    :effect (and (not (allowed)) (not (token pl517)) (token pl1017) (increase (total-cost) 1)))
  (:action movesync-step-276-ev283
    :parameters ()
    :precondition (and (token pl405) (tracepointer ev283))
    :effect (and (not (token pl405)) (not (tracepointer ev283)) (allowed) (token pl1428) (tracepointer ev284)))
  (:action moveinthemodel-step-276
    :parameters ()
    :precondition (token pl405)
    :effect (and (not (allowed)) (not (token pl405)) (token pl1428) (increase (total-cost) 1)))
  (:action movesync-step-196-ev205
    :parameters ()
    :precondition (and (token pl921) (tracepointer ev205))
    :effect (and (not (token pl921)) (not (tracepointer ev205)) (allowed) (token pl1590) (tracepointer ev206)))
  (:action moveinthemodel-step-196
    :parameters ()
    :precondition (token pl921)
    :effect (and (not (allowed)) (not (token pl921)) (token pl1590) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-49
    :parameters ()
    :precondition (and (token pl624) (token pl663))
    :effect (and (not (allowed)) (not (token pl624)) (not (token pl663)) (token pl545) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-50
    :parameters ()
    :precondition (token pl307)
    :effect (and (not (allowed)) (not (token pl307)) (token pl1584) (token pl1563) (increase (total-cost) 0)))
  (:action moveinthemodel-step-172
    :parameters ()
    :precondition (token pl304)
    :effect (and (not (allowed)) (not (token pl304)) (token pl588) (increase (total-cost) 1)))
  (:action movesync-step-300-ev302
    :parameters ()
    :precondition (and (token pl1408) (tracepointer ev302))
    :effect (and (not (token pl1408)) (not (tracepointer ev302)) (allowed) (token pl593) (tracepointer ev303)))
  (:action moveinthemodel-step-300
    :parameters ()
    :precondition (token pl1408)
    :effect (and (not (allowed)) (not (token pl1408)) (token pl593) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-51
    :parameters ()
    :precondition (token pl339)
    :effect (and (not (allowed)) (not (token pl339)) (token pl1510) (increase (total-cost) 0)))
  (:action moveinthemodel-step-271
    :parameters ()
    :precondition (token pl680)
    :effect (and (not (allowed)) (not (token pl680)) (token pl1344) (increase (total-cost) 1)))
  (:action movesync-step-295-ev297
    :parameters ()
    :precondition (and (token pl1198) (tracepointer ev297))
    :effect (and (not (token pl1198)) (not (tracepointer ev297)) (allowed) (token pl1258) (tracepointer ev298)))
  (:action moveinthemodel-step-295
    :parameters ()
    :precondition (token pl1198)
    :effect (and (not (allowed)) (not (token pl1198)) (token pl1258) (increase (total-cost) 1)))
  (:action moveinthemodel-step-324
    :parameters ()
    :precondition (token pl691)
    :effect (and (not (allowed)) (not (token pl691)) (token pl806) (increase (total-cost) 1)))
  (:action movesync-step-30-ev21
    :parameters ()
    :precondition (and (token pl1411) (tracepointer ev21))
    :effect (and (not (token pl1411)) (not (tracepointer ev21)) (allowed) (token pl1483) (tracepointer ev22)))
  (:action moveinthemodel-step-30
    :parameters ()
    :precondition (token pl1411)
    :effect (and (not (allowed)) (not (token pl1411)) (token pl1483) (increase (total-cost) 1)))
  (:action movesync-step-135-ev167
    :parameters ()
    :precondition (and (token pl754) (tracepointer ev167))
    :effect (and (not (token pl754)) (not (tracepointer ev167)) (allowed) (token pl1167) (tracepointer ev168)))
  (:action movesync-step-135-ev261
    :parameters ()
    :precondition (and (token pl754) (tracepointer ev261))
    :effect (and (not (token pl754)) (not (tracepointer ev261)) (allowed) (token pl1167) (tracepointer ev262)))
  (:action moveinthemodel-step-135
    :parameters ()
    :precondition (token pl754)
    :effect (and (not (allowed)) (not (token pl754)) (token pl1167) (increase (total-cost) 1)))
  (:action moveinthemodel-step-267
    :parameters ()
    :precondition (token pl1562)
    :effect (and (not (allowed)) (not (token pl1562)) (token pl637) (increase (total-cost) 1)))
  (:action movesync-step-194-ev204
    :parameters ()
    :precondition (and (token pl356) (tracepointer ev204))
    :effect (and (not (token pl356)) (not (tracepointer ev204)) (allowed) (token pl1426) (tracepointer ev205)))
  (:action moveinthemodel-step-194
    :parameters ()
    :precondition (token pl356)
    :effect (and (not (allowed)) (not (token pl356)) (token pl1426) (increase (total-cost) 1)))
  (:action movesync-step-281-ev284
    :parameters ()
    :precondition (and (token pl523) (tracepointer ev284))
    :effect (and (not (token pl523)) (not (tracepointer ev284)) (allowed) (token pl628) (tracepointer ev285)))
  (:action moveinthemodel-step-281
    :parameters ()
    :precondition (token pl523)
    :effect (and (not (allowed)) (not (token pl523)) (token pl628) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-52
    :parameters ()
    :precondition (and (token pl557) (token pl617) (token pl655))
    :effect (and (not (allowed)) (not (token pl557)) (not (token pl617)) (not (token pl655)) (token pl1393) (increase (total-cost) 0)))
  (:action movesync-step-202-ev211
    :parameters ()
    :precondition (and (token pl130) (tracepointer ev211))
    :effect (and (not (token pl130)) (not (tracepointer ev211)) (allowed) (token pl1281) (tracepointer ev212)))
  (:action movesync-step-202-ev292
    :parameters ()
    :precondition (and (token pl130) (tracepointer ev292))
    :effect (and (not (token pl130)) (not (tracepointer ev292)) (allowed) (token pl1281) (tracepointer ev293)))
  (:action moveinthemodel-step-202
    :parameters ()
    :precondition (token pl130)
    :effect (and (not (allowed)) (not (token pl130)) (token pl1281) (increase (total-cost) 1)))
  (:action moveinthemodel-step-36
    :parameters ()
    :precondition (token pl761)
    :effect (and (not (allowed)) (not (token pl761)) (token pl307) (increase (total-cost) 1)))
  (:action moveinthemodel-step-48
    :parameters ()
    :precondition (token pl296)
    :effect (and (not (allowed)) (not (token pl296)) (token pl906) (increase (total-cost) 1)))
  (:action moveinthemodel-step-289
    :parameters ()
    :precondition (token pl1300)
    :effect (and (not (allowed)) (not (token pl1300)) (token pl1257) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-53
    :parameters ()
    :precondition (token pl876)
    :effect (and (not (allowed)) (not (token pl876)) (token pl176) (increase (total-cost) 0)))
  (:action movesync-step-243-ev275
    :parameters ()
    :precondition (and (token pl1556) (tracepointer ev275))
    :effect (and (not (token pl1556)) (not (tracepointer ev275)) (allowed) (token pl1306) (tracepointer ev276)))
  (:action moveinthemodel-step-243
    :parameters ()
    :precondition (token pl1556)
    :effect (and (not (allowed)) (not (token pl1556)) (token pl1306) (increase (total-cost) 1)))
  (:action movesync-step-185-ev120
    :parameters ()
    :precondition (and (token pl186) (tracepointer ev120))
    :effect (and (not (token pl186)) (not (tracepointer ev120)) (allowed) (token pl266) (tracepointer ev121)))
  (:action movesync-step-185-ev192
    :parameters ()
    :precondition (and (token pl186) (tracepointer ev192))
    :effect (and (not (token pl186)) (not (tracepointer ev192)) (allowed) (token pl266) (tracepointer ev193)))
  (:action moveinthemodel-step-185
    :parameters ()
    :precondition (token pl186)
    :effect (and (not (allowed)) (not (token pl186)) (token pl266) (increase (total-cost) 1)))
  (:action moveinthemodel-step-146
    :parameters ()
    :precondition (token pl1127)
    :effect (and (not (allowed)) (not (token pl1127)) (token pl463) (increase (total-cost) 1)))
  (:action moveinthemodel-step-112
    :parameters ()
    :precondition (token pl1453)
    :effect (and (not (allowed)) (not (token pl1453)) (token pl1112) (increase (total-cost) 1)))
  (:action movesync-step-200-ev207
    :parameters ()
    :precondition (and (token pl1583) (tracepointer ev207))
    :effect (and (not (token pl1583)) (not (tracepointer ev207)) (allowed) (token pl1081) (tracepointer ev208)))
  (:action moveinthemodel-step-200
    :parameters ()
    :precondition (token pl1583)
    :effect (and (not (allowed)) (not (token pl1583)) (token pl1081) (increase (total-cost) 1)))
  (:action movesync-step-158-ev27
    :parameters ()
    :precondition (and (token pl650) (tracepointer ev27))
    :effect (and (not (token pl650)) (not (tracepointer ev27)) (allowed) (token pl1115) (tracepointer ev28)))
  (:action movesync-step-158-ev232
    :parameters ()
    :precondition (and (token pl650) (tracepointer ev232))
    :effect (and (not (token pl650)) (not (tracepointer ev232)) (allowed) (token pl1115) (tracepointer ev233)))
  (:action moveinthemodel-step-158
    :parameters ()
    :precondition (token pl650)
    :effect (and (not (allowed)) (not (token pl650)) (token pl1115) (increase (total-cost) 1)))
  (:action movesync-step-44-ev34
    :parameters ()
    :precondition (and (token pl558) (tracepointer ev34))
    :effect (and (not (token pl558)) (not (tracepointer ev34)) (allowed) (token pl624) (tracepointer ev35)))
  (:action moveinthemodel-step-44
    :parameters ()
    :precondition (token pl558)
    :effect (and (not (allowed)) (not (token pl558)) (token pl624) (increase (total-cost) 1)))
  (:action moveinthemodel-step-163
    :parameters ()
    :precondition (token pl677)
    :effect (and (not (allowed)) (not (token pl677)) (token pl304) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-54
    :parameters ()
    :precondition (token pl1292)
    :effect (and (not (allowed)) (not (token pl1292)) (token pl542) (token pl1254) (increase (total-cost) 0)))
  (:action moveinthemodel-step-150
    :parameters ()
    :precondition (token pl803)
    :effect (and (not (allowed)) (not (token pl803)) (token pl1294) (increase (total-cost) 1)))
  (:action movesync-step-136-ev168
    :parameters ()
    :precondition (and (token pl1167) (tracepointer ev168))
    :effect (and (not (token pl1167)) (not (tracepointer ev168)) (allowed) (token pl1296) (tracepointer ev169)))
  (:action moveinthemodel-step-136
    :parameters ()
    :precondition (token pl1167)
    :effect (and (not (allowed)) (not (token pl1167)) (token pl1296) (increase (total-cost) 1)))
  (:action movesync-step-117-ev156
    :parameters ()
    :precondition (and (token pl1082) (tracepointer ev156))
    :effect (and (not (token pl1082)) (not (tracepointer ev156)) (allowed) (token pl1239) (tracepointer ev157)))
  (:action moveinthemodel-step-117
    :parameters ()
    :precondition (token pl1082)
    :effect (and (not (allowed)) (not (token pl1082)) (token pl1239) (increase (total-cost) 1)))
  (:action moveinthemodel-step-157
    :parameters ()
    :precondition (token pl1115)
    :effect (and (not (allowed)) (not (token pl1115)) (token pl650) (increase (total-cost) 1)))
  (:action movesync-step-247-ev69
    :parameters ()
    :precondition (and (token pl1306) (tracepointer ev69))
    :effect (and (not (token pl1306)) (not (tracepointer ev69)) (allowed) (token pl705) (tracepointer ev70)))
  (:action movesync-step-247-ev265
    :parameters ()
    :precondition (and (token pl1306) (tracepointer ev265))
    :effect (and (not (token pl1306)) (not (tracepointer ev265)) (allowed) (token pl705) (tracepointer ev266)))
  (:action moveinthemodel-step-247
    :parameters ()
    :precondition (token pl1306)
    :effect (and (not (allowed)) (not (token pl1306)) (token pl705) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-55
    :parameters ()
    :precondition (token pl691)
    :effect (and (not (allowed)) (not (token pl691)) (token pl939) (increase (total-cost) 0)))
  (:action movesync-step-236-ev243
    :parameters ()
    :precondition (and (token pl357) (tracepointer ev243))
    :effect (and (not (token pl357)) (not (tracepointer ev243)) (allowed) (token pl1164) (tracepointer ev244)))
  (:action movesync-step-236-ev253
    :parameters ()
    :precondition (and (token pl357) (tracepointer ev253))
    :effect (and (not (token pl357)) (not (tracepointer ev253)) (allowed) (token pl1164) (tracepointer ev254)))
  (:action moveinthemodel-step-236
    :parameters ()
    :precondition (token pl357)
    :effect (and (not (allowed)) (not (token pl357)) (token pl1164) (increase (total-cost) 1)))
  (:action movesync-step-288-ev290
    :parameters ()
    :precondition (and (token pl1569) (tracepointer ev290))
    :effect (and (not (token pl1569)) (not (tracepointer ev290)) (allowed) (token pl632) (tracepointer ev291)))
  (:action moveinthemodel-step-288
    :parameters ()
    :precondition (token pl1569)
    :effect (and (not (allowed)) (not (token pl1569)) (token pl632) (increase (total-cost) 1)))
  (:action movesync-step-181-ev187
    :parameters ()
    :precondition (and (token pl257) (tracepointer ev187))
    :effect (and (not (token pl257)) (not (tracepointer ev187)) (allowed) (token pl1362) (tracepointer ev188)))
  (:action moveinthemodel-step-181
    :parameters ()
    :precondition (token pl257)
    :effect (and (not (allowed)) (not (token pl257)) (token pl1362) (increase (total-cost) 1)))
  (:action movesync-step-103-ev132
    :parameters ()
    :precondition (and (token pl1536) (tracepointer ev132))
    :effect (and (not (token pl1536)) (not (tracepointer ev132)) (allowed) (token pl371) (tracepointer ev133)))
  (:action moveinthemodel-step-103
    :parameters ()
    :precondition (token pl1536)
    :effect (and (not (allowed)) (not (token pl1536)) (token pl371) (increase (total-cost) 1)))
  (:action moveinthemodel-step-68
    :parameters ()
    :precondition (token pl1143)
    :effect (and (not (allowed)) (not (token pl1143)) (token pl954) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-56
    :parameters ()
    :precondition (token pl304)
    :effect (and (not (allowed)) (not (token pl304)) (token pl852) (increase (total-cost) 0)))
  (:action moveinthemodel-step-253
    :parameters ()
    :precondition (token pl704)
    :effect (and (not (allowed)) (not (token pl704)) (token pl1266) (increase (total-cost) 1)))
  (:action movesync-step-274-ev280
    :parameters ()
    :precondition (and (token pl366) (tracepointer ev280))
    :effect (and (not (token pl366)) (not (tracepointer ev280)) (allowed) (token pl157) (tracepointer ev281)))
  (:action moveinthemodel-step-274
    :parameters ()
    :precondition (token pl366)
    :effect (and (not (allowed)) (not (token pl366)) (token pl157) (increase (total-cost) 1)))
  (:action movesync-step-14-ev165
    :parameters ()
    :precondition (and (token pl1338) (tracepointer ev165))
    :effect (and (not (token pl1338)) (not (tracepointer ev165)) (allowed) (token pl1100) (tracepointer ev166)))
  (:action moveinthemodel-step-14
    :parameters ()
    :precondition (token pl1338)
    :effect (and (not (allowed)) (not (token pl1338)) (token pl1100) (increase (total-cost) 1)))
  (:action moveinthemodel-step-159
    :parameters ()
    :precondition (token pl1033)
    :effect (and (not (allowed)) (not (token pl1033)) (token pl634) (increase (total-cost) 1)))
  (:action moveinthemodel-step-16
    :parameters ()
    :precondition (token pl1256)
    :effect (and (not (allowed)) (not (token pl1256)) (token pl1431) (increase (total-cost) 1)))
  (:action movesync-step-184-ev190
    :parameters ()
    :precondition (and (token pl1429) (tracepointer ev190))
    :effect (and (not (token pl1429)) (not (tracepointer ev190)) (allowed) (token pl186) (tracepointer ev191)))
  (:action moveinthemodel-step-184
    :parameters ()
    :precondition (token pl1429)
    :effect (and (not (allowed)) (not (token pl1429)) (token pl186) (increase (total-cost) 1)))
  (:action movesync-step-260-ev203
    :parameters ()
    :precondition (and (token pl984) (tracepointer ev203))
    :effect (and (not (token pl984)) (not (tracepointer ev203)) (allowed) (token pl606) (tracepointer ev204)))
  (:action movesync-step-260-ev277
    :parameters ()
    :precondition (and (token pl984) (tracepointer ev277))
    :effect (and (not (token pl984)) (not (tracepointer ev277)) (allowed) (token pl606) (tracepointer ev278)))
  (:action moveinthemodel-step-260
    :parameters ()
    :precondition (token pl984)
    :effect (and (not (allowed)) (not (token pl984)) (token pl606) (increase (total-cost) 1)))
  (:action movesync-step-308-ev309
    :parameters ()
    :precondition (and (token pl1287) (tracepointer ev309))
    :effect (and (not (token pl1287)) (not (tracepointer ev309)) (allowed) (token pl1567) (tracepointer ev310)))
  (:action moveinthemodel-step-308
    :parameters ()
    :precondition (token pl1287)
    :effect (and (not (allowed)) (not (token pl1287)) (token pl1567) (increase (total-cost) 1)))
  (:action movesync-step-132-ev163
    :parameters ()
    :precondition (and (token pl527) (tracepointer ev163))
    :effect (and (not (token pl527)) (not (tracepointer ev163)) (allowed) (token pl362) (tracepointer ev164)))
  (:action moveinthemodel-step-132
    :parameters ()
    :precondition (token pl527)
    :effect (and (not (allowed)) (not (token pl527)) (token pl362) (increase (total-cost) 1)))
  (:action movesync-step-233-ev251
    :parameters ()
    :precondition (and (token pl1321) (tracepointer ev251))
    :effect (and (not (token pl1321)) (not (tracepointer ev251)) (allowed) (token pl1385) (tracepointer ev252)))
  (:action moveinthemodel-step-233
    :parameters ()
    :precondition (token pl1321)
    :effect (and (not (allowed)) (not (token pl1321)) (token pl1385) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-57
    :parameters ()
    :precondition (token pl1075)
    :effect (and (not (allowed)) (not (token pl1075)) (token pl1264) (increase (total-cost) 0)))
  (:action moveinthemodel-step-254
    :parameters ()
    :precondition (token pl1266)
    :effect (and (not (allowed)) (not (token pl1266)) (token pl272) (increase (total-cost) 1)))
  (:action moveinthemodel-step-178
    :parameters ()
    :precondition (token pl1513)
    :effect (and (not (allowed)) (not (token pl1513)) (token pl257) (increase (total-cost) 1)))
  (:action moveinthemodel-step-107
    :parameters ()
    :precondition (token pl697)
    :effect (and (not (allowed)) (not (token pl697)) (token pl1302) (increase (total-cost) 1)))
  (:action moveinthemodel-step-152
    :parameters ()
    :precondition (token pl876)
    :effect (and (not (allowed)) (not (token pl876)) (token pl434) (increase (total-cost) 1)))
  (:action movesync-step-154-ev177
    :parameters ()
    :precondition (and (token pl989) (tracepointer ev177))
    :effect (and (not (token pl989)) (not (tracepointer ev177)) (allowed) (token pl208) (tracepointer ev178)))
  (:action moveinthemodel-step-154
    :parameters ()
    :precondition (token pl989)
    :effect (and (not (allowed)) (not (token pl989)) (token pl208) (increase (total-cost) 1)))
  (:action moveinthemodel-step-13
    :parameters ()
    :precondition (token pl308)
    :effect (and (not (allowed)) (not (token pl308)) (token pl1338) (increase (total-cost) 1)))
  (:action movesync-step-37-ev25
    :parameters ()
    :precondition (and (token pl934) (tracepointer ev25))
    :effect (and (not (token pl934)) (not (tracepointer ev25)) (allowed) (token pl1011) (tracepointer ev26)))
  (:action moveinthemodel-step-37
    :parameters ()
    :precondition (token pl934)
    :effect (and (not (allowed)) (not (token pl934)) (token pl1011) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-58
    :parameters ()
    :precondition (token pl1357)
    :effect (and (not (allowed)) (not (token pl1357)) (token pl888) (token pl1536) (increase (total-cost) 0)))
  (:action movesync-step-61-ev50
    :parameters ()
    :precondition (and (token pl1130) (tracepointer ev50))
    :effect (and (not (token pl1130)) (not (tracepointer ev50)) (allowed) (token pl419) (tracepointer ev51)))
  (:action movesync-step-61-ev57
    :parameters ()
    :precondition (and (token pl1130) (tracepointer ev57))
    :effect (and (not (token pl1130)) (not (tracepointer ev57)) (allowed) (token pl419) (tracepointer ev58)))
  (:action movesync-step-61-ev73
    :parameters ()
    :precondition (and (token pl1130) (tracepointer ev73))
    :effect (and (not (token pl1130)) (not (tracepointer ev73)) (allowed) (token pl419) (tracepointer ev74)))
  (:action movesync-step-61-ev83
    :parameters ()
    :precondition (and (token pl1130) (tracepointer ev83))
    :effect (and (not (token pl1130)) (not (tracepointer ev83)) (allowed) (token pl419) (tracepointer ev84)))
  (:action movesync-step-61-ev91
    :parameters ()
    :precondition (and (token pl1130) (tracepointer ev91))
    :effect (and (not (token pl1130)) (not (tracepointer ev91)) (allowed) (token pl419) (tracepointer ev92)))
  (:action moveinthemodel-step-61
    :parameters ()
    :precondition (token pl1130)
    :effect (and (not (allowed)) (not (token pl1130)) (token pl419) (increase (total-cost) 1)))
  (:action movesync-step-305-ev305
    :parameters ()
    :precondition (and (token pl885) (tracepointer ev305))
    :effect (and (not (token pl885)) (not (tracepointer ev305)) (allowed) (token pl341) (tracepointer ev306)))
  (:action moveinthemodel-step-305
    :parameters ()
    :precondition (token pl885)
    :effect (and (not (allowed)) (not (token pl885)) (token pl341) (increase (total-cost) 1)))
  (:action moveinthemodel-step-141
    :parameters ()
    :precondition (token pl1316)
    :effect (and (not (allowed)) (not (token pl1316)) (token pl1395) (increase (total-cost) 1)))
  (:action moveinthemodel-step-206
    :parameters ()
    :precondition (token pl746)
    :effect (and (not (allowed)) (not (token pl746)) (token pl926) (increase (total-cost) 1)))
  (:action movesync-step-87-ev105
    :parameters ()
    :precondition (and (token pl451) (tracepointer ev105))
    :effect (and (not (token pl451)) (not (tracepointer ev105)) (allowed) (token pl1465) (tracepointer ev106)))
  (:action movesync-step-87-ev116
    :parameters ()
    :precondition (and (token pl451) (tracepointer ev116))
    :effect (and (not (token pl451)) (not (tracepointer ev116)) (allowed) (token pl1465) (tracepointer ev117)))
  (:action movesync-step-87-ev128
    :parameters ()
    :precondition (and (token pl451) (tracepointer ev128))
    :effect (and (not (token pl451)) (not (tracepointer ev128)) (allowed) (token pl1465) (tracepointer ev129)))
  (:action moveinthemodel-step-87
    :parameters ()
    :precondition (token pl451)
    :effect (and (not (allowed)) (not (token pl451)) (token pl1465) (increase (total-cost) 1)))
  (:action moveinthemodel-step-151
    :parameters ()
    :precondition (token pl434)
    :effect (and (not (allowed)) (not (token pl434)) (token pl876) (increase (total-cost) 1)))
  (:action movesync-step-85-ev103
    :parameters ()
    :precondition (and (token pl1017) (tracepointer ev103))
    :effect (and (not (token pl1017)) (not (tracepointer ev103)) (allowed) (token pl841) (tracepointer ev104)))
  (:action movesync-step-85-ev126
    :parameters ()
    :precondition (and (token pl1017) (tracepointer ev126))
    :effect (and (not (token pl1017)) (not (tracepointer ev126)) (allowed) (token pl841) (tracepointer ev127)))
  (:action moveinthemodel-step-85
    :parameters ()
    :precondition (token pl1017)
    :effect (and (not (allowed)) (not (token pl1017)) (token pl841) (increase (total-cost) 1)))
  (:action movesync-step-133-ev164
    :parameters ()
    :precondition (and (token pl362) (tracepointer ev164))
    :effect (and (not (token pl362)) (not (tracepointer ev164)) (allowed) (token pl1085) (tracepointer ev165)))
  (:action moveinthemodel-step-133
    :parameters ()
    :precondition (token pl362)
    :effect (and (not (allowed)) (not (token pl362)) (token pl1085) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-59
    :parameters ()
    :precondition (token pl215)
    :effect (and (not (allowed)) (not (token pl215)) (token pl771) (increase (total-cost) 0)))
  (:action movesync-step-50-ev38
    :parameters ()
    :precondition (and (token pl217) (tracepointer ev38))
    :effect (and (not (token pl217)) (not (tracepointer ev38)) (allowed) (token pl997) (tracepointer ev39)))
  (:action moveinthemodel-step-50
    :parameters ()
    :precondition (token pl217)
    :effect (and (not (allowed)) (not (token pl217)) (token pl997) (increase (total-cost) 1)))
  (:action movesync-step-21-ev12
    :parameters ()
    :precondition (and (token pl308) (tracepointer ev12))
    :effect (and (not (token pl308)) (not (tracepointer ev12)) (allowed) (token pl1431) (tracepointer ev13)))
  (:action moveinthemodel-step-21
    :parameters ()
    :precondition (token pl308)
    :effect (and (not (allowed)) (not (token pl308)) (token pl1431) (increase (total-cost) 1)))
  (:action moveinthemodel-step-123
    :parameters ()
    :precondition (token pl365)
    :effect (and (not (allowed)) (not (token pl365)) (token pl1533) (increase (total-cost) 1)))
  (:action moveinthemodel-step-31
    :parameters ()
    :precondition (token pl1483)
    :effect (and (not (allowed)) (not (token pl1483)) (token pl1411) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-60
    :parameters ()
    :precondition (token pl145)
    :effect (and (not (allowed)) (not (token pl145)) (token pl1513) (increase (total-cost) 0)))
  (:action movesync-step-8-ev10
    :parameters ()
    :precondition (and (token pl1172) (tracepointer ev10))
    :effect (and (not (token pl1172)) (not (tracepointer ev10)) (allowed) (token pl617) (tracepointer ev11)))
  (:action moveinthemodel-step-8
    :parameters ()
    :precondition (token pl1172)
    :effect (and (not (allowed)) (not (token pl1172)) (token pl617) (increase (total-cost) 1)))
  (:action moveinthemodel-step-140
    :parameters ()
    :precondition (token pl535)
    :effect (and (not (allowed)) (not (token pl535)) (token pl211) (increase (total-cost) 1)))
  (:action moveinthemodel-step-263
    :parameters ()
    :precondition (token pl141)
    :effect (and (not (allowed)) (not (token pl141)) (token pl704) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-61
    :parameters ()
    :precondition (token pl364)
    :effect (and (not (allowed)) (not (token pl364)) (token pl695) (token pl820) (token pl472) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-62
    :parameters ()
    :precondition (token pl365)
    :effect (and (not (allowed)) (not (token pl365)) (token pl1533) (increase (total-cost) 0)))
  (:action moveinthemodel-step-269
    :parameters ()
    :precondition (token pl1283)
    :effect (and (not (allowed)) (not (token pl1283)) (token pl157) (increase (total-cost) 1)))
  (:action moveinthemodel-step-167
    :parameters ()
    :precondition (token pl145)
    :effect (and (not (allowed)) (not (token pl145)) (token pl852) (increase (total-cost) 1)))
  (:action movesync-step-183-ev189
    :parameters ()
    :precondition (and (token pl578) (tracepointer ev189))
    :effect (and (not (token pl578)) (not (tracepointer ev189)) (allowed) (token pl1429) (tracepointer ev190)))
  (:action moveinthemodel-step-183
    :parameters ()
    :precondition (token pl578)
    :effect (and (not (allowed)) (not (token pl578)) (token pl1429) (increase (total-cost) 1)))
  (:action movesync-step-188-ev55
    :parameters ()
    :precondition (and (token pl1524) (tracepointer ev55))
    :effect (and (not (token pl1524)) (not (tracepointer ev55)) (allowed) (token pl1219) (tracepointer ev56)))
  (:action movesync-step-188-ev197
    :parameters ()
    :precondition (and (token pl1524) (tracepointer ev197))
    :effect (and (not (token pl1524)) (not (tracepointer ev197)) (allowed) (token pl1219) (tracepointer ev198)))
  (:action moveinthemodel-step-188
    :parameters ()
    :precondition (token pl1524)
    :effect (and (not (allowed)) (not (token pl1524)) (token pl1219) (increase (total-cost) 1)))
  (:action moveinthemodel-step-265
    :parameters ()
    :precondition (token pl392)
    :effect (and (not (allowed)) (not (token pl392)) (token pl961) (increase (total-cost) 1)))
  (:action movesync-step-283-ev287
    :parameters ()
    :precondition (and (token pl273) (tracepointer ev287))
    :effect (and (not (token pl273)) (not (tracepointer ev287)) (allowed) (token pl869) (tracepointer ev288)))
  (:action moveinthemodel-step-283
    :parameters ()
    :precondition (token pl273)
    :effect (and (not (allowed)) (not (token pl273)) (token pl869) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-63
    :parameters ()
    :precondition (and (token pl1039) (token pl117) (token pl1181))
    :effect (and (not (allowed)) (not (token pl1039)) (not (token pl117)) (not (token pl1181)) (token pl306) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-64
    :parameters ()
    :precondition (token pl1022)
    :effect (and (not (allowed)) (not (token pl1022)) (token pl1436) (token pl596) (token pl515) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-65
    :parameters ()
    :precondition (and (token pl1288) (token pl125) (token pl869))
    :effect (and (not (allowed)) (not (token pl1288)) (not (token pl125)) (not (token pl869)) (token pl1481) (increase (total-cost) 0)))
  (:action movesync-step-144-ev170
    :parameters ()
    :precondition (and (token pl1254) (tracepointer ev170))
    :effect (and (not (token pl1254)) (not (tracepointer ev170)) (allowed) (token pl549) (tracepointer ev171)))
  (:action movesync-step-144-ev175
    :parameters ()
    :precondition (and (token pl1254) (tracepointer ev175))
    :effect (and (not (token pl1254)) (not (tracepointer ev175)) (allowed) (token pl549) (tracepointer ev176)))
  (:action moveinthemodel-step-144
    :parameters ()
    :precondition (token pl1254)
    :effect (and (not (allowed)) (not (token pl1254)) (token pl549) (increase (total-cost) 1)))
  (:action moveinthemodel-step-88
    :parameters ()
    :precondition (token pl967)
    :effect (and (not (allowed)) (not (token pl967)) (token pl269) (increase (total-cost) 1)))
  (:action movesync-step-257-ev272
    :parameters ()
    :precondition (and (token pl532) (tracepointer ev272))
    :effect (and (not (token pl532)) (not (tracepointer ev272)) (allowed) (token pl573) (tracepointer ev273)))
  (:action movesync-step-257-ev276
    :parameters ()
    :precondition (and (token pl532) (tracepointer ev276))
    :effect (and (not (token pl532)) (not (tracepointer ev276)) (allowed) (token pl573) (tracepointer ev277)))
  (:action moveinthemodel-step-257
    :parameters ()
    :precondition (token pl532)
    :effect (and (not (allowed)) (not (token pl532)) (token pl573) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-66
    :parameters ()
    :precondition (token pl314)
    :effect (and (not (allowed)) (not (token pl314)) (token pl558) (token pl879) (increase (total-cost) 0)))
  (:action movesync-step-66-ev92
    :parameters ()
    :precondition (and (token pl668) (tracepointer ev92))
    :effect (and (not (token pl668)) (not (tracepointer ev92)) (allowed) (token pl1531) (tracepointer ev93)))
  (:action moveinthemodel-step-66
    :parameters ()
    :precondition (token pl668)
    :effect (and (not (allowed)) (not (token pl668)) (token pl1531) (increase (total-cost) 1)))
  (:action movesync-step-105-ev140
    :parameters ()
    :precondition (and (token pl777) (tracepointer ev140))
    :effect (and (not (token pl777)) (not (tracepointer ev140)) (allowed) (token pl697) (tracepointer ev141)))
  (:action movesync-step-105-ev145
    :parameters ()
    :precondition (and (token pl777) (tracepointer ev145))
    :effect (and (not (token pl777)) (not (tracepointer ev145)) (allowed) (token pl697) (tracepointer ev146)))
  (:action movesync-step-105-ev150
    :parameters ()
    :precondition (and (token pl777) (tracepointer ev150))
    :effect (and (not (token pl777)) (not (tracepointer ev150)) (allowed) (token pl697) (tracepointer ev151)))
  (:action moveinthemodel-step-105
    :parameters ()
    :precondition (token pl777)
    :effect (and (not (allowed)) (not (token pl777)) (token pl697) (increase (total-cost) 1)))
  (:action movesync-step-227-ev231
    :parameters ()
    :precondition (and (token pl1436) (tracepointer ev231))
    :effect (and (not (token pl1436)) (not (tracepointer ev231)) (allowed) (token pl662) (tracepointer ev232)))
  (:action moveinthemodel-step-227
    :parameters ()
    :precondition (token pl1436)
    :effect (and (not (allowed)) (not (token pl1436)) (token pl662) (increase (total-cost) 1)))
  (:action movesync-step-224-ev48
    :parameters ()
    :precondition (and (token pl993) (tracepointer ev48))
    :effect (and (not (token pl993)) (not (tracepointer ev48)) (allowed) (token pl986) (tracepointer ev49)))
  (:action moveinthemodel-step-224
    :parameters ()
    :precondition (token pl993)
    :effect (and (not (allowed)) (not (token pl993)) (token pl986) (increase (total-cost) 1)))
  (:action movesync-step-239-ev238
    :parameters ()
    :precondition (and (token pl1527) (tracepointer ev238))
    :effect (and (not (token pl1527)) (not (tracepointer ev238)) (allowed) (token pl1048) (tracepointer ev239)))
  (:action movesync-step-239-ev247
    :parameters ()
    :precondition (and (token pl1527) (tracepointer ev247))
    :effect (and (not (token pl1527)) (not (tracepointer ev247)) (allowed) (token pl1048) (tracepointer ev248)))
  (:action movesync-step-239-ev256
    :parameters ()
    :precondition (and (token pl1527) (tracepointer ev256))
    :effect (and (not (token pl1527)) (not (tracepointer ev256)) (allowed) (token pl1048) (tracepointer ev257)))
  (:action movesync-step-239-ev264
    :parameters ()
    :precondition (and (token pl1527) (tracepointer ev264))
    :effect (and (not (token pl1527)) (not (tracepointer ev264)) (allowed) (token pl1048) (tracepointer ev265)))
  (:action moveinthemodel-step-239
    :parameters ()
    :precondition (token pl1527)
    :effect (and (not (allowed)) (not (token pl1527)) (token pl1048) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-67
    :parameters ()
    :precondition (token pl967)
    :effect (and (not (allowed)) (not (token pl967)) (token pl1176) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-68
    :parameters ()
    :precondition (token pl533)
    :effect (and (not (allowed)) (not (token pl533)) (token pl535) (token pl1316) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-69
    :parameters ()
    :precondition (token pl533)
    :effect (and (not (allowed)) (not (token pl533)) (token pl229) (token pl723) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-70
    :parameters ()
    :precondition (token pl292)
    :effect (and (not (allowed)) (not (token pl292)) (token pl1465) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-71
    :parameters ()
    :precondition (token pl1513)
    :effect (and (not (allowed)) (not (token pl1513)) (token pl257) (increase (total-cost) 0)))
  (:action movesync-step-101-ev131
    :parameters ()
    :precondition (and (token pl107) (tracepointer ev131))
    :effect (and (not (token pl107)) (not (tracepointer ev131)) (allowed) (token pl1357) (tracepointer ev132)))
  (:action moveinthemodel-step-101
    :parameters ()
    :precondition (token pl107)
    :effect (and (not (allowed)) (not (token pl107)) (token pl1357) (increase (total-cost) 1)))
  (:action movesync-step-83-ev101
    :parameters ()
    :precondition (and (token pl306) (tracepointer ev101))
    :effect (and (not (token pl306)) (not (tracepointer ev101)) (allowed) (token pl517) (tracepointer ev102)))
  (:action movesync-step-83-ev112
    :parameters ()
    :precondition (and (token pl306) (tracepointer ev112))
    :effect (and (not (token pl306)) (not (tracepointer ev112)) (allowed) (token pl517) (tracepointer ev113)))
  (:action movesync-step-83-ev124
    :parameters ()
    :precondition (and (token pl306) (tracepointer ev124))
    :effect (and (not (token pl306)) (not (tracepointer ev124)) (allowed) (token pl517) (tracepointer ev125)))
  (:action moveinthemodel-step-83
    :parameters ()
    :precondition (token pl306)
    :effect (and (not (allowed)) (not (token pl306)) (token pl517) (increase (total-cost) 1)))
  (:action moveinthemodel-step-6
    :parameters ()
    :precondition (token pl1508)
    :effect (and (not (allowed)) (not (token pl1508)) (token pl550) (increase (total-cost) 1)))
  (:action moveinthemodel-step-166
    :parameters ()
    :precondition (token pl530)
    :effect (and (not (allowed)) (not (token pl530)) (token pl145) (increase (total-cost) 1)))
  (:action moveinthemodel-step-244
    :parameters ()
    :precondition (token pl1556)
    :effect (and (not (allowed)) (not (token pl1556)) (token pl464) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-72
    :parameters ()
    :precondition (token pl1481)
    :effect (and (not (allowed)) (not (token pl1481)) (token pl1572) (increase (total-cost) 0)))
  (:action movesync-step-221-ev224
    :parameters ()
    :precondition (and (token pl254) (tracepointer ev224))
    :effect (and (not (token pl254)) (not (tracepointer ev224)) (allowed) (token pl1157) (tracepointer ev225)))
  (:action moveinthemodel-step-221
    :parameters ()
    :precondition (token pl254)
    :effect (and (not (allowed)) (not (token pl254)) (token pl1157) (increase (total-cost) 1)))
  (:action movesync-step-301-ev303
    :parameters ()
    :precondition (and (token pl593) (tracepointer ev303))
    :effect (and (not (token pl593)) (not (tracepointer ev303)) (allowed) (token pl970) (tracepointer ev304)))
  (:action moveinthemodel-step-301
    :parameters ()
    :precondition (token pl593)
    :effect (and (not (allowed)) (not (token pl593)) (token pl970) (increase (total-cost) 1)))
  (:action movesync-step-174-ev185
    :parameters ()
    :precondition (and (token pl1486) (tracepointer ev185))
    :effect (and (not (token pl1486)) (not (tracepointer ev185)) (allowed) (token pl462) (tracepointer ev186)))
  (:action moveinthemodel-step-174
    :parameters ()
    :precondition (token pl1486)
    :effect (and (not (allowed)) (not (token pl1486)) (token pl462) (increase (total-cost) 1)))
  (:action movesync-step-170-ev183
    :parameters ()
    :precondition (and (token pl1396) (tracepointer ev183))
    :effect (and (not (token pl1396)) (not (tracepointer ev183)) (allowed) (token pl588) (tracepointer ev184)))
  (:action moveinthemodel-step-170
    :parameters ()
    :precondition (token pl1396)
    :effect (and (not (allowed)) (not (token pl1396)) (token pl588) (increase (total-cost) 1)))
  (:action moveinthemodel-step-40
    :parameters ()
    :precondition (token pl1185)
    :effect (and (not (allowed)) (not (token pl1185)) (token pl372) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-73
    :parameters ()
    :precondition (token pl458)
    :effect (and (not (allowed)) (not (token pl458)) (token pl527) (increase (total-cost) 0)))
  (:action movesync-step-114-ev153
    :parameters ()
    :precondition (and (token pl1413) (tracepointer ev153))
    :effect (and (not (token pl1413)) (not (tracepointer ev153)) (allowed) (token pl1582) (tracepointer ev154)))
  (:action moveinthemodel-step-114
    :parameters ()
    :precondition (token pl1413)
    :effect (and (not (allowed)) (not (token pl1413)) (token pl1582) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-74
    :parameters ()
    :precondition (token pl1453)
    :effect (and (not (allowed)) (not (token pl1453)) (token pl1413) (token pl225) (increase (total-cost) 0)))
  (:action movesync-step-212-ev214
    :parameters ()
    :precondition (and (token pl154) (tracepointer ev214))
    :effect (and (not (token pl154)) (not (tracepointer ev214)) (allowed) (token pl212) (tracepointer ev215)))
  (:action moveinthemodel-step-212
    :parameters ()
    :precondition (token pl154)
    :effect (and (not (allowed)) (not (token pl154)) (token pl212) (increase (total-cost) 1)))
  (:action movesync-step-27-ev19
    :parameters ()
    :precondition (and (token pl427) (tracepointer ev19))
    :effect (and (not (token pl427)) (not (tracepointer ev19)) (allowed) (token pl390) (tracepointer ev20)))
  (:action moveinthemodel-step-27
    :parameters ()
    :precondition (token pl427)
    :effect (and (not (allowed)) (not (token pl427)) (token pl390) (increase (total-cost) 1)))
  (:action movesync-step-99-ev129
    :parameters ()
    :precondition (and (token pl269) (tracepointer ev129))
    :effect (and (not (token pl269)) (not (tracepointer ev129)) (allowed) (token pl721) (tracepointer ev130)))
  (:action moveinthemodel-step-99
    :parameters ()
    :precondition (token pl269)
    :effect (and (not (allowed)) (not (token pl269)) (token pl721) (increase (total-cost) 1)))
  (:action moveinthemodel-step-316
    :parameters ()
    :precondition (token pl474)
    :effect (and (not (allowed)) (not (token pl474)) (token pl1073) (increase (total-cost) 1)))
  (:action movesync-step-293-ev295
    :parameters ()
    :precondition (and (token pl411) (tracepointer ev295))
    :effect (and (not (token pl411)) (not (tracepointer ev295)) (allowed) (token pl1273) (tracepointer ev296)))
  (:action moveinthemodel-step-293
    :parameters ()
    :precondition (token pl411)
    :effect (and (not (allowed)) (not (token pl411)) (token pl1273) (increase (total-cost) 1)))
  (:action moveinthemodel-step-71
    :parameters ()
    :precondition (token pl901)
    :effect (and (not (allowed)) (not (token pl901)) (token pl1108) (increase (total-cost) 1)))
  (:action movesync-step-248-ev266
    :parameters ()
    :precondition (and (token pl705) (tracepointer ev266))
    :effect (and (not (token pl705)) (not (tracepointer ev266)) (allowed) (token pl640) (tracepointer ev267)))
  (:action moveinthemodel-step-248
    :parameters ()
    :precondition (token pl705)
    :effect (and (not (allowed)) (not (token pl705)) (token pl640) (increase (total-cost) 1)))
  (:action moveinthemodel-step-285
    :parameters ()
    :precondition (token pl1529)
    :effect (and (not (allowed)) (not (token pl1529)) (token pl342) (increase (total-cost) 1)))
  (:action moveinthemodel-step-284
    :parameters ()
    :precondition (token pl1481)
    :effect (and (not (allowed)) (not (token pl1481)) (token pl1529) (increase (total-cost) 1)))
  (:action movesync-step-264-ev5
    :parameters ()
    :precondition (and (token pl1043) (tracepointer ev5))
    :effect (and (not (token pl1043)) (not (tracepointer ev5)) (allowed) (token pl392) (tracepointer ev6)))
  (:action moveinthemodel-step-264
    :parameters ()
    :precondition (token pl1043)
    :effect (and (not (allowed)) (not (token pl1043)) (token pl392) (increase (total-cost) 1)))
  (:action movesync-step-156-ev179
    :parameters ()
    :precondition (and (token pl1098) (tracepointer ev179))
    :effect (and (not (token pl1098)) (not (tracepointer ev179)) (allowed) (token pl782) (tracepointer ev180)))
  (:action moveinthemodel-step-156
    :parameters ()
    :precondition (token pl1098)
    :effect (and (not (allowed)) (not (token pl1098)) (token pl782) (increase (total-cost) 1)))
  (:action movesync-step-164-ev181
    :parameters ()
    :precondition (and (token pl677) (tracepointer ev181))
    :effect (and (not (token pl677)) (not (tracepointer ev181)) (allowed) (token pl304) (tracepointer ev182)))
  (:action moveinthemodel-step-164
    :parameters ()
    :precondition (token pl677)
    :effect (and (not (allowed)) (not (token pl677)) (token pl304) (increase (total-cost) 1)))
  (:action movesync-step-210-ev216
    :parameters ()
    :precondition (and (token pl1119) (tracepointer ev216))
    :effect (and (not (token pl1119)) (not (tracepointer ev216)) (allowed) (token pl492) (tracepointer ev217)))
  (:action moveinthemodel-step-210
    :parameters ()
    :precondition (token pl1119)
    :effect (and (not (allowed)) (not (token pl1119)) (token pl492) (increase (total-cost) 1)))
  (:action movesync-step-81-ev100
    :parameters ()
    :precondition (and (token pl200) (tracepointer ev100))
    :effect (and (not (token pl200)) (not (tracepointer ev100)) (allowed) (token pl117) (tracepointer ev101)))
  (:action movesync-step-81-ev111
    :parameters ()
    :precondition (and (token pl200) (tracepointer ev111))
    :effect (and (not (token pl200)) (not (tracepointer ev111)) (allowed) (token pl117) (tracepointer ev112)))
  (:action movesync-step-81-ev121
    :parameters ()
    :precondition (and (token pl200) (tracepointer ev121))
    :effect (and (not (token pl200)) (not (tracepointer ev121)) (allowed) (token pl117) (tracepointer ev122)))
  (:action moveinthemodel-step-81
    :parameters ()
    :precondition (token pl200)
    :effect (and (not (allowed)) (not (token pl200)) (token pl117) (increase (total-cost) 1)))
  (:action moveinthemodel-step-131
    :parameters ()
    :precondition (token pl1543)
    :effect (and (not (allowed)) (not (token pl1543)) (token pl150) (increase (total-cost) 1)))
  (:action moveinthemodel-step-179
    :parameters ()
    :precondition (token pl1513)
    :effect (and (not (allowed)) (not (token pl1513)) (token pl257) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-75
    :parameters ()
    :precondition (token pl1280)
    :effect (and (not (allowed)) (not (token pl1280)) (token pl141) (increase (total-cost) 0)))
  (:action movesync-step-22-ev13
    :parameters ()
    :precondition (and (token pl1431) (tracepointer ev13))
    :effect (and (not (token pl1431)) (not (tracepointer ev13)) (allowed) (token pl1182) (tracepointer ev14)))
  (:action moveinthemodel-step-22
    :parameters ()
    :precondition (token pl1431)
    :effect (and (not (allowed)) (not (token pl1431)) (token pl1182) (increase (total-cost) 1)))
  (:action movesync-step-23-ev14
    :parameters ()
    :precondition (and (token pl1182) (tracepointer ev14))
    :effect (and (not (token pl1182)) (not (tracepointer ev14)) (allowed) (token pl1461) (tracepointer ev15)))
  (:action moveinthemodel-step-23
    :parameters ()
    :precondition (token pl1182)
    :effect (and (not (allowed)) (not (token pl1182)) (token pl1461) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-76
    :parameters ()
    :precondition (token pl704)
    :effect (and (not (allowed)) (not (token pl704)) (token pl532) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-77
    :parameters ()
    :precondition (token pl1464)
    :effect (and (not (allowed)) (not (token pl1464)) (token pl1108) (increase (total-cost) 0)))
  (:action moveinthemodel-step-19
    :parameters ()
    :precondition (token pl214)
    :effect (and (not (allowed)) (not (token pl214)) (token pl1146) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-78
    :parameters ()
    :precondition (token pl1302)
    :effect (and (not (allowed)) (not (token pl1302)) (token pl1453) (increase (total-cost) 0)))
  (:action moveinthemodel-step-90
    :parameters ()
    :precondition (token pl967)
    :effect (and (not (allowed)) (not (token pl967)) (token pl269) (increase (total-cost) 1)))
  (:action movesync-step-69-ev3
    :parameters ()
    :precondition (and (token pl954) (tracepointer ev3))
    :effect (and (not (token pl954)) (not (tracepointer ev3)) (allowed) (token pl1360) (tracepointer ev4)))
  (:action movesync-step-69-ev222
    :parameters ()
    :precondition (and (token pl954) (tracepointer ev222))
    :effect (and (not (token pl954)) (not (tracepointer ev222)) (allowed) (token pl1360) (tracepointer ev223)))
  (:action moveinthemodel-step-69
    :parameters ()
    :precondition (token pl954)
    :effect (and (not (allowed)) (not (token pl954)) (token pl1360) (increase (total-cost) 1)))
  (:action movesync-step-42-ev30
    :parameters ()
    :precondition (and (token pl707) (tracepointer ev30))
    :effect (and (not (token pl707)) (not (tracepointer ev30)) (allowed) (token pl476) (tracepointer ev31)))
  (:action moveinthemodel-step-42
    :parameters ()
    :precondition (token pl707)
    :effect (and (not (allowed)) (not (token pl707)) (token pl476) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-79
    :parameters ()
    :precondition (token pl389)
    :effect (and (not (allowed)) (not (token pl389)) (token pl293) (increase (total-cost) 0)))
  (:action movesync-step-0-ev1
    :parameters ()
    :precondition (and (token pl483) (tracepointer ev1))
    :effect (and (not (token pl483)) (not (tracepointer ev1)) (allowed) (token pl1103) (tracepointer ev2)))
  (:action moveinthemodel-step-0
    :parameters ()
    :precondition (token pl483)
    :effect (and (not (allowed)) (not (token pl483)) (token pl1103) (increase (total-cost) 1)))
  (:action movesync-step-208-ev155
    :parameters ()
    :precondition (and (token pl1188) (tracepointer ev155))
    :effect (and (not (token pl1188)) (not (tracepointer ev155)) (allowed) (token pl1460) (tracepointer ev156)))
  (:action movesync-step-208-ev166
    :parameters ()
    :precondition (and (token pl1188) (tracepointer ev166))
    :effect (and (not (token pl1188)) (not (tracepointer ev166)) (allowed) (token pl1460) (tracepointer ev167)))
  (:action movesync-step-208-ev213
    :parameters ()
    :precondition (and (token pl1188) (tracepointer ev213))
    :effect (and (not (token pl1188)) (not (tracepointer ev213)) (allowed) (token pl1460) (tracepointer ev214)))
  (:action moveinthemodel-step-208
    :parameters ()
    :precondition (token pl1188)
    :effect (and (not (allowed)) (not (token pl1188)) (token pl1460) (increase (total-cost) 1)))
  (:action moveinthemodel-step-129
    :parameters ()
    :precondition (token pl150)
    :effect (and (not (allowed)) (not (token pl150)) (token pl458) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-80
    :parameters ()
    :precondition (token pl550)
    :effect (and (not (allowed)) (not (token pl550)) (token pl1060) (token pl1172) (token pl126) (increase (total-cost) 0)))
  (:action moveinthemodel-step-323
    :parameters ()
    :precondition (token pl691)
    :effect (and (not (allowed)) (not (token pl691)) (token pl806) (increase (total-cost) 1)))
  (:action movesync-step-232-ev250
    :parameters ()
    :precondition (and (token pl1545) (tracepointer ev250))
    :effect (and (not (token pl1545)) (not (tracepointer ev250)) (allowed) (token pl1321) (tracepointer ev251)))
  (:action moveinthemodel-step-232
    :parameters ()
    :precondition (token pl1545)
    :effect (and (not (allowed)) (not (token pl1545)) (token pl1321) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-81
    :parameters ()
    :precondition (token pl1072)
    :effect (and (not (allowed)) (not (token pl1072)) (token pl1411) (increase (total-cost) 0)))
  (:action movesync-step-86-ev104
    :parameters ()
    :precondition (and (token pl841) (tracepointer ev104))
    :effect (and (not (token pl841)) (not (tracepointer ev104)) (allowed) (token pl451) (tracepointer ev105)))
  (:action movesync-step-86-ev115
    :parameters ()
    :precondition (and (token pl841) (tracepointer ev115))
    :effect (and (not (token pl841)) (not (tracepointer ev115)) (allowed) (token pl451) (tracepointer ev116)))
  (:action movesync-step-86-ev127
    :parameters ()
    :precondition (and (token pl841) (tracepointer ev127))
    :effect (and (not (token pl841)) (not (tracepointer ev127)) (allowed) (token pl451) (tracepointer ev128)))
  (:action moveinthemodel-step-86
    :parameters ()
    :precondition (token pl841)
    :effect (and (not (allowed)) (not (token pl841)) (token pl451) (increase (total-cost) 1)))
  (:action moveinthemodel-step-255
    :parameters ()
    :precondition (token pl272)
    :effect (and (not (allowed)) (not (token pl272)) (token pl1330) (increase (total-cost) 1)))
  (:action movesync-step-55-ev42
    :parameters ()
    :precondition (and (token pl1510) (tracepointer ev42))
    :effect (and (not (token pl1510)) (not (tracepointer ev42)) (allowed) (token pl1113) (tracepointer ev43)))
  (:action movesync-step-55-ev52
    :parameters ()
    :precondition (and (token pl1510) (tracepointer ev52))
    :effect (and (not (token pl1510)) (not (tracepointer ev52)) (allowed) (token pl1113) (tracepointer ev53)))
  (:action movesync-step-55-ev63
    :parameters ()
    :precondition (and (token pl1510) (tracepointer ev63))
    :effect (and (not (token pl1510)) (not (tracepointer ev63)) (allowed) (token pl1113) (tracepointer ev64)))
  (:action movesync-step-55-ev75
    :parameters ()
    :precondition (and (token pl1510) (tracepointer ev75))
    :effect (and (not (token pl1510)) (not (tracepointer ev75)) (allowed) (token pl1113) (tracepointer ev76)))
  (:action movesync-step-55-ev291
    :parameters ()
    :precondition (and (token pl1510) (tracepointer ev291))
    :effect (and (not (token pl1510)) (not (tracepointer ev291)) (allowed) (token pl1113) (tracepointer ev292)))
  (:action moveinthemodel-step-55
    :parameters ()
    :precondition (token pl1510)
    :effect (and (not (allowed)) (not (token pl1510)) (token pl1113) (increase (total-cost) 1)))
  (:action movesync-step-39-ev28
    :parameters ()
    :precondition (and (token pl1185) (tracepointer ev28))
    :effect (and (not (token pl1185)) (not (tracepointer ev28)) (allowed) (token pl372) (tracepointer ev29)))
  (:action moveinthemodel-step-39
    :parameters ()
    :precondition (token pl1185)
    :effect (and (not (allowed)) (not (token pl1185)) (token pl372) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-82
    :parameters ()
    :precondition (and (token pl756) (token pl565) (token pl1270) (token pl176))
    :effect (and (not (allowed)) (not (token pl756)) (not (token pl565)) (not (token pl1270)) (not (token pl176)) (token pl1250) (increase (total-cost) 0)))
  (:action moveinthemodel-step-242
    :parameters ()
    :precondition (token pl1556)
    :effect (and (not (allowed)) (not (token pl1556)) (token pl1306) (increase (total-cost) 1)))
  (:action movesync-step-62-ev46
    :parameters ()
    :precondition (and (token pl446) (tracepointer ev46))
    :effect (and (not (token pl446)) (not (tracepointer ev46)) (allowed) (token pl1489) (tracepointer ev47)))
  (:action movesync-step-62-ev59
    :parameters ()
    :precondition (and (token pl446) (tracepointer ev59))
    :effect (and (not (token pl446)) (not (tracepointer ev59)) (allowed) (token pl1489) (tracepointer ev60)))
  (:action movesync-step-62-ev67
    :parameters ()
    :precondition (and (token pl446) (tracepointer ev67))
    :effect (and (not (token pl446)) (not (tracepointer ev67)) (allowed) (token pl1489) (tracepointer ev68)))
  (:action movesync-step-62-ev81
    :parameters ()
    :precondition (and (token pl446) (tracepointer ev81))
    :effect (and (not (token pl446)) (not (tracepointer ev81)) (allowed) (token pl1489) (tracepointer ev82)))
  (:action movesync-step-62-ev89
    :parameters ()
    :precondition (and (token pl446) (tracepointer ev89))
    :effect (and (not (token pl446)) (not (tracepointer ev89)) (allowed) (token pl1489) (tracepointer ev90)))
  (:action moveinthemodel-step-62
    :parameters ()
    :precondition (token pl446)
    :effect (and (not (allowed)) (not (token pl446)) (token pl1489) (increase (total-cost) 1)))
  (:action movesync-step-119-ev158
    :parameters ()
    :precondition (and (token pl1178) (tracepointer ev158))
    :effect (and (not (token pl1178)) (not (tracepointer ev158)) (allowed) (token pl1542) (tracepointer ev159)))
  (:action moveinthemodel-step-119
    :parameters ()
    :precondition (token pl1178)
    :effect (and (not (allowed)) (not (token pl1178)) (token pl1542) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-83
    :parameters ()
    :precondition (token pl1264)
    :effect (and (not (allowed)) (not (token pl1264)) (token pl456) (token pl1549) (token pl446) (increase (total-cost) 0)))
  (:action movesync-step-211-ev218
    :parameters ()
    :precondition (and (token pl492) (tracepointer ev218))
    :effect (and (not (token pl492)) (not (tracepointer ev218)) (allowed) (token pl1589) (tracepointer ev219)))
  (:action moveinthemodel-step-211
    :parameters ()
    :precondition (token pl492)
    :effect (and (not (allowed)) (not (token pl492)) (token pl1589) (increase (total-cost) 1)))
  (:action movesync-step-139-ev269
    :parameters ()
    :precondition (and (token pl723) (tracepointer ev269))
    :effect (and (not (token pl723)) (not (tracepointer ev269)) (allowed) (token pl696) (tracepointer ev270)))
  (:action moveinthemodel-step-139
    :parameters ()
    :precondition (token pl723)
    :effect (and (not (allowed)) (not (token pl723)) (token pl696) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-84
    :parameters ()
    :precondition (token pl1176)
    :effect (and (not (allowed)) (not (token pl1176)) (token pl973) (increase (total-cost) 0)))
  (:action movesync-step-195-ev201
    :parameters ()
    :precondition (and (token pl1426) (tracepointer ev201))
    :effect (and (not (token pl1426)) (not (tracepointer ev201)) (allowed) (token pl621) (tracepointer ev202)))
  (:action moveinthemodel-step-195
    :parameters ()
    :precondition (token pl1426)
    :effect (and (not (allowed)) (not (token pl1426)) (token pl621) (increase (total-cost) 1)))
  (:action movesync-step-3-ev4
    :parameters ()
    :precondition (and (token pl896) (tracepointer ev4))
    :effect (and (not (token pl896)) (not (tracepointer ev4)) (allowed) (token pl1324) (tracepointer ev5)))
  (:action moveinthemodel-step-3
    :parameters ()
    :precondition (token pl896)
    :effect (and (not (allowed)) (not (token pl896)) (token pl1324) (increase (total-cost) 1)))
  (:action movesync-step-153-ev172
    :parameters ()
    :precondition (and (token pl1250) (tracepointer ev172))
    :effect (and (not (token pl1250)) (not (tracepointer ev172)) (allowed) (token pl1292) (tracepointer ev173)))
  (:action movesync-step-153-ev174
    :parameters ()
    :precondition (and (token pl1250) (tracepointer ev174))
    :effect (and (not (token pl1250)) (not (tracepointer ev174)) (allowed) (token pl1292) (tracepointer ev175)))
  (:action moveinthemodel-step-153
    :parameters ()
    :precondition (token pl1250)
    :effect (and (not (allowed)) (not (token pl1250)) (token pl1292) (increase (total-cost) 1)))
  (:action moveinthemodel-step-279
    :parameters ()
    :precondition (token pl523)
    :effect (and (not (allowed)) (not (token pl523)) (token pl125) (increase (total-cost) 1)))
  (:action movesync-step-229-ev228
    :parameters ()
    :precondition (and (token pl515) (tracepointer ev228))
    :effect (and (not (token pl515)) (not (tracepointer ev228)) (allowed) (token pl850) (tracepointer ev229)))
  (:action moveinthemodel-step-229
    :parameters ()
    :precondition (token pl515)
    :effect (and (not (allowed)) (not (token pl515)) (token pl850) (increase (total-cost) 1)))
  (:action moveinthemodel-step-245
    :parameters ()
    :precondition (token pl464)
    :effect (and (not (allowed)) (not (token pl464)) (token pl1306) (increase (total-cost) 1)))
  (:action movesync-step-275-ev281
    :parameters ()
    :precondition (and (token pl157) (tracepointer ev281))
    :effect (and (not (token pl157)) (not (tracepointer ev281)) (allowed) (token pl405) (tracepointer ev282)))
  (:action moveinthemodel-step-275
    :parameters ()
    :precondition (token pl157)
    :effect (and (not (allowed)) (not (token pl157)) (token pl405) (increase (total-cost) 1)))
  (:action movesync-step-25-ev16
    :parameters ()
    :precondition (and (token pl974) (tracepointer ev16))
    :effect (and (not (token pl974)) (not (tracepointer ev16)) (allowed) (token pl1192) (tracepointer ev17)))
  (:action moveinthemodel-step-25
    :parameters ()
    :precondition (token pl974)
    :effect (and (not (allowed)) (not (token pl974)) (token pl1192) (increase (total-cost) 1)))
  (:action movesync-step-72-ev93
    :parameters ()
    :precondition (and (token pl1561) (tracepointer ev93))
    :effect (and (not (token pl1561)) (not (tracepointer ev93)) (allowed) (token pl1108) (tracepointer ev94)))
  (:action moveinthemodel-step-72
    :parameters ()
    :precondition (token pl1561)
    :effect (and (not (allowed)) (not (token pl1561)) (token pl1108) (increase (total-cost) 1)))
  (:action movesync-step-64-ev85
    :parameters ()
    :precondition (and (token pl976) (tracepointer ev85))
    :effect (and (not (token pl976)) (not (tracepointer ev85)) (allowed) (token pl1264) (tracepointer ev86)))
  (:action moveinthemodel-step-64
    :parameters ()
    :precondition (token pl976)
    :effect (and (not (allowed)) (not (token pl976)) (token pl1264) (increase (total-cost) 1)))
  (:action moveinthemodel-step-209
    :parameters ()
    :precondition (token pl947)
    :effect (and (not (allowed)) (not (token pl947)) (token pl868) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-85
    :parameters ()
    :precondition (token pl121)
    :effect (and (not (allowed)) (not (token pl121)) (token pl307) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-86
    :parameters ()
    :precondition (token pl181)
    :effect (and (not (allowed)) (not (token pl181)) (token pl1329) (token pl803) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-87
    :parameters ()
    :precondition (token pl408)
    :effect (and (not (allowed)) (not (token pl408)) (token pl621) (increase (total-cost) 0)))
  (:action movesync-step-155-ev178
    :parameters ()
    :precondition (and (token pl208) (tracepointer ev178))
    :effect (and (not (token pl208)) (not (tracepointer ev178)) (allowed) (token pl1098) (tracepointer ev179)))
  (:action moveinthemodel-step-155
    :parameters ()
    :precondition (token pl208)
    :effect (and (not (allowed)) (not (token pl208)) (token pl1098) (increase (total-cost) 1)))
  (:action movesync-step-240-ev239
    :parameters ()
    :precondition (and (token pl1048) (tracepointer ev239))
    :effect (and (not (token pl1048)) (not (tracepointer ev239)) (allowed) (token pl861) (tracepointer ev240)))
  (:action movesync-step-240-ev248
    :parameters ()
    :precondition (and (token pl1048) (tracepointer ev248))
    :effect (and (not (token pl1048)) (not (tracepointer ev248)) (allowed) (token pl861) (tracepointer ev249)))
  (:action movesync-step-240-ev257
    :parameters ()
    :precondition (and (token pl1048) (tracepointer ev257))
    :effect (and (not (token pl1048)) (not (tracepointer ev257)) (allowed) (token pl861) (tracepointer ev258)))
  (:action moveinthemodel-step-240
    :parameters ()
    :precondition (token pl1048)
    :effect (and (not (allowed)) (not (token pl1048)) (token pl861) (increase (total-cost) 1)))
  (:action movesync-step-130-ev118
    :parameters ()
    :precondition (and (token pl458) (tracepointer ev118))
    :effect (and (not (token pl458)) (not (tracepointer ev118)) (allowed) (token pl1543) (tracepointer ev119)))
  (:action moveinthemodel-step-130
    :parameters ()
    :precondition (token pl458)
    :effect (and (not (allowed)) (not (token pl458)) (token pl1543) (increase (total-cost) 1)))
  (:action moveinthemodel-step-127
    :parameters ()
    :precondition (token pl150)
    :effect (and (not (allowed)) (not (token pl150)) (token pl458) (increase (total-cost) 1)))
  (:action movesync-step-97-ev123
    :parameters ()
    :precondition (and (token pl875) (tracepointer ev123))
    :effect (and (not (token pl875)) (not (tracepointer ev123)) (allowed) (token pl973) (tracepointer ev124)))
  (:action moveinthemodel-step-97
    :parameters ()
    :precondition (token pl875)
    :effect (and (not (allowed)) (not (token pl875)) (token pl973) (increase (total-cost) 1)))
  (:action movesync-step-203-ev208
    :parameters ()
    :precondition (and (token pl486) (tracepointer ev208))
    :effect (and (not (token pl486)) (not (tracepointer ev208)) (allowed) (token pl191) (tracepointer ev209)))
  (:action moveinthemodel-step-203
    :parameters ()
    :precondition (token pl486)
    :effect (and (not (allowed)) (not (token pl486)) (token pl191) (increase (total-cost) 1)))
  (:action moveinthemodel-step-5
    :parameters ()
    :precondition (token pl1508)
    :effect (and (not (allowed)) (not (token pl1508)) (token pl550) (increase (total-cost) 1)))
  (:action movesync-step-228-ev229
    :parameters ()
    :precondition (and (token pl596) (tracepointer ev229))
    :effect (and (not (token pl596)) (not (tracepointer ev229)) (allowed) (token pl261) (tracepointer ev230)))
  (:action moveinthemodel-step-228
    :parameters ()
    :precondition (token pl596)
    :effect (and (not (allowed)) (not (token pl596)) (token pl261) (increase (total-cost) 1)))
  (:action movesync-step-226-ev227
    :parameters ()
    :precondition (and (token pl1044) (tracepointer ev227))
    :effect (and (not (token pl1044)) (not (tracepointer ev227)) (allowed) (token pl1022) (tracepointer ev228)))
  (:action moveinthemodel-step-226
    :parameters ()
    :precondition (token pl1044)
    :effect (and (not (allowed)) (not (token pl1044)) (token pl1022) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-88
    :parameters ()
    :precondition (and (token pl233) (token pl495) (token pl1281) (token pl191))
    :effect (and (not (allowed)) (not (token pl233)) (not (token pl495)) (not (token pl1281)) (not (token pl191)) (token pl1592) (increase (total-cost) 0)))
  (:action moveinthemodel-step-125
    :parameters ()
    :precondition (token pl1533)
    :effect (and (not (allowed)) (not (token pl1533)) (token pl344) (increase (total-cost) 1)))
  (:action movesync-step-250-ev268
    :parameters ()
    :precondition (and (token pl615) (tracepointer ev268))
    :effect (and (not (token pl615)) (not (tracepointer ev268)) (allowed) (token pl627) (tracepointer ev269)))
  (:action moveinthemodel-step-250
    :parameters ()
    :precondition (token pl615)
    :effect (and (not (allowed)) (not (token pl615)) (token pl627) (increase (total-cost) 1)))
  (:action movesync-step-310-ev246
    :parameters ()
    :precondition (and (token pl917) (tracepointer ev246))
    :effect (and (not (token pl917)) (not (tracepointer ev246)) (allowed) (token pl919) (tracepointer ev247)))
  (:action movesync-step-310-ev312
    :parameters ()
    :precondition (and (token pl917) (tracepointer ev312))
    :effect (and (not (token pl917)) (not (tracepointer ev312)) (allowed) (token pl919) (tracepointer ev313)))
  (:action moveinthemodel-step-310
    :parameters ()
    :precondition (token pl917)
    :effect (and (not (allowed)) (not (token pl917)) (token pl919) (increase (total-cost) 1)))
  (:action moveinthemodel-step-322
    :parameters ()
    :precondition (token pl691)
    :effect (and (not (allowed)) (not (token pl691)) (token pl939) (increase (total-cost) 1)))
  (:action movesync-step-230-ev233
    :parameters ()
    :precondition (and (token pl1585) (tracepointer ev233))
    :effect (and (not (token pl1585)) (not (tracepointer ev233)) (allowed) (token pl1520) (tracepointer ev234)))
  (:action moveinthemodel-step-230
    :parameters ()
    :precondition (token pl1585)
    :effect (and (not (allowed)) (not (token pl1585)) (token pl1520) (increase (total-cost) 1)))
  (:action moveinthemodel-step-29
    :parameters ()
    :precondition (token pl1411)
    :effect (and (not (allowed)) (not (token pl1411)) (token pl1483) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-89
    :parameters ()
    :precondition (token pl839)
    :effect (and (not (allowed)) (not (token pl839)) (token pl1557) (token pl885) (increase (total-cost) 0)))
  (:action movesync-step-9-ev8
    :parameters ()
    :precondition (and (token pl126) (tracepointer ev8))
    :effect (and (not (token pl126)) (not (tracepointer ev8)) (allowed) (token pl655) (tracepointer ev9)))
  (:action moveinthemodel-step-9
    :parameters ()
    :precondition (token pl126)
    :effect (and (not (allowed)) (not (token pl126)) (token pl655) (increase (total-cost) 1)))
  (:action moveinthemodel-step-124
    :parameters ()
    :precondition (token pl365)
    :effect (and (not (allowed)) (not (token pl365)) (token pl1533) (increase (total-cost) 1)))
  (:action movesync-step-231-ev259
    :parameters ()
    :precondition (and (token pl1545) (tracepointer ev259))
    :effect (and (not (token pl1545)) (not (tracepointer ev259)) (allowed) (token pl1385) (tracepointer ev260)))
  (:action moveinthemodel-step-231
    :parameters ()
    :precondition (token pl1545)
    :effect (and (not (allowed)) (not (token pl1545)) (token pl1385) (increase (total-cost) 1)))
  (:action moveinthemodel-step-89
    :parameters ()
    :precondition (token pl967)
    :effect (and (not (allowed)) (not (token pl967)) (token pl269) (increase (total-cost) 1)))
  (:action moveinthemodel-step-315
    :parameters ()
    :precondition (token pl917)
    :effect (and (not (allowed)) (not (token pl917)) (token pl691) (increase (total-cost) 1)))
  (:action moveinthemodel-step-312
    :parameters ()
    :precondition (token pl917)
    :effect (and (not (allowed)) (not (token pl917)) (token pl691) (increase (total-cost) 1)))
  (:action movesync-step-53-ev41
    :parameters ()
    :precondition (and (token pl856) (tracepointer ev41))
    :effect (and (not (token pl856)) (not (tracepointer ev41)) (allowed) (token pl105) (tracepointer ev42)))
  (:action moveinthemodel-step-53
    :parameters ()
    :precondition (token pl856)
    :effect (and (not (allowed)) (not (token pl856)) (token pl105) (increase (total-cost) 1)))
  (:action movesync-step-286-ev288
    :parameters ()
    :precondition (and (token pl1572) (tracepointer ev288))
    :effect (and (not (token pl1572)) (not (tracepointer ev288)) (allowed) (token pl1382) (tracepointer ev289)))
  (:action moveinthemodel-step-286
    :parameters ()
    :precondition (token pl1572)
    :effect (and (not (allowed)) (not (token pl1572)) (token pl1382) (increase (total-cost) 1)))
  (:action moveinthemodel-step-280
    :parameters ()
    :precondition (token pl523)
    :effect (and (not (allowed)) (not (token pl523)) (token pl125) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-90
    :parameters ()
    :precondition (token pl342)
    :effect (and (not (allowed)) (not (token pl342)) (token pl215) (token pl523) (token pl273) (increase (total-cost) 0)))
  (:action movesync-step-65-ev51
    :parameters ()
    :precondition (and (token pl788) (tracepointer ev51))
    :effect (and (not (token pl788)) (not (tracepointer ev51)) (allowed) (token pl1510) (tracepointer ev52)))
  (:action movesync-step-65-ev62
    :parameters ()
    :precondition (and (token pl788) (tracepointer ev62))
    :effect (and (not (token pl788)) (not (tracepointer ev62)) (allowed) (token pl1510) (tracepointer ev63)))
  (:action movesync-step-65-ev74
    :parameters ()
    :precondition (and (token pl788) (tracepointer ev74))
    :effect (and (not (token pl788)) (not (tracepointer ev74)) (allowed) (token pl1510) (tracepointer ev75)))
  (:action moveinthemodel-step-65
    :parameters ()
    :precondition (token pl788)
    :effect (and (not (allowed)) (not (token pl788)) (token pl1510) (increase (total-cost) 1)))
  (:action movesync-step-122-ev159
    :parameters ()
    :precondition (and (token pl365) (tracepointer ev159))
    :effect (and (not (token pl365)) (not (tracepointer ev159)) (allowed) (token pl1533) (tracepointer ev160)))
  (:action moveinthemodel-step-122
    :parameters ()
    :precondition (token pl365)
    :effect (and (not (allowed)) (not (token pl365)) (token pl1533) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-91
    :parameters ()
    :precondition (token pl508)
    :effect (and (not (allowed)) (not (token pl508)) (token pl150) (increase (total-cost) 0)))
  (:action moveinthemodel-step-258
    :parameters ()
    :precondition (token pl984)
    :effect (and (not (allowed)) (not (token pl984)) (token pl606) (increase (total-cost) 1)))
  (:action movesync-step-82-ev98
    :parameters ()
    :precondition (and (token pl1149) (tracepointer ev98))
    :effect (and (not (token pl1149)) (not (tracepointer ev98)) (allowed) (token pl1181) (tracepointer ev99)))
  (:action movesync-step-82-ev110
    :parameters ()
    :precondition (and (token pl1149) (tracepointer ev110))
    :effect (and (not (token pl1149)) (not (tracepointer ev110)) (allowed) (token pl1181) (tracepointer ev111)))
  (:action movesync-step-82-ev122
    :parameters ()
    :precondition (and (token pl1149) (tracepointer ev122))
    :effect (and (not (token pl1149)) (not (tracepointer ev122)) (allowed) (token pl1181) (tracepointer ev123)))
  (:action moveinthemodel-step-82
    :parameters ()
    :precondition (token pl1149)
    :effect (and (not (allowed)) (not (token pl1149)) (token pl1181) (increase (total-cost) 1)))
  (:action movesync-step-214-ev217
    :parameters ()
    :precondition (and (token pl1441) (tracepointer ev217))
    :effect (and (not (token pl1441)) (not (tracepointer ev217)) (allowed) (token pl693) (tracepointer ev218)))
  (:action moveinthemodel-step-214
    :parameters ()
    :precondition (token pl1441)
    :effect (and (not (allowed)) (not (token pl1441)) (token pl693) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-92
    :parameters ()
    :precondition (token pl1383)
    :effect (and (not (allowed)) (not (token pl1383)) (token pl955) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-93
    :parameters ()
    :precondition (and (token pl1219) (token pl1311) (token pl387))
    :effect (and (not (allowed)) (not (token pl1219)) (not (token pl1311)) (not (token pl387)) (token pl408) (increase (total-cost) 0)))
  (:action moveinthemodel-step-165
    :parameters ()
    :precondition (token pl852)
    :effect (and (not (allowed)) (not (token pl852)) (token pl530) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-94
    :parameters ()
    :precondition (token pl308)
    :effect (and (not (allowed)) (not (token pl308)) (token pl453) (token pl333) (token pl214) (token pl234) (increase (total-cost) 0)))
  (:action movesync-step-296-ev298
    :parameters ()
    :precondition (and (token pl1258) (tracepointer ev298))
    :effect (and (not (token pl1258)) (not (tracepointer ev298)) (allowed) (token pl1121) (tracepointer ev299)))
  (:action moveinthemodel-step-296
    :parameters ()
    :precondition (token pl1258)
    :effect (and (not (allowed)) (not (token pl1258)) (token pl1121) (increase (total-cost) 1)))
  (:action movesync-step-220-ev223
    :parameters ()
    :precondition (and (token pl420) (tracepointer ev223))
    :effect (and (not (token pl420)) (not (tracepointer ev223)) (allowed) (token pl254) (tracepointer ev224)))
  (:action moveinthemodel-step-220
    :parameters ()
    :precondition (token pl420)
    :effect (and (not (allowed)) (not (token pl420)) (token pl254) (increase (total-cost) 1)))
  (:action movesync-step-235-ev114
    :parameters ()
    :precondition (and (token pl1385) (tracepointer ev114))
    :effect (and (not (token pl1385)) (not (tracepointer ev114)) (allowed) (token pl357) (tracepointer ev115)))
  (:action movesync-step-235-ev235
    :parameters ()
    :precondition (and (token pl1385) (tracepointer ev235))
    :effect (and (not (token pl1385)) (not (tracepointer ev235)) (allowed) (token pl357) (tracepointer ev236)))
  (:action movesync-step-235-ev242
    :parameters ()
    :precondition (and (token pl1385) (tracepointer ev242))
    :effect (and (not (token pl1385)) (not (tracepointer ev242)) (allowed) (token pl357) (tracepointer ev243)))
  (:action movesync-step-235-ev252
    :parameters ()
    :precondition (and (token pl1385) (tracepointer ev252))
    :effect (and (not (token pl1385)) (not (tracepointer ev252)) (allowed) (token pl357) (tracepointer ev253)))
  (:action movesync-step-235-ev260
    :parameters ()
    :precondition (and (token pl1385) (tracepointer ev260))
    :effect (and (not (token pl1385)) (not (tracepointer ev260)) (allowed) (token pl357) (tracepointer ev261)))
  (:action moveinthemodel-step-235
    :parameters ()
    :precondition (token pl1385)
    :effect (and (not (allowed)) (not (token pl1385)) (token pl357) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-95
    :parameters ()
    :precondition (and (token pl211) (token pl1395))
    :effect (and (not (allowed)) (not (token pl211)) (not (token pl1395)) (token pl711) (increase (total-cost) 0)))
  (:action moveinthemodel-hidden-96
    :parameters ()
    :precondition (and (token pl959) (token pl419) (token pl812))
    :effect (and (not (allowed)) (not (token pl959)) (not (token pl419)) (not (token pl812)) (token pl976) (increase (total-cost) 0)))
  (:action movesync-step-215-ev191
    :parameters ()
    :precondition (and (token pl674) (tracepointer ev191))
    :effect (and (not (token pl674)) (not (tracepointer ev191)) (allowed) (token pl1423) (tracepointer ev192)))
  (:action movesync-step-215-ev219
    :parameters ()
    :precondition (and (token pl674) (tracepointer ev219))
    :effect (and (not (token pl674)) (not (tracepointer ev219)) (allowed) (token pl1423) (tracepointer ev220)))
  (:action moveinthemodel-step-215
    :parameters ()
    :precondition (token pl674)
    :effect (and (not (allowed)) (not (token pl674)) (token pl1423) (increase (total-cost) 1)))
  (:action movesync-step-126-ev160
    :parameters ()
    :precondition (and (token pl344) (tracepointer ev160))
    :effect (and (not (token pl344)) (not (tracepointer ev160)) (allowed) (token pl508) (tracepointer ev161)))
  (:action moveinthemodel-step-126
    :parameters ()
    :precondition (token pl344)
    :effect (and (not (allowed)) (not (token pl344)) (token pl508) (increase (total-cost) 1)))
  (:action moveinthemodel-step-177
    :parameters ()
    :precondition (token pl1513)
    :effect (and (not (allowed)) (not (token pl1513)) (token pl257) (increase (total-cost) 1)))
  (:action movesync-step-199-ev206
    :parameters ()
    :precondition (and (token pl751) (tracepointer ev206))
    :effect (and (not (token pl751)) (not (tracepointer ev206)) (allowed) (token pl495) (tracepointer ev207)))
  (:action moveinthemodel-step-199
    :parameters ()
    :precondition (token pl751)
    :effect (and (not (allowed)) (not (token pl751)) (token pl495) (increase (total-cost) 1)))
  (:action movesync-step-57-ev44
    :parameters ()
    :precondition (and (token pl1450) (tracepointer ev44))
    :effect (and (not (token pl1450)) (not (tracepointer ev44)) (allowed) (token pl1075) (tracepointer ev45)))
  (:action movesync-step-57-ev54
    :parameters ()
    :precondition (and (token pl1450) (tracepointer ev54))
    :effect (and (not (token pl1450)) (not (tracepointer ev54)) (allowed) (token pl1075) (tracepointer ev55)))
  (:action movesync-step-57-ev65
    :parameters ()
    :precondition (and (token pl1450) (tracepointer ev65))
    :effect (and (not (token pl1450)) (not (tracepointer ev65)) (allowed) (token pl1075) (tracepointer ev66)))
  (:action moveinthemodel-step-57
    :parameters ()
    :precondition (token pl1450)
    :effect (and (not (allowed)) (not (token pl1450)) (token pl1075) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-97
    :parameters ()
    :precondition (and (token pl1542) (token pl701))
    :effect (and (not (allowed)) (not (token pl1542)) (not (token pl701)) (token pl365) (increase (total-cost) 0)))
  (:action movesync-step-186-ev193
    :parameters ()
    :precondition (and (token pl266) (tracepointer ev193))
    :effect (and (not (token pl266)) (not (tracepointer ev193)) (allowed) (token pl364) (tracepointer ev194)))
  (:action moveinthemodel-step-186
    :parameters ()
    :precondition (token pl266)
    :effect (and (not (allowed)) (not (token pl266)) (token pl364) (increase (total-cost) 1)))
  (:action movesync-step-307-ev308
    :parameters ()
    :precondition (and (token pl1507) (tracepointer ev308))
    :effect (and (not (token pl1507)) (not (tracepointer ev308)) (allowed) (token pl1287) (tracepointer ev309)))
  (:action moveinthemodel-step-307
    :parameters ()
    :precondition (token pl1507)
    :effect (and (not (allowed)) (not (token pl1507)) (token pl1287) (increase (total-cost) 1)))
  (:action moveinthemodel-step-121
    :parameters ()
    :precondition (token pl365)
    :effect (and (not (allowed)) (not (token pl365)) (token pl1533) (increase (total-cost) 1)))
  (:action moveinthemodel-step-282
    :parameters ()
    :precondition (token pl628)
    :effect (and (not (allowed)) (not (token pl628)) (token pl125) (increase (total-cost) 1)))
  (:action movesync-step-191-ev135
    :parameters ()
    :precondition (and (token pl472) (tracepointer ev135))
    :effect (and (not (token pl472)) (not (tracepointer ev135)) (allowed) (token pl387) (tracepointer ev136)))
  (:action movesync-step-191-ev198
    :parameters ()
    :precondition (and (token pl472) (tracepointer ev198))
    :effect (and (not (token pl472)) (not (tracepointer ev198)) (allowed) (token pl387) (tracepointer ev199)))
  (:action moveinthemodel-step-191
    :parameters ()
    :precondition (token pl472)
    :effect (and (not (allowed)) (not (token pl472)) (token pl387) (increase (total-cost) 1)))
  (:action moveinthemodel-step-54
    :parameters ()
    :precondition (token pl105)
    :effect (and (not (allowed)) (not (token pl105)) (token pl339) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-98
    :parameters ()
    :precondition (token pl606)
    :effect (and (not (allowed)) (not (token pl606)) (token pl1280) (increase (total-cost) 0)))
  (:action moveinthemodel-step-278
    :parameters ()
    :precondition (token pl416)
    :effect (and (not (allowed)) (not (token pl416)) (token pl771) (increase (total-cost) 1)))
  (:action movesync-step-56-ev43
    :parameters ()
    :precondition (and (token pl1113) (tracepointer ev43))
    :effect (and (not (token pl1113)) (not (tracepointer ev43)) (allowed) (token pl1450) (tracepointer ev44)))
  (:action movesync-step-56-ev53
    :parameters ()
    :precondition (and (token pl1113) (tracepointer ev53))
    :effect (and (not (token pl1113)) (not (tracepointer ev53)) (allowed) (token pl1450) (tracepointer ev54)))
  (:action movesync-step-56-ev64
    :parameters ()
    :precondition (and (token pl1113) (tracepointer ev64))
    :effect (and (not (token pl1113)) (not (tracepointer ev64)) (allowed) (token pl1450) (tracepointer ev65)))
  (:action movesync-step-56-ev76
    :parameters ()
    :precondition (and (token pl1113) (tracepointer ev76))
    :effect (and (not (token pl1113)) (not (tracepointer ev76)) (allowed) (token pl1450) (tracepointer ev77)))
  (:action moveinthemodel-step-56
    :parameters ()
    :precondition (token pl1113)
    :effect (and (not (allowed)) (not (token pl1113)) (token pl1450) (increase (total-cost) 1)))
  (:action moveinthemodel-hidden-99
    :parameters ()
    :precondition (token pl1483)
    :effect (and (not (allowed)) (not (token pl1483)) (token pl1008) (increase (total-cost) 0)))
  (:action movesync-step-304-ev230
    :parameters ()
    :precondition (and (token pl1557) (tracepointer ev230))
    :effect (and (not (token pl1557)) (not (tracepointer ev230)) (allowed) (token pl1090) (tracepointer ev231)))
  (:action movesync-step-304-ev306
    :parameters ()
    :precondition (and (token pl1557) (tracepointer ev306))
    :effect (and (not (token pl1557)) (not (tracepointer ev306)) (allowed) (token pl1090) (tracepointer ev307)))
  (:action moveinthemodel-step-304
    :parameters ()
    :precondition (token pl1557)
    :effect (and (not (allowed)) (not (token pl1557)) (token pl1090) (increase (total-cost) 1)))
  (:action moveinthemodel-step-2
    :parameters ()
    :precondition (token pl465)
    :effect (and (not (allowed)) (not (token pl465)) (token pl896) (increase (total-cost) 1)))
  (:action moveinthemodel-step-317
    :parameters ()
    :precondition (token pl971)
    :effect (and (not (allowed)) (not (token pl971)) (token pl1364) (increase (total-cost) 1)))
  (:action movesync-step-102-ev133
    :parameters ()
    :precondition (and (token pl888) (tracepointer ev133))
    :effect (and (not (token pl888)) (not (tracepointer ev133)) (allowed) (token pl382) (tracepointer ev134)))
  (:action moveinthemodel-step-102
    :parameters ()
    :precondition (token pl888)
    :effect (and (not (allowed)) (not (token pl888)) (token pl382) (increase (total-cost) 1)))
  (:action movesync-step-63-ev49
    :parameters ()
    :precondition (and (token pl1489) (tracepointer ev49))
    :effect (and (not (token pl1489)) (not (tracepointer ev49)) (allowed) (token pl812) (tracepointer ev50)))
  (:action movesync-step-63-ev60
    :parameters ()
    :precondition (and (token pl1489) (tracepointer ev60))
    :effect (and (not (token pl1489)) (not (tracepointer ev60)) (allowed) (token pl812) (tracepointer ev61)))
  (:action movesync-step-63-ev68
    :parameters ()
    :precondition (and (token pl1489) (tracepointer ev68))
    :effect (and (not (token pl1489)) (not (tracepointer ev68)) (allowed) (token pl812) (tracepointer ev69)))
  (:action movesync-step-63-ev84
    :parameters ()
    :precondition (and (token pl1489) (tracepointer ev84))
    :effect (and (not (token pl1489)) (not (tracepointer ev84)) (allowed) (token pl812) (tracepointer ev85)))
  (:action movesync-step-63-ev90
    :parameters ()
    :precondition (and (token pl1489) (tracepointer ev90))
    :effect (and (not (token pl1489)) (not (tracepointer ev90)) (allowed) (token pl812) (tracepointer ev91)))
  (:action moveinthemodel-step-63
    :parameters ()
    :precondition (token pl1489)
    :effect (and (not (allowed)) (not (token pl1489)) (token pl812) (increase (total-cost) 1)))
  (:action movesync-step-182-ev188
    :parameters ()
    :precondition (and (token pl1362) (tracepointer ev188))
    :effect (and (not (token pl1362)) (not (tracepointer ev188)) (allowed) (token pl578) (tracepointer ev189)))
  (:action moveinthemodel-step-182
    :parameters ()
    :precondition (token pl1362)
    :effect (and (not (allowed)) (not (token pl1362)) (token pl578) (increase (total-cost) 1)))
  (:action moveinthelog-step-0-ev1-ev2
    :parameters ()
    :precondition (and (tracepointer ev1) (allowed))
    :effect (and (not (tracepointer ev1)) (tracepointer ev2) (increase (total-cost) 1)))
  (:action moveinthelog-step-1-ev2-ev3
    :parameters ()
    :precondition (and (tracepointer ev2) (allowed))
    :effect (and (not (tracepointer ev2)) (tracepointer ev3) (increase (total-cost) 1)))
  (:action moveinthelog-step-69-ev3-ev4
    :parameters ()
    :precondition (and (tracepointer ev3) (allowed))
    :effect (and (not (tracepointer ev3)) (tracepointer ev4) (increase (total-cost) 1)))
  (:action moveinthelog-step-3-ev4-ev5
    :parameters ()
    :precondition (and (tracepointer ev4) (allowed))
    :effect (and (not (tracepointer ev4)) (tracepointer ev5) (increase (total-cost) 1)))
  (:action moveinthelog-step-264-ev5-ev6
    :parameters ()
    :precondition (and (tracepointer ev5) (allowed))
    :effect (and (not (tracepointer ev5)) (tracepointer ev6) (increase (total-cost) 1)))
  (:action moveinthelog-step-4-ev6-ev7
    :parameters ()
    :precondition (and (tracepointer ev6) (allowed))
    :effect (and (not (tracepointer ev6)) (tracepointer ev7) (increase (total-cost) 1)))
  (:action moveinthelog-step-299-ev7-ev8
    :parameters ()
    :precondition (and (tracepointer ev7) (allowed))
    :effect (and (not (tracepointer ev7)) (tracepointer ev8) (increase (total-cost) 1)))
  (:action moveinthelog-step-9-ev8-ev9
    :parameters ()
    :precondition (and (tracepointer ev8) (allowed))
    :effect (and (not (tracepointer ev8)) (tracepointer ev9) (increase (total-cost) 1)))
  (:action moveinthelog-step-7-ev9-ev10
    :parameters ()
    :precondition (and (tracepointer ev9) (allowed))
    :effect (and (not (tracepointer ev9)) (tracepointer ev10) (increase (total-cost) 1)))
  (:action moveinthelog-step-8-ev10-ev11
    :parameters ()
    :precondition (and (tracepointer ev10) (allowed))
    :effect (and (not (tracepointer ev10)) (tracepointer ev11) (increase (total-cost) 1)))
  (:action moveinthelog-step-10-ev11-ev12
    :parameters ()
    :precondition (and (tracepointer ev11) (allowed))
    :effect (and (not (tracepointer ev11)) (tracepointer ev12) (increase (total-cost) 1)))
  (:action moveinthelog-step-21-ev12-ev13
    :parameters ()
    :precondition (and (tracepointer ev12) (allowed))
    :effect (and (not (tracepointer ev12)) (tracepointer ev13) (increase (total-cost) 1)))
  (:action moveinthelog-step-22-ev13-ev14
    :parameters ()
    :precondition (and (tracepointer ev13) (allowed))
    :effect (and (not (tracepointer ev13)) (tracepointer ev14) (increase (total-cost) 1)))
  (:action moveinthelog-step-23-ev14-ev15
    :parameters ()
    :precondition (and (tracepointer ev14) (allowed))
    :effect (and (not (tracepointer ev14)) (tracepointer ev15) (increase (total-cost) 1)))
  (:action moveinthelog-step-24-ev15-ev16
    :parameters ()
    :precondition (and (tracepointer ev15) (allowed))
    :effect (and (not (tracepointer ev15)) (tracepointer ev16) (increase (total-cost) 1)))
  (:action moveinthelog-step-25-ev16-ev17
    :parameters ()
    :precondition (and (tracepointer ev16) (allowed))
    :effect (and (not (tracepointer ev16)) (tracepointer ev17) (increase (total-cost) 1)))
  (:action moveinthelog-step-297-ev17-ev18
    :parameters ()
    :precondition (and (tracepointer ev17) (allowed))
    :effect (and (not (tracepointer ev17)) (tracepointer ev18) (increase (total-cost) 1)))
  (:action moveinthelog-step-26-ev18-ev19
    :parameters ()
    :precondition (and (tracepointer ev18) (allowed))
    :effect (and (not (tracepointer ev18)) (tracepointer ev19) (increase (total-cost) 1)))
  (:action moveinthelog-step-27-ev19-ev20
    :parameters ()
    :precondition (and (tracepointer ev19) (allowed))
    :effect (and (not (tracepointer ev19)) (tracepointer ev20) (increase (total-cost) 1)))
  (:action moveinthelog-step-28-ev20-ev21
    :parameters ()
    :precondition (and (tracepointer ev20) (allowed))
    :effect (and (not (tracepointer ev20)) (tracepointer ev21) (increase (total-cost) 1)))
  (:action moveinthelog-step-30-ev21-ev22
    :parameters ()
    :precondition (and (tracepointer ev21) (allowed))
    :effect (and (not (tracepointer ev21)) (tracepointer ev22) (increase (total-cost) 1)))
  (:action moveinthelog-step-32-ev22-ev23
    :parameters ()
    :precondition (and (tracepointer ev22) (allowed))
    :effect (and (not (tracepointer ev22)) (tracepointer ev23) (increase (total-cost) 1)))
  (:action moveinthelog-step-34-ev23-ev24
    :parameters ()
    :precondition (and (tracepointer ev23) (allowed))
    :effect (and (not (tracepointer ev23)) (tracepointer ev24) (increase (total-cost) 1)))
  (:action moveinthelog-step-35-ev24-ev25
    :parameters ()
    :precondition (and (tracepointer ev24) (allowed))
    :effect (and (not (tracepointer ev24)) (tracepointer ev25) (increase (total-cost) 1)))
  (:action moveinthelog-step-37-ev25-ev26
    :parameters ()
    :precondition (and (tracepointer ev25) (allowed))
    :effect (and (not (tracepointer ev25)) (tracepointer ev26) (increase (total-cost) 1)))
  (:action moveinthelog-step-38-ev26-ev27
    :parameters ()
    :precondition (and (tracepointer ev26) (allowed))
    :effect (and (not (tracepointer ev26)) (tracepointer ev27) (increase (total-cost) 1)))
  (:action moveinthelog-step-158-ev27-ev28
    :parameters ()
    :precondition (and (tracepointer ev27) (allowed))
    :effect (and (not (tracepointer ev27)) (tracepointer ev28) (increase (total-cost) 1)))
  (:action moveinthelog-step-39-ev28-ev29
    :parameters ()
    :precondition (and (tracepointer ev28) (allowed))
    :effect (and (not (tracepointer ev28)) (tracepointer ev29) (increase (total-cost) 1)))
  (:action moveinthelog-step-41-ev29-ev30
    :parameters ()
    :precondition (and (tracepointer ev29) (allowed))
    :effect (and (not (tracepointer ev29)) (tracepointer ev30) (increase (total-cost) 1)))
  (:action moveinthelog-step-42-ev30-ev31
    :parameters ()
    :precondition (and (tracepointer ev30) (allowed))
    :effect (and (not (tracepointer ev30)) (tracepointer ev31) (increase (total-cost) 1)))
  (:action moveinthelog-step-43-ev31-ev32
    :parameters ()
    :precondition (and (tracepointer ev31) (allowed))
    :effect (and (not (tracepointer ev31)) (tracepointer ev32) (increase (total-cost) 1)))
  (:action moveinthelog-step-45-ev32-ev33
    :parameters ()
    :precondition (and (tracepointer ev32) (allowed))
    :effect (and (not (tracepointer ev32)) (tracepointer ev33) (increase (total-cost) 1)))
  (:action moveinthelog-step-201-ev33-ev34
    :parameters ()
    :precondition (and (tracepointer ev33) (allowed))
    :effect (and (not (tracepointer ev33)) (tracepointer ev34) (increase (total-cost) 1)))
  (:action moveinthelog-step-44-ev34-ev35
    :parameters ()
    :precondition (and (tracepointer ev34) (allowed))
    :effect (and (not (tracepointer ev34)) (tracepointer ev35) (increase (total-cost) 1)))
  (:action moveinthelog-step-46-ev35-ev36
    :parameters ()
    :precondition (and (tracepointer ev35) (allowed))
    :effect (and (not (tracepointer ev35)) (tracepointer ev36) (increase (total-cost) 1)))
  (:action moveinthelog-step-47-ev36-ev37
    :parameters ()
    :precondition (and (tracepointer ev36) (allowed))
    :effect (and (not (tracepointer ev36)) (tracepointer ev37) (increase (total-cost) 1)))
  (:action moveinthelog-step-28-ev37-ev38
    :parameters ()
    :precondition (and (tracepointer ev37) (allowed))
    :effect (and (not (tracepointer ev37)) (tracepointer ev38) (increase (total-cost) 1)))
  (:action moveinthelog-step-50-ev38-ev39
    :parameters ()
    :precondition (and (tracepointer ev38) (allowed))
    :effect (and (not (tracepointer ev38)) (tracepointer ev39) (increase (total-cost) 1)))
  (:action moveinthelog-step-51-ev39-ev40
    :parameters ()
    :precondition (and (tracepointer ev39) (allowed))
    :effect (and (not (tracepointer ev39)) (tracepointer ev40) (increase (total-cost) 1)))
  (:action moveinthelog-step-52-ev40-ev41
    :parameters ()
    :precondition (and (tracepointer ev40) (allowed))
    :effect (and (not (tracepointer ev40)) (tracepointer ev41) (increase (total-cost) 1)))
  (:action moveinthelog-step-53-ev41-ev42
    :parameters ()
    :precondition (and (tracepointer ev41) (allowed))
    :effect (and (not (tracepointer ev41)) (tracepointer ev42) (increase (total-cost) 1)))
  (:action moveinthelog-step-55-ev42-ev43
    :parameters ()
    :precondition (and (tracepointer ev42) (allowed))
    :effect (and (not (tracepointer ev42)) (tracepointer ev43) (increase (total-cost) 1)))
  (:action moveinthelog-step-56-ev43-ev44
    :parameters ()
    :precondition (and (tracepointer ev43) (allowed))
    :effect (and (not (tracepointer ev43)) (tracepointer ev44) (increase (total-cost) 1)))
  (:action moveinthelog-step-57-ev44-ev45
    :parameters ()
    :precondition (and (tracepointer ev44) (allowed))
    :effect (and (not (tracepointer ev44)) (tracepointer ev45) (increase (total-cost) 1)))
  (:action moveinthelog-step-198-ev45-ev46
    :parameters ()
    :precondition (and (tracepointer ev45) (allowed))
    :effect (and (not (tracepointer ev45)) (tracepointer ev46) (increase (total-cost) 1)))
  (:action moveinthelog-step-62-ev46-ev47
    :parameters ()
    :precondition (and (tracepointer ev46) (allowed))
    :effect (and (not (tracepointer ev46)) (tracepointer ev47) (increase (total-cost) 1)))
  (:action moveinthelog-step-51-ev47-ev48
    :parameters ()
    :precondition (and (tracepointer ev47) (allowed))
    :effect (and (not (tracepointer ev47)) (tracepointer ev48) (increase (total-cost) 1)))
  (:action moveinthelog-step-224-ev48-ev49
    :parameters ()
    :precondition (and (tracepointer ev48) (allowed))
    :effect (and (not (tracepointer ev48)) (tracepointer ev49) (increase (total-cost) 1)))
  (:action moveinthelog-step-63-ev49-ev50
    :parameters ()
    :precondition (and (tracepointer ev49) (allowed))
    :effect (and (not (tracepointer ev49)) (tracepointer ev50) (increase (total-cost) 1)))
  (:action moveinthelog-step-61-ev50-ev51
    :parameters ()
    :precondition (and (tracepointer ev50) (allowed))
    :effect (and (not (tracepointer ev50)) (tracepointer ev51) (increase (total-cost) 1)))
  (:action moveinthelog-step-65-ev51-ev52
    :parameters ()
    :precondition (and (tracepointer ev51) (allowed))
    :effect (and (not (tracepointer ev51)) (tracepointer ev52) (increase (total-cost) 1)))
  (:action moveinthelog-step-55-ev52-ev53
    :parameters ()
    :precondition (and (tracepointer ev52) (allowed))
    :effect (and (not (tracepointer ev52)) (tracepointer ev53) (increase (total-cost) 1)))
  (:action moveinthelog-step-56-ev53-ev54
    :parameters ()
    :precondition (and (tracepointer ev53) (allowed))
    :effect (and (not (tracepointer ev53)) (tracepointer ev54) (increase (total-cost) 1)))
  (:action moveinthelog-step-57-ev54-ev55
    :parameters ()
    :precondition (and (tracepointer ev54) (allowed))
    :effect (and (not (tracepointer ev54)) (tracepointer ev55) (increase (total-cost) 1)))
  (:action moveinthelog-step-188-ev55-ev56
    :parameters ()
    :precondition (and (tracepointer ev55) (allowed))
    :effect (and (not (tracepointer ev55)) (tracepointer ev56) (increase (total-cost) 1)))
  (:action moveinthelog-step-60-ev56-ev57
    :parameters ()
    :precondition (and (tracepointer ev56) (allowed))
    :effect (and (not (tracepointer ev56)) (tracepointer ev57) (increase (total-cost) 1)))
  (:action moveinthelog-step-61-ev57-ev58
    :parameters ()
    :precondition (and (tracepointer ev57) (allowed))
    :effect (and (not (tracepointer ev57)) (tracepointer ev58) (increase (total-cost) 1)))
  (:action moveinthelog-step-58-ev58-ev59
    :parameters ()
    :precondition (and (tracepointer ev58) (allowed))
    :effect (and (not (tracepointer ev58)) (tracepointer ev59) (increase (total-cost) 1)))
  (:action moveinthelog-step-62-ev59-ev60
    :parameters ()
    :precondition (and (tracepointer ev59) (allowed))
    :effect (and (not (tracepointer ev59)) (tracepointer ev60) (increase (total-cost) 1)))
  (:action moveinthelog-step-63-ev60-ev61
    :parameters ()
    :precondition (and (tracepointer ev60) (allowed))
    :effect (and (not (tracepointer ev60)) (tracepointer ev61) (increase (total-cost) 1)))
  (:action moveinthelog-step-59-ev61-ev62
    :parameters ()
    :precondition (and (tracepointer ev61) (allowed))
    :effect (and (not (tracepointer ev61)) (tracepointer ev62) (increase (total-cost) 1)))
  (:action moveinthelog-step-65-ev62-ev63
    :parameters ()
    :precondition (and (tracepointer ev62) (allowed))
    :effect (and (not (tracepointer ev62)) (tracepointer ev63) (increase (total-cost) 1)))
  (:action moveinthelog-step-55-ev63-ev64
    :parameters ()
    :precondition (and (tracepointer ev63) (allowed))
    :effect (and (not (tracepointer ev63)) (tracepointer ev64) (increase (total-cost) 1)))
  (:action moveinthelog-step-56-ev64-ev65
    :parameters ()
    :precondition (and (tracepointer ev64) (allowed))
    :effect (and (not (tracepointer ev64)) (tracepointer ev65) (increase (total-cost) 1)))
  (:action moveinthelog-step-57-ev65-ev66
    :parameters ()
    :precondition (and (tracepointer ev65) (allowed))
    :effect (and (not (tracepointer ev65)) (tracepointer ev66) (increase (total-cost) 1)))
  (:action moveinthelog-step-58-ev66-ev67
    :parameters ()
    :precondition (and (tracepointer ev66) (allowed))
    :effect (and (not (tracepointer ev66)) (tracepointer ev67) (increase (total-cost) 1)))
  (:action moveinthelog-step-62-ev67-ev68
    :parameters ()
    :precondition (and (tracepointer ev67) (allowed))
    :effect (and (not (tracepointer ev67)) (tracepointer ev68) (increase (total-cost) 1)))
  (:action moveinthelog-step-63-ev68-ev69
    :parameters ()
    :precondition (and (tracepointer ev68) (allowed))
    :effect (and (not (tracepointer ev68)) (tracepointer ev69) (increase (total-cost) 1)))
  (:action moveinthelog-step-247-ev69-ev70
    :parameters ()
    :precondition (and (tracepointer ev69) (allowed))
    :effect (and (not (tracepointer ev69)) (tracepointer ev70) (increase (total-cost) 1)))
  (:action moveinthelog-step-59-ev70-ev71
    :parameters ()
    :precondition (and (tracepointer ev70) (allowed))
    :effect (and (not (tracepointer ev70)) (tracepointer ev71) (increase (total-cost) 1)))
  (:action moveinthelog-step-197-ev71-ev72
    :parameters ()
    :precondition (and (tracepointer ev71) (allowed))
    :effect (and (not (tracepointer ev71)) (tracepointer ev72) (increase (total-cost) 1)))
  (:action moveinthelog-step-60-ev72-ev73
    :parameters ()
    :precondition (and (tracepointer ev72) (allowed))
    :effect (and (not (tracepointer ev72)) (tracepointer ev73) (increase (total-cost) 1)))
  (:action moveinthelog-step-61-ev73-ev74
    :parameters ()
    :precondition (and (tracepointer ev73) (allowed))
    :effect (and (not (tracepointer ev73)) (tracepointer ev74) (increase (total-cost) 1)))
  (:action moveinthelog-step-65-ev74-ev75
    :parameters ()
    :precondition (and (tracepointer ev74) (allowed))
    :effect (and (not (tracepointer ev74)) (tracepointer ev75) (increase (total-cost) 1)))
  (:action moveinthelog-step-55-ev75-ev76
    :parameters ()
    :precondition (and (tracepointer ev75) (allowed))
    :effect (and (not (tracepointer ev75)) (tracepointer ev76) (increase (total-cost) 1)))
  (:action moveinthelog-step-56-ev76-ev77
    :parameters ()
    :precondition (and (tracepointer ev76) (allowed))
    :effect (and (not (tracepointer ev76)) (tracepointer ev77) (increase (total-cost) 1)))
  (:action moveinthelog-step-292-ev77-ev78
    :parameters ()
    :precondition (and (tracepointer ev77) (allowed))
    :effect (and (not (tracepointer ev77)) (tracepointer ev78) (increase (total-cost) 1)))
  (:action moveinthelog-step-1-ev78-ev79
    :parameters ()
    :precondition (and (tracepointer ev78) (allowed))
    :effect (and (not (tracepointer ev78)) (tracepointer ev79) (increase (total-cost) 1)))
  (:action moveinthelog-step-58-ev79-ev80
    :parameters ()
    :precondition (and (tracepointer ev79) (allowed))
    :effect (and (not (tracepointer ev79)) (tracepointer ev80) (increase (total-cost) 1)))
  (:action moveinthelog-step-60-ev80-ev81
    :parameters ()
    :precondition (and (tracepointer ev80) (allowed))
    :effect (and (not (tracepointer ev80)) (tracepointer ev81) (increase (total-cost) 1)))
  (:action moveinthelog-step-62-ev81-ev82
    :parameters ()
    :precondition (and (tracepointer ev81) (allowed))
    :effect (and (not (tracepointer ev81)) (tracepointer ev82) (increase (total-cost) 1)))
  (:action moveinthelog-step-59-ev82-ev83
    :parameters ()
    :precondition (and (tracepointer ev82) (allowed))
    :effect (and (not (tracepointer ev82)) (tracepointer ev83) (increase (total-cost) 1)))
  (:action moveinthelog-step-61-ev83-ev84
    :parameters ()
    :precondition (and (tracepointer ev83) (allowed))
    :effect (and (not (tracepointer ev83)) (tracepointer ev84) (increase (total-cost) 1)))
  (:action moveinthelog-step-63-ev84-ev85
    :parameters ()
    :precondition (and (tracepointer ev84) (allowed))
    :effect (and (not (tracepointer ev84)) (tracepointer ev85) (increase (total-cost) 1)))
  (:action moveinthelog-step-64-ev85-ev86
    :parameters ()
    :precondition (and (tracepointer ev85) (allowed))
    :effect (and (not (tracepointer ev85)) (tracepointer ev86) (increase (total-cost) 1)))
  (:action moveinthelog-step-58-ev86-ev87
    :parameters ()
    :precondition (and (tracepointer ev86) (allowed))
    :effect (and (not (tracepointer ev86)) (tracepointer ev87) (increase (total-cost) 1)))
  (:action moveinthelog-step-59-ev87-ev88
    :parameters ()
    :precondition (and (tracepointer ev87) (allowed))
    :effect (and (not (tracepointer ev87)) (tracepointer ev88) (increase (total-cost) 1)))
  (:action moveinthelog-step-60-ev88-ev89
    :parameters ()
    :precondition (and (tracepointer ev88) (allowed))
    :effect (and (not (tracepointer ev88)) (tracepointer ev89) (increase (total-cost) 1)))
  (:action moveinthelog-step-62-ev89-ev90
    :parameters ()
    :precondition (and (tracepointer ev89) (allowed))
    :effect (and (not (tracepointer ev89)) (tracepointer ev90) (increase (total-cost) 1)))
  (:action moveinthelog-step-63-ev90-ev91
    :parameters ()
    :precondition (and (tracepointer ev90) (allowed))
    :effect (and (not (tracepointer ev90)) (tracepointer ev91) (increase (total-cost) 1)))
  (:action moveinthelog-step-61-ev91-ev92
    :parameters ()
    :precondition (and (tracepointer ev91) (allowed))
    :effect (and (not (tracepointer ev91)) (tracepointer ev92) (increase (total-cost) 1)))
  (:action moveinthelog-step-66-ev92-ev93
    :parameters ()
    :precondition (and (tracepointer ev92) (allowed))
    :effect (and (not (tracepointer ev92)) (tracepointer ev93) (increase (total-cost) 1)))
  (:action moveinthelog-step-72-ev93-ev94
    :parameters ()
    :precondition (and (tracepointer ev93) (allowed))
    :effect (and (not (tracepointer ev93)) (tracepointer ev94) (increase (total-cost) 1)))
  (:action moveinthelog-step-67-ev94-ev95
    :parameters ()
    :precondition (and (tracepointer ev94) (allowed))
    :effect (and (not (tracepointer ev94)) (tracepointer ev95) (increase (total-cost) 1)))
  (:action moveinthelog-step-77-ev95-ev96
    :parameters ()
    :precondition (and (tracepointer ev95) (allowed))
    :effect (and (not (tracepointer ev95)) (tracepointer ev96) (increase (total-cost) 1)))
  (:action moveinthelog-step-78-ev96-ev97
    :parameters ()
    :precondition (and (tracepointer ev96) (allowed))
    :effect (and (not (tracepointer ev96)) (tracepointer ev97) (increase (total-cost) 1)))
  (:action moveinthelog-step-79-ev97-ev98
    :parameters ()
    :precondition (and (tracepointer ev97) (allowed))
    :effect (and (not (tracepointer ev97)) (tracepointer ev98) (increase (total-cost) 1)))
  (:action moveinthelog-step-82-ev98-ev99
    :parameters ()
    :precondition (and (tracepointer ev98) (allowed))
    :effect (and (not (tracepointer ev98)) (tracepointer ev99) (increase (total-cost) 1)))
  (:action moveinthelog-step-80-ev99-ev100
    :parameters ()
    :precondition (and (tracepointer ev99) (allowed))
    :effect (and (not (tracepointer ev99)) (tracepointer ev100) (increase (total-cost) 1)))
  (:action moveinthelog-step-81-ev100-ev101
    :parameters ()
    :precondition (and (tracepointer ev100) (allowed))
    :effect (and (not (tracepointer ev100)) (tracepointer ev101) (increase (total-cost) 1)))
  (:action moveinthelog-step-83-ev101-ev102
    :parameters ()
    :precondition (and (tracepointer ev101) (allowed))
    :effect (and (not (tracepointer ev101)) (tracepointer ev102) (increase (total-cost) 1)))
  (:action moveinthelog-step-84-ev102-ev103
    :parameters ()
    :precondition (and (tracepointer ev102) (allowed))
    :effect (and (not (tracepointer ev102)) (tracepointer ev103) (increase (total-cost) 1)))
  (:action moveinthelog-step-85-ev103-ev104
    :parameters ()
    :precondition (and (tracepointer ev103) (allowed))
    :effect (and (not (tracepointer ev103)) (tracepointer ev104) (increase (total-cost) 1)))
  (:action moveinthelog-step-86-ev104-ev105
    :parameters ()
    :precondition (and (tracepointer ev104) (allowed))
    :effect (and (not (tracepointer ev104)) (tracepointer ev105) (increase (total-cost) 1)))
  (:action moveinthelog-step-87-ev105-ev106
    :parameters ()
    :precondition (and (tracepointer ev105) (allowed))
    :effect (and (not (tracepointer ev105)) (tracepointer ev106) (increase (total-cost) 1)))
  (:action moveinthelog-step-77-ev106-ev107
    :parameters ()
    :precondition (and (tracepointer ev106) (allowed))
    :effect (and (not (tracepointer ev106)) (tracepointer ev107) (increase (total-cost) 1)))
  (:action moveinthelog-step-78-ev107-ev108
    :parameters ()
    :precondition (and (tracepointer ev107) (allowed))
    :effect (and (not (tracepointer ev107)) (tracepointer ev108) (increase (total-cost) 1)))
  (:action moveinthelog-step-79-ev108-ev109
    :parameters ()
    :precondition (and (tracepointer ev108) (allowed))
    :effect (and (not (tracepointer ev108)) (tracepointer ev109) (increase (total-cost) 1)))
  (:action moveinthelog-step-80-ev109-ev110
    :parameters ()
    :precondition (and (tracepointer ev109) (allowed))
    :effect (and (not (tracepointer ev109)) (tracepointer ev110) (increase (total-cost) 1)))
  (:action moveinthelog-step-82-ev110-ev111
    :parameters ()
    :precondition (and (tracepointer ev110) (allowed))
    :effect (and (not (tracepointer ev110)) (tracepointer ev111) (increase (total-cost) 1)))
  (:action moveinthelog-step-81-ev111-ev112
    :parameters ()
    :precondition (and (tracepointer ev111) (allowed))
    :effect (and (not (tracepointer ev111)) (tracepointer ev112) (increase (total-cost) 1)))
  (:action moveinthelog-step-83-ev112-ev113
    :parameters ()
    :precondition (and (tracepointer ev112) (allowed))
    :effect (and (not (tracepointer ev112)) (tracepointer ev113) (increase (total-cost) 1)))
  (:action moveinthelog-step-84-ev113-ev114
    :parameters ()
    :precondition (and (tracepointer ev113) (allowed))
    :effect (and (not (tracepointer ev113)) (tracepointer ev114) (increase (total-cost) 1)))
  (:action moveinthelog-step-235-ev114-ev115
    :parameters ()
    :precondition (and (tracepointer ev114) (allowed))
    :effect (and (not (tracepointer ev114)) (tracepointer ev115) (increase (total-cost) 1)))
  (:action moveinthelog-step-86-ev115-ev116
    :parameters ()
    :precondition (and (tracepointer ev115) (allowed))
    :effect (and (not (tracepointer ev115)) (tracepointer ev116) (increase (total-cost) 1)))
  (:action moveinthelog-step-87-ev116-ev117
    :parameters ()
    :precondition (and (tracepointer ev116) (allowed))
    :effect (and (not (tracepointer ev116)) (tracepointer ev117) (increase (total-cost) 1)))
  (:action moveinthelog-step-77-ev117-ev118
    :parameters ()
    :precondition (and (tracepointer ev117) (allowed))
    :effect (and (not (tracepointer ev117)) (tracepointer ev118) (increase (total-cost) 1)))
  (:action moveinthelog-step-130-ev118-ev119
    :parameters ()
    :precondition (and (tracepointer ev118) (allowed))
    :effect (and (not (tracepointer ev118)) (tracepointer ev119) (increase (total-cost) 1)))
  (:action moveinthelog-step-79-ev119-ev120
    :parameters ()
    :precondition (and (tracepointer ev119) (allowed))
    :effect (and (not (tracepointer ev119)) (tracepointer ev120) (increase (total-cost) 1)))
  (:action moveinthelog-step-185-ev120-ev121
    :parameters ()
    :precondition (and (tracepointer ev120) (allowed))
    :effect (and (not (tracepointer ev120)) (tracepointer ev121) (increase (total-cost) 1)))
  (:action moveinthelog-step-81-ev121-ev122
    :parameters ()
    :precondition (and (tracepointer ev121) (allowed))
    :effect (and (not (tracepointer ev121)) (tracepointer ev122) (increase (total-cost) 1)))
  (:action moveinthelog-step-82-ev122-ev123
    :parameters ()
    :precondition (and (tracepointer ev122) (allowed))
    :effect (and (not (tracepointer ev122)) (tracepointer ev123) (increase (total-cost) 1)))
  (:action moveinthelog-step-97-ev123-ev124
    :parameters ()
    :precondition (and (tracepointer ev123) (allowed))
    :effect (and (not (tracepointer ev123)) (tracepointer ev124) (increase (total-cost) 1)))
  (:action moveinthelog-step-83-ev124-ev125
    :parameters ()
    :precondition (and (tracepointer ev124) (allowed))
    :effect (and (not (tracepointer ev124)) (tracepointer ev125) (increase (total-cost) 1)))
  (:action moveinthelog-step-84-ev125-ev126
    :parameters ()
    :precondition (and (tracepointer ev125) (allowed))
    :effect (and (not (tracepointer ev125)) (tracepointer ev126) (increase (total-cost) 1)))
  (:action moveinthelog-step-85-ev126-ev127
    :parameters ()
    :precondition (and (tracepointer ev126) (allowed))
    :effect (and (not (tracepointer ev126)) (tracepointer ev127) (increase (total-cost) 1)))
  (:action moveinthelog-step-86-ev127-ev128
    :parameters ()
    :precondition (and (tracepointer ev127) (allowed))
    :effect (and (not (tracepointer ev127)) (tracepointer ev128) (increase (total-cost) 1)))
  (:action moveinthelog-step-87-ev128-ev129
    :parameters ()
    :precondition (and (tracepointer ev128) (allowed))
    :effect (and (not (tracepointer ev128)) (tracepointer ev129) (increase (total-cost) 1)))
  (:action moveinthelog-step-99-ev129-ev130
    :parameters ()
    :precondition (and (tracepointer ev129) (allowed))
    :effect (and (not (tracepointer ev129)) (tracepointer ev130) (increase (total-cost) 1)))
  (:action moveinthelog-step-100-ev130-ev131
    :parameters ()
    :precondition (and (tracepointer ev130) (allowed))
    :effect (and (not (tracepointer ev130)) (tracepointer ev131) (increase (total-cost) 1)))
  (:action moveinthelog-step-101-ev131-ev132
    :parameters ()
    :precondition (and (tracepointer ev131) (allowed))
    :effect (and (not (tracepointer ev131)) (tracepointer ev132) (increase (total-cost) 1)))
  (:action moveinthelog-step-103-ev132-ev133
    :parameters ()
    :precondition (and (tracepointer ev132) (allowed))
    :effect (and (not (tracepointer ev132)) (tracepointer ev133) (increase (total-cost) 1)))
  (:action moveinthelog-step-102-ev133-ev134
    :parameters ()
    :precondition (and (tracepointer ev133) (allowed))
    :effect (and (not (tracepointer ev133)) (tracepointer ev134) (increase (total-cost) 1)))
  (:action moveinthelog-step-104-ev134-ev135
    :parameters ()
    :precondition (and (tracepointer ev134) (allowed))
    :effect (and (not (tracepointer ev134)) (tracepointer ev135) (increase (total-cost) 1)))
  (:action moveinthelog-step-191-ev135-ev136
    :parameters ()
    :precondition (and (tracepointer ev135) (allowed))
    :effect (and (not (tracepointer ev135)) (tracepointer ev136) (increase (total-cost) 1)))
  (:action moveinthelog-step-106-ev136-ev137
    :parameters ()
    :precondition (and (tracepointer ev136) (allowed))
    :effect (and (not (tracepointer ev136)) (tracepointer ev137) (increase (total-cost) 1)))
  (:action moveinthelog-step-108-ev137-ev138
    :parameters ()
    :precondition (and (tracepointer ev137) (allowed))
    :effect (and (not (tracepointer ev137)) (tracepointer ev138) (increase (total-cost) 1)))
  (:action moveinthelog-step-109-ev138-ev139
    :parameters ()
    :precondition (and (tracepointer ev138) (allowed))
    :effect (and (not (tracepointer ev138)) (tracepointer ev139) (increase (total-cost) 1)))
  (:action moveinthelog-step-104-ev139-ev140
    :parameters ()
    :precondition (and (tracepointer ev139) (allowed))
    :effect (and (not (tracepointer ev139)) (tracepointer ev140) (increase (total-cost) 1)))
  (:action moveinthelog-step-105-ev140-ev141
    :parameters ()
    :precondition (and (tracepointer ev140) (allowed))
    :effect (and (not (tracepointer ev140)) (tracepointer ev141) (increase (total-cost) 1)))
  (:action moveinthelog-step-106-ev141-ev142
    :parameters ()
    :precondition (and (tracepointer ev141) (allowed))
    :effect (and (not (tracepointer ev141)) (tracepointer ev142) (increase (total-cost) 1)))
  (:action moveinthelog-step-108-ev142-ev143
    :parameters ()
    :precondition (and (tracepointer ev142) (allowed))
    :effect (and (not (tracepointer ev142)) (tracepointer ev143) (increase (total-cost) 1)))
  (:action moveinthelog-step-109-ev143-ev144
    :parameters ()
    :precondition (and (tracepointer ev143) (allowed))
    :effect (and (not (tracepointer ev143)) (tracepointer ev144) (increase (total-cost) 1)))
  (:action moveinthelog-step-104-ev144-ev145
    :parameters ()
    :precondition (and (tracepointer ev144) (allowed))
    :effect (and (not (tracepointer ev144)) (tracepointer ev145) (increase (total-cost) 1)))
  (:action moveinthelog-step-105-ev145-ev146
    :parameters ()
    :precondition (and (tracepointer ev145) (allowed))
    :effect (and (not (tracepointer ev145)) (tracepointer ev146) (increase (total-cost) 1)))
  (:action moveinthelog-step-106-ev146-ev147
    :parameters ()
    :precondition (and (tracepointer ev146) (allowed))
    :effect (and (not (tracepointer ev146)) (tracepointer ev147) (increase (total-cost) 1)))
  (:action moveinthelog-step-108-ev147-ev148
    :parameters ()
    :precondition (and (tracepointer ev147) (allowed))
    :effect (and (not (tracepointer ev147)) (tracepointer ev148) (increase (total-cost) 1)))
  (:action moveinthelog-step-109-ev148-ev149
    :parameters ()
    :precondition (and (tracepointer ev148) (allowed))
    :effect (and (not (tracepointer ev148)) (tracepointer ev149) (increase (total-cost) 1)))
  (:action moveinthelog-step-104-ev149-ev150
    :parameters ()
    :precondition (and (tracepointer ev149) (allowed))
    :effect (and (not (tracepointer ev149)) (tracepointer ev150) (increase (total-cost) 1)))
  (:action moveinthelog-step-105-ev150-ev151
    :parameters ()
    :precondition (and (tracepointer ev150) (allowed))
    :effect (and (not (tracepointer ev150)) (tracepointer ev151) (increase (total-cost) 1)))
  (:action moveinthelog-step-26-ev151-ev152
    :parameters ()
    :precondition (and (tracepointer ev151) (allowed))
    :effect (and (not (tracepointer ev151)) (tracepointer ev152) (increase (total-cost) 1)))
  (:action moveinthelog-step-120-ev152-ev153
    :parameters ()
    :precondition (and (tracepointer ev152) (allowed))
    :effect (and (not (tracepointer ev152)) (tracepointer ev153) (increase (total-cost) 1)))
  (:action moveinthelog-step-114-ev153-ev154
    :parameters ()
    :precondition (and (tracepointer ev153) (allowed))
    :effect (and (not (tracepointer ev153)) (tracepointer ev154) (increase (total-cost) 1)))
  (:action moveinthelog-step-115-ev154-ev155
    :parameters ()
    :precondition (and (tracepointer ev154) (allowed))
    :effect (and (not (tracepointer ev154)) (tracepointer ev155) (increase (total-cost) 1)))
  (:action moveinthelog-step-208-ev155-ev156
    :parameters ()
    :precondition (and (tracepointer ev155) (allowed))
    :effect (and (not (tracepointer ev155)) (tracepointer ev156) (increase (total-cost) 1)))
  (:action moveinthelog-step-117-ev156-ev157
    :parameters ()
    :precondition (and (tracepointer ev156) (allowed))
    :effect (and (not (tracepointer ev156)) (tracepointer ev157) (increase (total-cost) 1)))
  (:action moveinthelog-step-118-ev157-ev158
    :parameters ()
    :precondition (and (tracepointer ev157) (allowed))
    :effect (and (not (tracepointer ev157)) (tracepointer ev158) (increase (total-cost) 1)))
  (:action moveinthelog-step-119-ev158-ev159
    :parameters ()
    :precondition (and (tracepointer ev158) (allowed))
    :effect (and (not (tracepointer ev158)) (tracepointer ev159) (increase (total-cost) 1)))
  (:action moveinthelog-step-122-ev159-ev160
    :parameters ()
    :precondition (and (tracepointer ev159) (allowed))
    :effect (and (not (tracepointer ev159)) (tracepointer ev160) (increase (total-cost) 1)))
  (:action moveinthelog-step-126-ev160-ev161
    :parameters ()
    :precondition (and (tracepointer ev160) (allowed))
    :effect (and (not (tracepointer ev160)) (tracepointer ev161) (increase (total-cost) 1)))
  (:action moveinthelog-step-128-ev161-ev162
    :parameters ()
    :precondition (and (tracepointer ev161) (allowed))
    :effect (and (not (tracepointer ev161)) (tracepointer ev162) (increase (total-cost) 1)))
  (:action moveinthelog-step-1-ev162-ev163
    :parameters ()
    :precondition (and (tracepointer ev162) (allowed))
    :effect (and (not (tracepointer ev162)) (tracepointer ev163) (increase (total-cost) 1)))
  (:action moveinthelog-step-132-ev163-ev164
    :parameters ()
    :precondition (and (tracepointer ev163) (allowed))
    :effect (and (not (tracepointer ev163)) (tracepointer ev164) (increase (total-cost) 1)))
  (:action moveinthelog-step-133-ev164-ev165
    :parameters ()
    :precondition (and (tracepointer ev164) (allowed))
    :effect (and (not (tracepointer ev164)) (tracepointer ev165) (increase (total-cost) 1)))
  (:action moveinthelog-step-14-ev165-ev166
    :parameters ()
    :precondition (and (tracepointer ev165) (allowed))
    :effect (and (not (tracepointer ev165)) (tracepointer ev166) (increase (total-cost) 1)))
  (:action moveinthelog-step-208-ev166-ev167
    :parameters ()
    :precondition (and (tracepointer ev166) (allowed))
    :effect (and (not (tracepointer ev166)) (tracepointer ev167) (increase (total-cost) 1)))
  (:action moveinthelog-step-135-ev167-ev168
    :parameters ()
    :precondition (and (tracepointer ev167) (allowed))
    :effect (and (not (tracepointer ev167)) (tracepointer ev168) (increase (total-cost) 1)))
  (:action moveinthelog-step-136-ev168-ev169
    :parameters ()
    :precondition (and (tracepointer ev168) (allowed))
    :effect (and (not (tracepointer ev168)) (tracepointer ev169) (increase (total-cost) 1)))
  (:action moveinthelog-step-137-ev169-ev170
    :parameters ()
    :precondition (and (tracepointer ev169) (allowed))
    :effect (and (not (tracepointer ev169)) (tracepointer ev170) (increase (total-cost) 1)))
  (:action moveinthelog-step-144-ev170-ev171
    :parameters ()
    :precondition (and (tracepointer ev170) (allowed))
    :effect (and (not (tracepointer ev170)) (tracepointer ev171) (increase (total-cost) 1)))
  (:action moveinthelog-step-143-ev171-ev172
    :parameters ()
    :precondition (and (tracepointer ev171) (allowed))
    :effect (and (not (tracepointer ev171)) (tracepointer ev172) (increase (total-cost) 1)))
  (:action moveinthelog-step-153-ev172-ev173
    :parameters ()
    :precondition (and (tracepointer ev172) (allowed))
    :effect (and (not (tracepointer ev172)) (tracepointer ev173) (increase (total-cost) 1)))
  (:action moveinthelog-step-145-ev173-ev174
    :parameters ()
    :precondition (and (tracepointer ev173) (allowed))
    :effect (and (not (tracepointer ev173)) (tracepointer ev174) (increase (total-cost) 1)))
  (:action moveinthelog-step-153-ev174-ev175
    :parameters ()
    :precondition (and (tracepointer ev174) (allowed))
    :effect (and (not (tracepointer ev174)) (tracepointer ev175) (increase (total-cost) 1)))
  (:action moveinthelog-step-144-ev175-ev176
    :parameters ()
    :precondition (and (tracepointer ev175) (allowed))
    :effect (and (not (tracepointer ev175)) (tracepointer ev176) (increase (total-cost) 1)))
  (:action moveinthelog-step-143-ev176-ev177
    :parameters ()
    :precondition (and (tracepointer ev176) (allowed))
    :effect (and (not (tracepointer ev176)) (tracepointer ev177) (increase (total-cost) 1)))
  (:action moveinthelog-step-154-ev177-ev178
    :parameters ()
    :precondition (and (tracepointer ev177) (allowed))
    :effect (and (not (tracepointer ev177)) (tracepointer ev178) (increase (total-cost) 1)))
  (:action moveinthelog-step-155-ev178-ev179
    :parameters ()
    :precondition (and (tracepointer ev178) (allowed))
    :effect (and (not (tracepointer ev178)) (tracepointer ev179) (increase (total-cost) 1)))
  (:action moveinthelog-step-156-ev179-ev180
    :parameters ()
    :precondition (and (tracepointer ev179) (allowed))
    :effect (and (not (tracepointer ev179)) (tracepointer ev180) (increase (total-cost) 1)))
  (:action moveinthelog-step-162-ev180-ev181
    :parameters ()
    :precondition (and (tracepointer ev180) (allowed))
    :effect (and (not (tracepointer ev180)) (tracepointer ev181) (increase (total-cost) 1)))
  (:action moveinthelog-step-164-ev181-ev182
    :parameters ()
    :precondition (and (tracepointer ev181) (allowed))
    :effect (and (not (tracepointer ev181)) (tracepointer ev182) (increase (total-cost) 1)))
  (:action moveinthelog-step-169-ev182-ev183
    :parameters ()
    :precondition (and (tracepointer ev182) (allowed))
    :effect (and (not (tracepointer ev182)) (tracepointer ev183) (increase (total-cost) 1)))
  (:action moveinthelog-step-170-ev183-ev184
    :parameters ()
    :precondition (and (tracepointer ev183) (allowed))
    :effect (and (not (tracepointer ev183)) (tracepointer ev184) (increase (total-cost) 1)))
  (:action moveinthelog-step-173-ev184-ev185
    :parameters ()
    :precondition (and (tracepointer ev184) (allowed))
    :effect (and (not (tracepointer ev184)) (tracepointer ev185) (increase (total-cost) 1)))
  (:action moveinthelog-step-174-ev185-ev186
    :parameters ()
    :precondition (and (tracepointer ev185) (allowed))
    :effect (and (not (tracepointer ev185)) (tracepointer ev186) (increase (total-cost) 1)))
  (:action moveinthelog-step-175-ev186-ev187
    :parameters ()
    :precondition (and (tracepointer ev186) (allowed))
    :effect (and (not (tracepointer ev186)) (tracepointer ev187) (increase (total-cost) 1)))
  (:action moveinthelog-step-181-ev187-ev188
    :parameters ()
    :precondition (and (tracepointer ev187) (allowed))
    :effect (and (not (tracepointer ev187)) (tracepointer ev188) (increase (total-cost) 1)))
  (:action moveinthelog-step-182-ev188-ev189
    :parameters ()
    :precondition (and (tracepointer ev188) (allowed))
    :effect (and (not (tracepointer ev188)) (tracepointer ev189) (increase (total-cost) 1)))
  (:action moveinthelog-step-183-ev189-ev190
    :parameters ()
    :precondition (and (tracepointer ev189) (allowed))
    :effect (and (not (tracepointer ev189)) (tracepointer ev190) (increase (total-cost) 1)))
  (:action moveinthelog-step-184-ev190-ev191
    :parameters ()
    :precondition (and (tracepointer ev190) (allowed))
    :effect (and (not (tracepointer ev190)) (tracepointer ev191) (increase (total-cost) 1)))
  (:action moveinthelog-step-215-ev191-ev192
    :parameters ()
    :precondition (and (tracepointer ev191) (allowed))
    :effect (and (not (tracepointer ev191)) (tracepointer ev192) (increase (total-cost) 1)))
  (:action moveinthelog-step-185-ev192-ev193
    :parameters ()
    :precondition (and (tracepointer ev192) (allowed))
    :effect (and (not (tracepointer ev192)) (tracepointer ev193) (increase (total-cost) 1)))
  (:action moveinthelog-step-186-ev193-ev194
    :parameters ()
    :precondition (and (tracepointer ev193) (allowed))
    :effect (and (not (tracepointer ev193)) (tracepointer ev194) (increase (total-cost) 1)))
  (:action moveinthelog-step-187-ev194-ev195
    :parameters ()
    :precondition (and (tracepointer ev194) (allowed))
    :effect (and (not (tracepointer ev194)) (tracepointer ev195) (increase (total-cost) 1)))
  (:action moveinthelog-step-190-ev195-ev196
    :parameters ()
    :precondition (and (tracepointer ev195) (allowed))
    :effect (and (not (tracepointer ev195)) (tracepointer ev196) (increase (total-cost) 1)))
  (:action moveinthelog-step-189-ev196-ev197
    :parameters ()
    :precondition (and (tracepointer ev196) (allowed))
    :effect (and (not (tracepointer ev196)) (tracepointer ev197) (increase (total-cost) 1)))
  (:action moveinthelog-step-188-ev197-ev198
    :parameters ()
    :precondition (and (tracepointer ev197) (allowed))
    :effect (and (not (tracepointer ev197)) (tracepointer ev198) (increase (total-cost) 1)))
  (:action moveinthelog-step-191-ev198-ev199
    :parameters ()
    :precondition (and (tracepointer ev198) (allowed))
    :effect (and (not (tracepointer ev198)) (tracepointer ev199) (increase (total-cost) 1)))
  (:action moveinthelog-step-192-ev199-ev200
    :parameters ()
    :precondition (and (tracepointer ev199) (allowed))
    :effect (and (not (tracepointer ev199)) (tracepointer ev200) (increase (total-cost) 1)))
  (:action moveinthelog-step-193-ev200-ev201
    :parameters ()
    :precondition (and (tracepointer ev200) (allowed))
    :effect (and (not (tracepointer ev200)) (tracepointer ev201) (increase (total-cost) 1)))
  (:action moveinthelog-step-195-ev201-ev202
    :parameters ()
    :precondition (and (tracepointer ev201) (allowed))
    :effect (and (not (tracepointer ev201)) (tracepointer ev202) (increase (total-cost) 1)))
  (:action moveinthelog-step-192-ev202-ev203
    :parameters ()
    :precondition (and (tracepointer ev202) (allowed))
    :effect (and (not (tracepointer ev202)) (tracepointer ev203) (increase (total-cost) 1)))
  (:action moveinthelog-step-260-ev203-ev204
    :parameters ()
    :precondition (and (tracepointer ev203) (allowed))
    :effect (and (not (tracepointer ev203)) (tracepointer ev204) (increase (total-cost) 1)))
  (:action moveinthelog-step-194-ev204-ev205
    :parameters ()
    :precondition (and (tracepointer ev204) (allowed))
    :effect (and (not (tracepointer ev204)) (tracepointer ev205) (increase (total-cost) 1)))
  (:action moveinthelog-step-196-ev205-ev206
    :parameters ()
    :precondition (and (tracepointer ev205) (allowed))
    :effect (and (not (tracepointer ev205)) (tracepointer ev206) (increase (total-cost) 1)))
  (:action moveinthelog-step-199-ev206-ev207
    :parameters ()
    :precondition (and (tracepointer ev206) (allowed))
    :effect (and (not (tracepointer ev206)) (tracepointer ev207) (increase (total-cost) 1)))
  (:action moveinthelog-step-200-ev207-ev208
    :parameters ()
    :precondition (and (tracepointer ev207) (allowed))
    :effect (and (not (tracepointer ev207)) (tracepointer ev208) (increase (total-cost) 1)))
  (:action moveinthelog-step-203-ev208-ev209
    :parameters ()
    :precondition (and (tracepointer ev208) (allowed))
    :effect (and (not (tracepointer ev208)) (tracepointer ev209) (increase (total-cost) 1)))
  (:action moveinthelog-step-198-ev209-ev210
    :parameters ()
    :precondition (and (tracepointer ev209) (allowed))
    :effect (and (not (tracepointer ev209)) (tracepointer ev210) (increase (total-cost) 1)))
  (:action moveinthelog-step-201-ev210-ev211
    :parameters ()
    :precondition (and (tracepointer ev210) (allowed))
    :effect (and (not (tracepointer ev210)) (tracepointer ev211) (increase (total-cost) 1)))
  (:action moveinthelog-step-202-ev211-ev212
    :parameters ()
    :precondition (and (tracepointer ev211) (allowed))
    :effect (and (not (tracepointer ev211)) (tracepointer ev212) (increase (total-cost) 1)))
  (:action moveinthelog-step-204-ev212-ev213
    :parameters ()
    :precondition (and (tracepointer ev212) (allowed))
    :effect (and (not (tracepointer ev212)) (tracepointer ev213) (increase (total-cost) 1)))
  (:action moveinthelog-step-208-ev213-ev214
    :parameters ()
    :precondition (and (tracepointer ev213) (allowed))
    :effect (and (not (tracepointer ev213)) (tracepointer ev214) (increase (total-cost) 1)))
  (:action moveinthelog-step-212-ev214-ev215
    :parameters ()
    :precondition (and (tracepointer ev214) (allowed))
    :effect (and (not (tracepointer ev214)) (tracepointer ev215) (increase (total-cost) 1)))
  (:action moveinthelog-step-213-ev215-ev216
    :parameters ()
    :precondition (and (tracepointer ev215) (allowed))
    :effect (and (not (tracepointer ev215)) (tracepointer ev216) (increase (total-cost) 1)))
  (:action moveinthelog-step-210-ev216-ev217
    :parameters ()
    :precondition (and (tracepointer ev216) (allowed))
    :effect (and (not (tracepointer ev216)) (tracepointer ev217) (increase (total-cost) 1)))
  (:action moveinthelog-step-214-ev217-ev218
    :parameters ()
    :precondition (and (tracepointer ev217) (allowed))
    :effect (and (not (tracepointer ev217)) (tracepointer ev218) (increase (total-cost) 1)))
  (:action moveinthelog-step-211-ev218-ev219
    :parameters ()
    :precondition (and (tracepointer ev218) (allowed))
    :effect (and (not (tracepointer ev218)) (tracepointer ev219) (increase (total-cost) 1)))
  (:action moveinthelog-step-215-ev219-ev220
    :parameters ()
    :precondition (and (tracepointer ev219) (allowed))
    :effect (and (not (tracepointer ev219)) (tracepointer ev220) (increase (total-cost) 1)))
  (:action moveinthelog-step-216-ev220-ev221
    :parameters ()
    :precondition (and (tracepointer ev220) (allowed))
    :effect (and (not (tracepointer ev220)) (tracepointer ev221) (increase (total-cost) 1)))
  (:action moveinthelog-step-217-ev221-ev222
    :parameters ()
    :precondition (and (tracepointer ev221) (allowed))
    :effect (and (not (tracepointer ev221)) (tracepointer ev222) (increase (total-cost) 1)))
  (:action moveinthelog-step-69-ev222-ev223
    :parameters ()
    :precondition (and (tracepointer ev222) (allowed))
    :effect (and (not (tracepointer ev222)) (tracepointer ev223) (increase (total-cost) 1)))
  (:action moveinthelog-step-220-ev223-ev224
    :parameters ()
    :precondition (and (tracepointer ev223) (allowed))
    :effect (and (not (tracepointer ev223)) (tracepointer ev224) (increase (total-cost) 1)))
  (:action moveinthelog-step-221-ev224-ev225
    :parameters ()
    :precondition (and (tracepointer ev224) (allowed))
    :effect (and (not (tracepointer ev224)) (tracepointer ev225) (increase (total-cost) 1)))
  (:action moveinthelog-step-223-ev225-ev226
    :parameters ()
    :precondition (and (tracepointer ev225) (allowed))
    :effect (and (not (tracepointer ev225)) (tracepointer ev226) (increase (total-cost) 1)))
  (:action moveinthelog-step-225-ev226-ev227
    :parameters ()
    :precondition (and (tracepointer ev226) (allowed))
    :effect (and (not (tracepointer ev226)) (tracepointer ev227) (increase (total-cost) 1)))
  (:action moveinthelog-step-226-ev227-ev228
    :parameters ()
    :precondition (and (tracepointer ev227) (allowed))
    :effect (and (not (tracepointer ev227)) (tracepointer ev228) (increase (total-cost) 1)))
  (:action moveinthelog-step-229-ev228-ev229
    :parameters ()
    :precondition (and (tracepointer ev228) (allowed))
    :effect (and (not (tracepointer ev228)) (tracepointer ev229) (increase (total-cost) 1)))
  (:action moveinthelog-step-228-ev229-ev230
    :parameters ()
    :precondition (and (tracepointer ev229) (allowed))
    :effect (and (not (tracepointer ev229)) (tracepointer ev230) (increase (total-cost) 1)))
  (:action moveinthelog-step-304-ev230-ev231
    :parameters ()
    :precondition (and (tracepointer ev230) (allowed))
    :effect (and (not (tracepointer ev230)) (tracepointer ev231) (increase (total-cost) 1)))
  (:action moveinthelog-step-227-ev231-ev232
    :parameters ()
    :precondition (and (tracepointer ev231) (allowed))
    :effect (and (not (tracepointer ev231)) (tracepointer ev232) (increase (total-cost) 1)))
  (:action moveinthelog-step-158-ev232-ev233
    :parameters ()
    :precondition (and (tracepointer ev232) (allowed))
    :effect (and (not (tracepointer ev232)) (tracepointer ev233) (increase (total-cost) 1)))
  (:action moveinthelog-step-230-ev233-ev234
    :parameters ()
    :precondition (and (tracepointer ev233) (allowed))
    :effect (and (not (tracepointer ev233)) (tracepointer ev234) (increase (total-cost) 1)))
  (:action moveinthelog-step-234-ev234-ev235
    :parameters ()
    :precondition (and (tracepointer ev234) (allowed))
    :effect (and (not (tracepointer ev234)) (tracepointer ev235) (increase (total-cost) 1)))
  (:action moveinthelog-step-235-ev235-ev236
    :parameters ()
    :precondition (and (tracepointer ev235) (allowed))
    :effect (and (not (tracepointer ev235)) (tracepointer ev236) (increase (total-cost) 1)))
  (:action moveinthelog-step-237-ev236-ev237
    :parameters ()
    :precondition (and (tracepointer ev236) (allowed))
    :effect (and (not (tracepointer ev236)) (tracepointer ev237) (increase (total-cost) 1)))
  (:action moveinthelog-step-238-ev237-ev238
    :parameters ()
    :precondition (and (tracepointer ev237) (allowed))
    :effect (and (not (tracepointer ev237)) (tracepointer ev238) (increase (total-cost) 1)))
  (:action moveinthelog-step-239-ev238-ev239
    :parameters ()
    :precondition (and (tracepointer ev238) (allowed))
    :effect (and (not (tracepointer ev238)) (tracepointer ev239) (increase (total-cost) 1)))
  (:action moveinthelog-step-240-ev239-ev240
    :parameters ()
    :precondition (and (tracepointer ev239) (allowed))
    :effect (and (not (tracepointer ev239)) (tracepointer ev240) (increase (total-cost) 1)))
  (:action moveinthelog-step-241-ev240-ev241
    :parameters ()
    :precondition (and (tracepointer ev240) (allowed))
    :effect (and (not (tracepointer ev240)) (tracepointer ev241) (increase (total-cost) 1)))
  (:action moveinthelog-step-234-ev241-ev242
    :parameters ()
    :precondition (and (tracepointer ev241) (allowed))
    :effect (and (not (tracepointer ev241)) (tracepointer ev242) (increase (total-cost) 1)))
  (:action moveinthelog-step-235-ev242-ev243
    :parameters ()
    :precondition (and (tracepointer ev242) (allowed))
    :effect (and (not (tracepointer ev242)) (tracepointer ev243) (increase (total-cost) 1)))
  (:action moveinthelog-step-236-ev243-ev244
    :parameters ()
    :precondition (and (tracepointer ev243) (allowed))
    :effect (and (not (tracepointer ev243)) (tracepointer ev244) (increase (total-cost) 1)))
  (:action moveinthelog-step-237-ev244-ev245
    :parameters ()
    :precondition (and (tracepointer ev244) (allowed))
    :effect (and (not (tracepointer ev244)) (tracepointer ev245) (increase (total-cost) 1)))
  (:action moveinthelog-step-238-ev245-ev246
    :parameters ()
    :precondition (and (tracepointer ev245) (allowed))
    :effect (and (not (tracepointer ev245)) (tracepointer ev246) (increase (total-cost) 1)))
  (:action moveinthelog-step-310-ev246-ev247
    :parameters ()
    :precondition (and (tracepointer ev246) (allowed))
    :effect (and (not (tracepointer ev246)) (tracepointer ev247) (increase (total-cost) 1)))
  (:action moveinthelog-step-239-ev247-ev248
    :parameters ()
    :precondition (and (tracepointer ev247) (allowed))
    :effect (and (not (tracepointer ev247)) (tracepointer ev248) (increase (total-cost) 1)))
  (:action moveinthelog-step-240-ev248-ev249
    :parameters ()
    :precondition (and (tracepointer ev248) (allowed))
    :effect (and (not (tracepointer ev248)) (tracepointer ev249) (increase (total-cost) 1)))
  (:action moveinthelog-step-241-ev249-ev250
    :parameters ()
    :precondition (and (tracepointer ev249) (allowed))
    :effect (and (not (tracepointer ev249)) (tracepointer ev250) (increase (total-cost) 1)))
  (:action moveinthelog-step-232-ev250-ev251
    :parameters ()
    :precondition (and (tracepointer ev250) (allowed))
    :effect (and (not (tracepointer ev250)) (tracepointer ev251) (increase (total-cost) 1)))
  (:action moveinthelog-step-233-ev251-ev252
    :parameters ()
    :precondition (and (tracepointer ev251) (allowed))
    :effect (and (not (tracepointer ev251)) (tracepointer ev252) (increase (total-cost) 1)))
  (:action moveinthelog-step-235-ev252-ev253
    :parameters ()
    :precondition (and (tracepointer ev252) (allowed))
    :effect (and (not (tracepointer ev252)) (tracepointer ev253) (increase (total-cost) 1)))
  (:action moveinthelog-step-236-ev253-ev254
    :parameters ()
    :precondition (and (tracepointer ev253) (allowed))
    :effect (and (not (tracepointer ev253)) (tracepointer ev254) (increase (total-cost) 1)))
  (:action moveinthelog-step-59-ev254-ev255
    :parameters ()
    :precondition (and (tracepointer ev254) (allowed))
    :effect (and (not (tracepointer ev254)) (tracepointer ev255) (increase (total-cost) 1)))
  (:action moveinthelog-step-238-ev255-ev256
    :parameters ()
    :precondition (and (tracepointer ev255) (allowed))
    :effect (and (not (tracepointer ev255)) (tracepointer ev256) (increase (total-cost) 1)))
  (:action moveinthelog-step-239-ev256-ev257
    :parameters ()
    :precondition (and (tracepointer ev256) (allowed))
    :effect (and (not (tracepointer ev256)) (tracepointer ev257) (increase (total-cost) 1)))
  (:action moveinthelog-step-240-ev257-ev258
    :parameters ()
    :precondition (and (tracepointer ev257) (allowed))
    :effect (and (not (tracepointer ev257)) (tracepointer ev258) (increase (total-cost) 1)))
  (:action moveinthelog-step-241-ev258-ev259
    :parameters ()
    :precondition (and (tracepointer ev258) (allowed))
    :effect (and (not (tracepointer ev258)) (tracepointer ev259) (increase (total-cost) 1)))
  (:action moveinthelog-step-231-ev259-ev260
    :parameters ()
    :precondition (and (tracepointer ev259) (allowed))
    :effect (and (not (tracepointer ev259)) (tracepointer ev260) (increase (total-cost) 1)))
  (:action moveinthelog-step-235-ev260-ev261
    :parameters ()
    :precondition (and (tracepointer ev260) (allowed))
    :effect (and (not (tracepointer ev260)) (tracepointer ev261) (increase (total-cost) 1)))
  (:action moveinthelog-step-135-ev261-ev262
    :parameters ()
    :precondition (and (tracepointer ev261) (allowed))
    :effect (and (not (tracepointer ev261)) (tracepointer ev262) (increase (total-cost) 1)))
  (:action moveinthelog-step-237-ev262-ev263
    :parameters ()
    :precondition (and (tracepointer ev262) (allowed))
    :effect (and (not (tracepointer ev262)) (tracepointer ev263) (increase (total-cost) 1)))
  (:action moveinthelog-step-238-ev263-ev264
    :parameters ()
    :precondition (and (tracepointer ev263) (allowed))
    :effect (and (not (tracepointer ev263)) (tracepointer ev264) (increase (total-cost) 1)))
  (:action moveinthelog-step-239-ev264-ev265
    :parameters ()
    :precondition (and (tracepointer ev264) (allowed))
    :effect (and (not (tracepointer ev264)) (tracepointer ev265) (increase (total-cost) 1)))
  (:action moveinthelog-step-247-ev265-ev266
    :parameters ()
    :precondition (and (tracepointer ev265) (allowed))
    :effect (and (not (tracepointer ev265)) (tracepointer ev266) (increase (total-cost) 1)))
  (:action moveinthelog-step-248-ev266-ev267
    :parameters ()
    :precondition (and (tracepointer ev266) (allowed))
    :effect (and (not (tracepointer ev266)) (tracepointer ev267) (increase (total-cost) 1)))
  (:action moveinthelog-step-249-ev267-ev268
    :parameters ()
    :precondition (and (tracepointer ev267) (allowed))
    :effect (and (not (tracepointer ev267)) (tracepointer ev268) (increase (total-cost) 1)))
  (:action moveinthelog-step-250-ev268-ev269
    :parameters ()
    :precondition (and (tracepointer ev268) (allowed))
    :effect (and (not (tracepointer ev268)) (tracepointer ev269) (increase (total-cost) 1)))
  (:action moveinthelog-step-139-ev269-ev270
    :parameters ()
    :precondition (and (tracepointer ev269) (allowed))
    :effect (and (not (tracepointer ev269)) (tracepointer ev270) (increase (total-cost) 1)))
  (:action moveinthelog-step-251-ev270-ev271
    :parameters ()
    :precondition (and (tracepointer ev270) (allowed))
    :effect (and (not (tracepointer ev270)) (tracepointer ev271) (increase (total-cost) 1)))
  (:action moveinthelog-step-252-ev271-ev272
    :parameters ()
    :precondition (and (tracepointer ev271) (allowed))
    :effect (and (not (tracepointer ev271)) (tracepointer ev272) (increase (total-cost) 1)))
  (:action moveinthelog-step-257-ev272-ev273
    :parameters ()
    :precondition (and (tracepointer ev272) (allowed))
    :effect (and (not (tracepointer ev272)) (tracepointer ev273) (increase (total-cost) 1)))
  (:action moveinthelog-step-259-ev273-ev274
    :parameters ()
    :precondition (and (tracepointer ev273) (allowed))
    :effect (and (not (tracepointer ev273)) (tracepointer ev274) (increase (total-cost) 1)))
  (:action moveinthelog-step-262-ev274-ev275
    :parameters ()
    :precondition (and (tracepointer ev274) (allowed))
    :effect (and (not (tracepointer ev274)) (tracepointer ev275) (increase (total-cost) 1)))
  (:action moveinthelog-step-243-ev275-ev276
    :parameters ()
    :precondition (and (tracepointer ev275) (allowed))
    :effect (and (not (tracepointer ev275)) (tracepointer ev276) (increase (total-cost) 1)))
  (:action moveinthelog-step-257-ev276-ev277
    :parameters ()
    :precondition (and (tracepointer ev276) (allowed))
    :effect (and (not (tracepointer ev276)) (tracepointer ev277) (increase (total-cost) 1)))
  (:action moveinthelog-step-260-ev277-ev278
    :parameters ()
    :precondition (and (tracepointer ev277) (allowed))
    :effect (and (not (tracepointer ev277)) (tracepointer ev278) (increase (total-cost) 1)))
  (:action moveinthelog-step-28-ev278-ev279
    :parameters ()
    :precondition (and (tracepointer ev278) (allowed))
    :effect (and (not (tracepointer ev278)) (tracepointer ev279) (increase (total-cost) 1)))
  (:action moveinthelog-step-273-ev279-ev280
    :parameters ()
    :precondition (and (tracepointer ev279) (allowed))
    :effect (and (not (tracepointer ev279)) (tracepointer ev280) (increase (total-cost) 1)))
  (:action moveinthelog-step-274-ev280-ev281
    :parameters ()
    :precondition (and (tracepointer ev280) (allowed))
    :effect (and (not (tracepointer ev280)) (tracepointer ev281) (increase (total-cost) 1)))
  (:action moveinthelog-step-275-ev281-ev282
    :parameters ()
    :precondition (and (tracepointer ev281) (allowed))
    :effect (and (not (tracepointer ev281)) (tracepointer ev282) (increase (total-cost) 1)))
  (:action moveinthelog-step-32-ev282-ev283
    :parameters ()
    :precondition (and (tracepointer ev282) (allowed))
    :effect (and (not (tracepointer ev282)) (tracepointer ev283) (increase (total-cost) 1)))
  (:action moveinthelog-step-276-ev283-ev284
    :parameters ()
    :precondition (and (tracepointer ev283) (allowed))
    :effect (and (not (tracepointer ev283)) (tracepointer ev284) (increase (total-cost) 1)))
  (:action moveinthelog-step-281-ev284-ev285
    :parameters ()
    :precondition (and (tracepointer ev284) (allowed))
    :effect (and (not (tracepointer ev284)) (tracepointer ev285) (increase (total-cost) 1)))
  (:action moveinthelog-step-74-ev285-ev286
    :parameters ()
    :precondition (and (tracepointer ev285) (allowed))
    :effect (and (not (tracepointer ev285)) (tracepointer ev286) (increase (total-cost) 1)))
  (:action moveinthelog-step-277-ev286-ev287
    :parameters ()
    :precondition (and (tracepointer ev286) (allowed))
    :effect (and (not (tracepointer ev286)) (tracepointer ev287) (increase (total-cost) 1)))
  (:action moveinthelog-step-283-ev287-ev288
    :parameters ()
    :precondition (and (tracepointer ev287) (allowed))
    :effect (and (not (tracepointer ev287)) (tracepointer ev288) (increase (total-cost) 1)))
  (:action moveinthelog-step-286-ev288-ev289
    :parameters ()
    :precondition (and (tracepointer ev288) (allowed))
    :effect (and (not (tracepointer ev288)) (tracepointer ev289) (increase (total-cost) 1)))
  (:action moveinthelog-step-287-ev289-ev290
    :parameters ()
    :precondition (and (tracepointer ev289) (allowed))
    :effect (and (not (tracepointer ev289)) (tracepointer ev290) (increase (total-cost) 1)))
  (:action moveinthelog-step-288-ev290-ev291
    :parameters ()
    :precondition (and (tracepointer ev290) (allowed))
    :effect (and (not (tracepointer ev290)) (tracepointer ev291) (increase (total-cost) 1)))
  (:action moveinthelog-step-55-ev291-ev292
    :parameters ()
    :precondition (and (tracepointer ev291) (allowed))
    :effect (and (not (tracepointer ev291)) (tracepointer ev292) (increase (total-cost) 1)))
  (:action moveinthelog-step-202-ev292-ev293
    :parameters ()
    :precondition (and (tracepointer ev292) (allowed))
    :effect (and (not (tracepointer ev292)) (tracepointer ev293) (increase (total-cost) 1)))
  (:action moveinthelog-step-290-ev293-ev294
    :parameters ()
    :precondition (and (tracepointer ev293) (allowed))
    :effect (and (not (tracepointer ev293)) (tracepointer ev294) (increase (total-cost) 1)))
  (:action moveinthelog-step-292-ev294-ev295
    :parameters ()
    :precondition (and (tracepointer ev294) (allowed))
    :effect (and (not (tracepointer ev294)) (tracepointer ev295) (increase (total-cost) 1)))
  (:action moveinthelog-step-293-ev295-ev296
    :parameters ()
    :precondition (and (tracepointer ev295) (allowed))
    :effect (and (not (tracepointer ev295)) (tracepointer ev296) (increase (total-cost) 1)))
  (:action moveinthelog-step-294-ev296-ev297
    :parameters ()
    :precondition (and (tracepointer ev296) (allowed))
    :effect (and (not (tracepointer ev296)) (tracepointer ev297) (increase (total-cost) 1)))
  (:action moveinthelog-step-295-ev297-ev298
    :parameters ()
    :precondition (and (tracepointer ev297) (allowed))
    :effect (and (not (tracepointer ev297)) (tracepointer ev298) (increase (total-cost) 1)))
  (:action moveinthelog-step-296-ev298-ev299
    :parameters ()
    :precondition (and (tracepointer ev298) (allowed))
    :effect (and (not (tracepointer ev298)) (tracepointer ev299) (increase (total-cost) 1)))
  (:action moveinthelog-step-297-ev299-ev300
    :parameters ()
    :precondition (and (tracepointer ev299) (allowed))
    :effect (and (not (tracepointer ev299)) (tracepointer ev300) (increase (total-cost) 1)))
  (:action moveinthelog-step-298-ev300-ev301
    :parameters ()
    :precondition (and (tracepointer ev300) (allowed))
    :effect (and (not (tracepointer ev300)) (tracepointer ev301) (increase (total-cost) 1)))
  (:action moveinthelog-step-299-ev301-ev302
    :parameters ()
    :precondition (and (tracepointer ev301) (allowed))
    :effect (and (not (tracepointer ev301)) (tracepointer ev302) (increase (total-cost) 1)))
  (:action moveinthelog-step-300-ev302-ev303
    :parameters ()
    :precondition (and (tracepointer ev302) (allowed))
    :effect (and (not (tracepointer ev302)) (tracepointer ev303) (increase (total-cost) 1)))
  (:action moveinthelog-step-301-ev303-ev304
    :parameters ()
    :precondition (and (tracepointer ev303) (allowed))
    :effect (and (not (tracepointer ev303)) (tracepointer ev304) (increase (total-cost) 1)))
  (:action moveinthelog-step-302-ev304-ev305
    :parameters ()
    :precondition (and (tracepointer ev304) (allowed))
    :effect (and (not (tracepointer ev304)) (tracepointer ev305) (increase (total-cost) 1)))
  (:action moveinthelog-step-305-ev305-ev306
    :parameters ()
    :precondition (and (tracepointer ev305) (allowed))
    :effect (and (not (tracepointer ev305)) (tracepointer ev306) (increase (total-cost) 1)))
  (:action moveinthelog-step-304-ev306-ev307
    :parameters ()
    :precondition (and (tracepointer ev306) (allowed))
    :effect (and (not (tracepointer ev306)) (tracepointer ev307) (increase (total-cost) 1)))
  (:action moveinthelog-step-306-ev307-ev308
    :parameters ()
    :precondition (and (tracepointer ev307) (allowed))
    :effect (and (not (tracepointer ev307)) (tracepointer ev308) (increase (total-cost) 1)))
  (:action moveinthelog-step-307-ev308-ev309
    :parameters ()
    :precondition (and (tracepointer ev308) (allowed))
    :effect (and (not (tracepointer ev308)) (tracepointer ev309) (increase (total-cost) 1)))
  (:action moveinthelog-step-308-ev309-ev310
    :parameters ()
    :precondition (and (tracepointer ev309) (allowed))
    :effect (and (not (tracepointer ev309)) (tracepointer ev310) (increase (total-cost) 1)))
  (:action moveinthelog-step-313-ev310-ev311
    :parameters ()
    :precondition (and (tracepointer ev310) (allowed))
    :effect (and (not (tracepointer ev310)) (tracepointer ev311) (increase (total-cost) 1)))
  (:action moveinthelog-step-314-ev311-ev312
    :parameters ()
    :precondition (and (tracepointer ev311) (allowed))
    :effect (and (not (tracepointer ev311)) (tracepointer ev312) (increase (total-cost) 1)))
  (:action moveinthelog-step-310-ev312-ev313
    :parameters ()
    :precondition (and (tracepointer ev312) (allowed))
    :effect (and (not (tracepointer ev312)) (tracepointer ev313) (increase (total-cost) 1)))
  (:action moveinthelog-step-320-ev313-evend
    :parameters ()
    :precondition (and (tracepointer ev313) (allowed))
    :effect (and (not (tracepointer ev313)) (tracepointer evend) (increase (total-cost) 1)))
)
