# The pieces that landscapes are put together from. Whole scenes are 1280 by 720; "sky" and "haze" set the hour,
# "crest", "slope" and "foot" the colours of the mountains.

part heavens {
  fill sky>haze : rect 0 0 1280 520
  fill haze : rect 0 519 1280 201
  scatter 7 : rect 0 20 1280 300 | soft haze+30/30 26 : oval 0 0 190 16
}
part sun {
  soft tone/35 50 : oval 0 0 105
  fill tone/92>tone/55 : oval 0 0 62
}
part mist | soft haze/85 24 : oval 0 0 260 24
part far_range {
  mountain crest/34>haze/45 crest/30 : -40,470 60,330 130,360 220,270 300,350 400,380 470,470 ; 380,480 470,390 540,410 610,352 690,420 780,480 ; 700,480 800,380 860,400 950,300 1010,340 1090,250 1180,350 1320,470
  use mist 300 455 1.3
  use mist 900 462 1.4
}
part river {
  fill water/0>water/75 : rect 0 450 1280 270
  scatter 170 : rect 0 510 1280 210 | brush crest-20/26 1.2 : -22,1 -11,-2 0,1 11,-2 22,1
}
part left_massif {
  mountain crest>slope+20 ink/70 : -60,520 -10,300 40,170 85,130 125,215 160,240 200,360 270,520
  mountain crest+8>slope+25 ink/70 : 110,540 170,400 215,290 250,262 285,340 320,385 400,540
  use mist 220 500
  mountain slope>foot ink/80 : -80,640 -20,430 40,350 90,380 130,450 190,490 260,640
  mountain slope+8>foot ink/80 : 170,620 250,520 310,480 370,520 430,550 500,620
  use mist 330 612 0.9
}
part right_massif {
  mountain crest>slope+20 ink/70 : 1040,520 1110,330 1160,200 1205,150 1245,220 1290,260 1360,520
  mountain crest+8>slope+25 ink/70 : 900,540 975,420 1020,330 1060,318 1095,400 1140,440 1200,540
  use mist 1080 510
  mountain slope>foot ink/80 : 1080,650 1150,490 1210,400 1260,420 1310,480 1380,650
}
part needles {
  soft malachite-25/85 3 : oval 0 -2 17 5
  strands ink/85 0.8 15 : 0,3 -10,0 -22,-2 ; 0,3 0,-4 0,-12 ; 0,3 10,0 22,-2
}
part pine {
  flick ink 10 : 0,0 -4,-30 12,-62 6,-96 24,-132
  flick wood 5.5 : 0,0 -4,-30 12,-62 6,-96 24,-132
  flick ink 4 : 10,-60 40,-72 78,-62 ; 8,-84 -18,-92 -44,-84 ; 10,-104 38,-110 58,-104
  scatter 8 8 : rect 36 -76 50 14 | use needles
  scatter 6 8 : rect -52 -98 40 12 | use needles
  scatter 6 8 : rect 26 -118 40 12 | use needles
  scatter 7 8 : rect -2 -142 46 14 | use needles
}
part near_bank {
  mountain malachite-30>earth-25 ink : -60,900 -40,640 40,590 130,612 220,660 330,700 420,900
  use pine 60 620 1.25
  use pine 170 660 0.8 8
}
part wall {
  shape stone+25>stone-15 0.6 : poly -110,0 -107,-20 107,-20 110,0 | repeat 5 0 3.6 | line ink/18 0.4 : -110,-17 110,-17
  repeat 27 8 0 | shape stone+25 0.5 : rect -106.4 -23.4 4.8 3.6
}
part city {
  mirror 0 {
    use hall 46 -18 0.75 tone=tile
    use pennant 68 -20 0.95 tone=cinnabar
    use hall 94 -32 0.55 tone=tile
    use hall 94 -20 0.75 tone=tile
  }
  use hall 0 -55 0.75 tone=tile
  use hall 0 -39 1 tone=tile
  use hall 0 -20 1.3 tone=tile
  use wall
  fill ink : -7,0! -7,-9 0,-15 7,-9 7,0!
}
part junk {
  use sail -13 -2 0.7
  use sail 6 -2
  use hull
}
part fleet {
  use junk 600 530 0.4
  use junk 660 546 0.55
  use junk 545 566 0.65
  use junk 700 610 1
  use junk 560 660 1.25
}
part geese | along 7 : poly 0,0 70,22 ; poly 4,-4 84,-18 | brush ink/75 1.7 : -5,-3 -2,-2 0,1! 3,-3 7,-5
part spearman {
  line ink 0.9 : 5,0 7,-44
  fill ink : -5,0! -4,-16 -2,-19! -3,-23 0,-26 3,-23 2,-19! 5,-15 5,0! ; poly 5.8,-43 7.2,-50 8.2,-43
}
part war_banner {
  line ink 2.4 : 0,0 0,-150
  fill ink : poly -3,-148 0,-164 3,-148
  shape tone+8~tone-25 1.2 : 1,-146! 24,-150 48,-143 72,-147! 68,-114 74,-82! 50,-78 26,-85 1,-80!
  along 7 : 72,-147 68,-114 74,-82 | shape gold 0.6 : -4.6,0! 2,-13! 4.6,0!
  fill paper_light/92 : oval 35 -114 23
  text ink 33 35 -114 $glyph
}
# An army on the skyline, 700 wide, marching to the right.
part host {
  fill ink/92 : -20,120! -20,-4! 160,-8 420,2 640,40 760,120!
  along 60 : 0,-2 160,-4 420,6 600,36 | scatter 2 5 : rect -5 0 10 10 | use spearman
  along 7 : 0,-2 160,-4 420,6 600,36 | use pennant 0 -10 2.6
}
part tents | scatter 16 : rect -150 -16 300 32 | shape paper_light~silk 0.8 : 0,-24! 8,-15 19,-10! 20,0! -20,0! -19,-10! -8,-15
part blaze {
  soft ink/45 26 : -20,-30 10,-150 130,-260 190,-230 70,-120 30,-20
  soft flame/80 24 : oval 0 -22 70 44
  scatter 12 14 : rect -46 -14 92 16 | fill gamboge+20/30>cinnabar/90 : -12,8 -12,-14 -2,-36 8,-70! 8,-38 16,-12 10,8
  scatter 8 14 : rect -36 -4 72 10 | fill gold_light/95 : -6,6 -5,-10 4,-34! 7,-8 5,6
  scatter 30 : rect -70 -170 190 140 | fill gamboge : oval 0 0 1.5
}
part islet | mountain slope>foot ink/80 : -220,130 -170,30 -110,0 0,-4 110,-2 170,24 240,130
part citadel {
  use islet 0 -12
  use city
  mirror 0 | use pine 128 8 0.36
  mountain slope-12>foot ink/80 : -200,110 -150,22 -104,-8 -60,8 -10,110 ; 10,110 60,10 108,-10 160,20 220,110
}
part land {
  use far_range
  use river
  use left_massif
  use right_massif
}
part realm {
  use land
  use citadel 1040 590 1.3
  use fleet
  use near_bank
  use geese 250 110
}
part aged {
  soft earth-30/42 60 : rect -200 -200 1680 200 ; rect -200 720 1680 200 ; rect -200 0 200 720 ; rect 1280 0 200 720
  grain 3
}
part by_day | use $scene sky=silk+18 haze=paper crest=azurite slope=jade-8 foot=ochre+25
part at_dusk | use $scene sky=lacquer+10 haze=gamboge+30 crest=indigo slope=plum-20 foot=ochre-15
part by_night | use $scene sky=indigo-45 haze=indigo+18 crest=night slope=indigo-30 foot=indigo water=indigo
part in_autumn | use $scene sky=ochre+25 haze=paper_dark+15 crest=malachite-15 slope=ochre-10 foot=silk
part in_rain | use $scene sky=tile haze=mist crest=indigo slope=malachite foot=celadon
part in_winter | use $scene sky=tile+30 haze=snow-8 crest=snow slope=tile+20 foot=mist
