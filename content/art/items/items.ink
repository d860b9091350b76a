# The treasures, each lit on dark silk. looks.txt says which drawing and colours an item gets.

part display {
  fill ground-35@ground-75 : rect -12 -12 88 88
  soft ground+35/75 9 : oval 32 31 19
  line gold/30 0.4 : oval 32 32 27 ; oval 32 32 28.4
}
picture item 64 64 {
  use display
  use thing_$thing 32 32
  grain 2
}
picture item_def 64 64 {
  use display ground=stone
  use thing_casket 32 32 tone=lacquer
}

part thing_casket {
  shape tone+10>tone-35 0.7 : rect -20 -4 40 20 2
  shape tone+20>tone-10 0.7 : poly -21,-3 -16,-14 16,-14 21,-3
  use cloud_scroll 0 -9 0.7 tone=gold
  shape gold_light>gold-15 0.5 : oval 0 1 4.4
}
part thing_horse | use horse 2 2 1.08
part thing_sword | use sword 0 0 1.15 45
part thing_twin_swords | mirror 0 | use sword 0 0 1.08 38
part thing_sabre | at 0 0 1.12 45 {
  shape snow~iron+10 0.6 : 4,-33! 3,-8 2.4,14! -2.8,14! -3.4,-10 -2,-26
  shape tone 0.6 : rect -1.8 15 3.6 11
  shape gold_light>gold_dark 0.5 : rect -4.6 13 9 2.6 1
  line gold 1.5 : oval 0 29 3.6 2.8
  repeat 7 0 4 | fill tone+20 : oval 0.8 -15 0.7
}
part thing_spear | use spear -5 5 1.25 45
part thing_halberd | at -4 5 1.15 45 | mirror 0 | use halberd
part thing_twin_halberds | mirror 0 | use halberd 0 3 0.95 28
part thing_glaive | at -3 5 1.12 45 {
  use shaft 0 3
  shape snow~iron+15 0.6 : 6,-37! 2,-27 4.4,-24! 1.6,-22! 1.6,-9! -4,-10! -6.6,-20 -3,-30
  brush jade 1.6 : -1,-11 -3,-16 -1,-20 -2,-26
  use tassel 0 6
}
part thing_serpent | at -4 4 1.2 45 {
  use shaft
  flick ink 5.6 : 0,-14 2,-19 -2,-24 1.6,-29 -1,-33 0,-38
  flick steel+25 4.4 : 0,-14 2,-19 -2,-24 1.6,-29 -1,-33 0,-38
  use tassel
}
part thing_trident | at -4 4 1.2 45 {
  use shaft
  shape snow~iron 0.6 : poly 0,-37 2.4,-29 6,-33 4,-14 -4,-14 -6,-33 -2.4,-29
  use tassel
}
part thing_axe | at 0 3 1.1 45 {
  use shaft 0 -2
  shape snow~iron 0.7 : 5,-24! -5,-24 -14,-31! -18,-19 -14,-7! -5,-14 5,-14!
  use stud 0 -19 1.8
}
part thing_whip | at 0 0 1.1 45 {
  repeat 8 0 5.4 | shape steel~iron-30 0.6 : rect -2.4 -30 4.8 5.4 1.8
  shape tone 0.6 : rect -1.7 15 3.4 13
  shape gold 0.5 : oval 0 14 5.6 1.8 ; oval 0 29 2.6
}
part spiked_ball {
  repeat 10 0 0 36 | shape steel 0.5 : poly -2.2,-7 0,-13 2.2,-7
  shape steel>iron-35 0.7 : oval 0 0 8.4
}
part thing_mace | at 0 0 1.1 45 {
  use shaft
  use spiked_ball 0 -18
}
part thing_meteor {
  along 26 : 8,-8 20,6 8,22 -6,10 -18,20 -24,4 | line steel 0.7 : oval 0 0 2 1.1
  use spiked_ball 0 -11 1.2
}
part thing_knives | at -14 20 1 8 | repeat 3 0 0 27 | use sword 0 -23 0.7 0 1.5
part thing_bow {
  use bow 0 0 1 45
  use arrow 1 1 1 135
}
part thing_slips | at 0 0 1 -8 {
  use slips -1 0 0.92
  use seal_stamp 17.4 0 0.62 glyph=title
}
part thing_scroll | at 0 0 1 -8 {
  use scroll
  repeat 7 5 0 | repeat 5 0 4.4 | brush ink/80 1.1 : -16,-9 -14,-9.6 -14.6,-7 -12.8,-7.4
  use seal_stamp -11 5 0.62 glyph=title
}
part thing_map | at 0 0 1 -8 {
  use scroll
  brush azurite 1.8 : -19,4 -8,0 2,8 19,3
  repeat 3 11 1 | shape malachite>celadon 0.4 : poly -16,-2 -12,-11 -9,-6 -7,-8 -4,-1
  fill cinnabar : oval 6 2 1.4
}
part thing_seal {
  shape paper_light~celadon 0.7 : poly -18,2 4,8 4,24 -18,17
  shape celadon-8~jade 0.7 : poly 4,8 19,0 19,15 4,24
  shape paper_light 0.7 : poly -18,2 -2,-4 19,0 4,8
  shape gold_light>gold 0.5 : poly 4,16 9,21 4,24 -2,22
  shape paper_light>celadon 0.7 : -11,1! -10,-8 -16,-12! -12,-18 -6,-23! -5,-17 2,-12 10,-13 13,-21! 16,-12 11,1! 5,1! 1,-4 -4,2!
  fill ink : oval -10.6 -14.6 0.9
  use cloud_scroll 3 -8 0.4 tone=jade
}
part thing_sparrow | use sparrow -4 0 0.92
