# The icon of each weapon and ship, on a roundel whose colour tells the arms apart.

part weapon_disc {
  shape gold_light>gold_dark 0.8 : oval 32 32 30.5
  shape paper_light@tone+35 0.5 : oval 32 32 28
}
part carriage {
  shape wood 0.7 : rect -21 -4 42 4.5 1
  mirror 0 | use wheel 13 2 0.62
}
part catapult {
  line ink 4 : poly -12,0 0,-22 12,0 ; -14,-10 19,-36
  line wood+20 2.6 : poly -12,0 0,-22 12,0 ; -14,-10 19,-36
  line ink_soft 0.7 : -14,-10 -19,-2 ; -13,-10 -15,-2 ; 19,-36 21,-28
  shape stone+20>stone-25 0.8 : oval 21 -25 4.4
  use stud 0 -21.5 1.2
}
picture weapon_jian 64 64 {
  use weapon_disc tone=stone
  use sword 32 32 1.05 42 tone=lacquer
}
picture weapon_qiang 64 64 {
  use weapon_disc tone=cinnabar
  use spear 31 34 1.1 42
}
picture weapon_ji 64 64 {
  use weapon_disc tone=azurite
  use halberd 29 34 1.05 35
}
picture weapon_nu 64 64 {
  use weapon_disc tone=jade
  use crossbow 32 33 0.9
}
picture weapon_junma 64 64 {
  use weapon_disc tone=gamboge
  clip : oval 32 32 28 | use horse 33 34 0.95 tone=wood+5 mane=hair_black
}
picture weapon_chongche 64 64 {
  use weapon_disc tone=earth
  shape wood+25>wood 0.8 : rect 8 33 50 6 2
  shape steel>iron 0.8 : poly 2,36 11,31 11,41
  shape leather+25>leather 0.9 : poly 22,18 46,18 53,35 15,35
  line gold 0.9 : 28,18 25,35 ; 34,18 34,35 ; 40,18 43,35
  use carriage 34 46 0.95
}
picture weapon_jinglan 64 64 {
  use weapon_disc tone=earth
  use scaffold 32 50
  shape lacquer 0.8 : rect 21 15 22 8
  use roof 32 12 0.62 tone=tile
  use carriage 32 52 0.8
}
part scaffold {
  line ink 3 : -12,0 -8,-34 ; 12,0 8,-34
  line wood-10 1.3 : poly -12,-1 10,-14 -8,-27 8,-27 -10,-14 12,-1 ; -10,-14 10,-14
  line wood+20 1.8 : -12,0 -8,-34 ; 12,0 8,-34
}
picture weapon_toushi 64 64 {
  use weapon_disc tone=earth
  use catapult 30 47
  use carriage 31 49 0.95
}
picture weapon_mushou 64 64 {
  use weapon_disc tone=earth
  use flame 11 32 0.8 -100
  shape wood+25>wood-10 0.9 : 17,22! 22,16 26,10! 29,16 36,23 52,26 55,43! 22,43! 24,36! 17,36! 24,31! 16,28!
  line gold 1 : 36,24 34,42 ; 43,25 42,42 ; 49,26 49,42
  shape gamboge 0.6 : oval 23 23 2.2
  use carriage 37 47 0.88
}
picture weapon_zouke 64 64 {
  use weapon_disc tone=water
  shape bamboo+20>bamboo-20 0.8 : 23,38! 25,28 33,26 41,28 43,38!
  line wood 0.7 : 29,27 28,38 ; 37,27 38,38
  use pennant 18 37 0.8 tone=cinnabar
  use hull 32 38 0.85
}
picture weapon_louchuan 64 64 {
  use weapon_disc tone=water
  use hall 32 28 0.62 tone=tile
  use hall 32 43 0.85 tone=tile
  use hull 32 43 0.92
}
picture weapon_doujian 64 64 {
  use weapon_disc tone=azurite
  use sail 20 39 0.72
  use sail 37 40 0.95
  repeat 6 6 0 | shape lacquer 0.6 : rect 14 36 5 7 1
  use hull 32 43 0.98
}
picture weapon_zoru 64 64 {
  use weapon_disc tone=moss
  line wood-20 2 : 4,34 22,39
  shape paper>silk 0.8 : oval 27 32 9 6 ; oval 43 32 9 6
  shape paper>silk 0.8 : oval 35 24 9 6
  shape wood+15 0.8 : rect 16 35 38 6 1
  use wheel 36 46
}
