# The icon of each kind of facility: a little picture, 64 units square, on its own patch of ground.

part ground | soft tone/75 2.5 : oval 32 54 27 6
part lawn | use ground tone=moss
part rampart {
  shape stone+30>stone-12 0.9 : poly -28,0 -26,-19 -21,-19 -21,-16 -16,-16 -16,-19 -11,-19 -11,-16 11,-16 11,-19 16,-19 16,-16 21,-16 21,-19 26,-19 28,0 {
    repeat 4 0 3.6 | line ink/25 0.5 : -28,-13 28,-13
  }
}
part gateway | fill ink : -5,0! -5,-7 0,-11.5 5,-7 5,0!
part tent {
  shape paper_light~silk 0.9 : 0,-26! 8,-17 19,-12! 20,0! -20,0! -19,-12! -8,-17
  brush lacquer 2.4 : -20,-12 0,-10.5 20,-12
  fill ink : 0,-11! 5,0! -5,0!
}
part palisade | repeat 11 4.8 0 | shape wood+30~wood-10 0.6 : poly -26.4,0 -26.4,-12 -24,-16 -21.6,-12 -21.6,0
part boulder {
  shape stone+35>stone-30 0.9 : poly -9,0 -10,-8 -4,-16 5,-15 10,-7 8,0
  brush ink/50 0.7 : -4,-16 -1,-8 -4,0 ; -1,-8 9,-7
}
part brushwood {
  mirror 0 | shape wood+10 0.7 : poly -18,-2 14,-13 16,-9 -16,2
  shape ochre>leather 0.8 : -7,-20! 7,-20! 6,-17! 12,-9 7,1! -7,1! -12,-9 -6,-17!
}
part fireball {
  shape bamboo>wood 0.9 : oval 0 0 16 | strands wood-40 0.9 9 : -18,-4 -6,-14 10,-17 ; -12,17 6,12 18,0
  brush ink/60 1 : -8,-14 -6,4 6,15 ; 3,-16 5,-2 14,8
}
part stall {
  line wood-10 2 : -15,0 -15,-22 ; 15,0 15,-22
  shape wood+20 0.8 : rect -18 -9 36 9
  repeat 4 8 0 | shape gamboge>flame 0.5 : oval -12 -11.5 3.2
  shape paper_light 0.8 : poly -16,-32 16,-32 22,-19 -22,-19 {
    repeat 4 11 0 | fill tone : poly -18,-32 -12.5,-32 -14,-19 -20,-19
  }
}
part paddy {
  shape moss+25>moss-10 0.9 : poly 12,34 52,34 61,56 3,56
  line earth 1.2 : 32,34 32,56 ; 8,44 56,44
  repeat 3 13 0 | use sheaf 19 30 1.15
}
# What a hall is for hangs beside it on a roundel.
part office {
  use lawn
  use hall 28 53 1.2
}
part grade | use token 53 12 0.9 tone=lacquer

picture facility_city 64 64 {
  use lawn
  use hall 32 26 0.7 tone=tile
  use hall 32 41 0.95 tone=tile
  use rampart 32 56
  use gateway 32 56
}
picture facility_station 64 64 {
  mirror 32 | shape jade>earth 0.8 : poly 1,55 3,22 9,10 16,24 22,55
  use hall 32 39 0.8 tone=tile
  use rampart 32 56 0.85
  use gateway 32 56
}
picture facility_harbor 64 64 {
  use ground tone=water
  use hall 21 38 0.8 tone=tile
  repeat 4 9 0 | line wood-20 2 : 6,40 6,52
  shape wood+20 0.7 : rect 2 38 36 3.5
  use sail 45 48 0.85
  use hull 44 49 0.62
}
picture facility_zhen 64 64 {
  use lawn
  use pennant 32 29 tone=cinnabar
  use tent 32 54 1.15
}
picture facility_zhai 64 64 {
  use lawn
  use pennant 32 24 0.85 tone=cinnabar
  use tent 32 48
  use palisade 32 56
}
picture facility_chengzhai 64 64 {
  use lawn
  mirror 32 | use pennant 47 38 tone=cinnabar
  use tent 32 42
  use rampart 32 56
  use gateway 32 56
}
picture facility_jianlou 64 64 {
  use lawn
  use scaffold 32 56
  shape wood+15 0.8 : rect 21 21 22 7
  use roof 32 15 0.75 tone=bamboo
  use bow 52 40 0.5 tone=lacquer
}
picture facility_liannulou 64 64 {
  use lawn
  shape stone+30~stone-15 0.9 : poly 17,56 21,28 43,28 47,56
  use hall 32 29 0.85 tone=lacquer
  use crossbow 32 43 0.42
}
picture facility_tulei 64 64 {
  use lawn
  shape ochre+20>earth 0.9 : 4,55! 11,33! 32,31 53,33! 60,55! {
    repeat 4 0 5 | brush leather/60 0.9 : 4,37 32,36 60,37
  }
}
picture facility_shiqiang 64 64 {
  use lawn
  use rampart 32 56
  use rampart 32 43 0.92
}
picture facility_toushitai 64 64 {
  use lawn
  use catapult 31 42
  use rampart 32 57 0.85
}
picture facility_taigutai 64 64 {
  use lawn
  use scaffold 32 56 0.9
  use drum 32 25 1.15
}
picture facility_junyuetai 64 64 {
  use lawn
  line lacquer 2.6 : 12,55 12,20 ; 52,55 52,20 ; 12,25 52,25
  use roof 32 20 1.25 tone=jade
  repeat 3 12 0 | shape gold_light>bronze 0.7 : 20,26! 24,30 25,43! 20,41 15,43! 16,30
}
picture facility_shibingbazhen 64 64 {
  soft plum/45 4 : oval 32 42 26 14
  use boulder 24 29 0.7
  use boulder 40 29 0.7
  mirror 32 {
    use boulder 11 38 0.8
    use boulder 11 51 0.85
    use boulder 24 59 0.9
  }
}
picture facility_genjudi1 64 64 {
  use lawn
  use pennant 32 27 tone=gamboge
  use hall 32 48 tone=bamboo
  use palisade 32 57 0.9
}
picture facility_genjudi_zei 64 64 {
  use ground tone=earth
  shape iron>earth 0.8 : poly 6,52 16,20 26,30 40,12 58,52
  use pennant 22 34 1.15 tone=night
  use palisade 32 57
  use gateway 32 57
}
picture facility_huozhong 64 64 {
  use ground tone=earth
  use flame 32 27 0.8
  use brushwood 32 54
}
picture facility_huoyanzhong 64 64 {
  use ground tone=ochre
  use flame 32 23 1.35
  use brushwood 32 54
}
picture facility_yehuozhong 64 64 {
  use ground tone=cinnabar
  mirror 32 | use flame 17 36 1.2 -20
  use flame 32 23 1.45
  use brushwood 32 54
}
picture facility_huoqiu 64 64 {
  use ground tone=earth
  use flame 34 20 0.8
  use fireball 32 40
}
picture facility_huoyanqiu 64 64 {
  use ground tone=ochre
  use flame 33 23 1.5
  use fireball 32 40
}
picture facility_yehuoqiu 64 64 {
  use ground tone=cinnabar
  mirror 32 | use flame 17 31 1.3 -30
  use flame 32 22 1.45
  use fireball 32 40
}
picture facility_huochuan 64 64 {
  mirror 32 | use flame 21 34 1.05
  use flame 32 27 1.6
  use hull 32 45
}
picture facility_luoshi 64 64 {
  use ground tone=earth
  use boulder 32 39 1.5
  mirror 32 | use boulder 19 56 1.35
}
picture facility_difang 64 64 {
  fill water>azurite : rect 5 24 54 20 4
  repeat 3 16 0 | use cloud_scroll 16 30 0.6 tone=snow
  shape ochre+20>earth 0.9 : poly 2,56 7,37 57,37 62,56
  repeat 7 7 0 | line wood-20 1.6 : 11,35 11,54
}
picture facility_qiantan 64 64 {
  fill water+20>water : oval 32 42 29 15
  shape paper>silk 0.6 : 12,42 24,35 38,38 28,44 ; 34,49 44,43 53,45 46,51
  use boulder 24 40 0.5
}
picture facility_shanyue 64 64 {
  shape azurite>celadon 0.9 : poly 24,56 38,24 45,17 52,30 62,56
  shape malachite>silk 0.9 : poly 2,56 12,30 17,29 25,7 32,16 46,56
  flick ink/60 1 : 25,8 23,26 28,44 ; 13,30 14,48
}
picture facility_changcheng 64 64 {
  shape jade>silk 0.8 : 1,58! 14,40 34,32 50,40 63,58!
  use rampart 17 50 0.58 -22
  use rampart 47 50 0.58 22
  shape stone+30~stone-10 0.9 : poly 23,47 24,19 28,19 28,22 36,22 36,19 40,19 41,47
  use gateway 32 37 0.7
}
picture facility_yiji 64 64 {
  use lawn
  shape stone+30~stone-15 0.9 : poly 12,55 13,22 17,26 22,20 23,55 ; 30,55! 30,20 38,13 46,20 46,55!
  repeat 5 0 5.5 | brush ink/70 1.2 : 35,24 38,23 37,26 41,25
  use boulder 51 57 0.7
}
picture facility_miao 64 64 {
  use lawn
  use hall 32 35 0.8 tone=gamboge
  use hall 32 55 1.2 tone=gamboge
}
picture facility_tongquetai 64 64 {
  use lawn
  use hall 32 43 0.95 tone=jade
  use rampart 32 57 0.85
  use sparrow 32 11 0.36
}
picture facility_shichangl1 64 64 {
  use lawn
  use stall 30 54 1.2 tone=cinnabar
  use coin 52 50 0.85
}
picture facility_shichangl2 64 64 {
  use facility_shichangl1
  use grade glyph=2
}
picture facility_shichangl3 64 64 {
  use facility_shichangl1
  use grade glyph=3
}
picture facility_nongchangl1 64 64 | use paddy
picture facility_nongchangl2 64 64 {
  use paddy
  use grade glyph=2
}
picture facility_nongchangl3 64 64 {
  use paddy
  use grade glyph=3
}
picture facility_bingshel1 64 64 {
  use pennant 14 32 1.1 tone=cinnabar
  use office tone=tile
  use icon_soldier 33 30 0.95
}
picture facility_bingshel2 64 64 {
  use facility_bingshel1
  use grade glyph=2
}
picture facility_bingshel3 64 64 {
  use facility_bingshel1
  use grade glyph=3
}
picture facility_duanyechangl1 64 64 {
  use ground tone=earth
  shape ochre>leather 0.9 : poly 6,55 13,26 15,10 25,10 27,26 34,55
  use gateway 20 55 1.6
  use flame 20 48 0.6
  shape steel>iron-20 0.9 : 29,40! 60,40! 53,46 52,51 56,56! 36,56! 40,50 37,45
  line wood 2.4 : 44,31 59,20
  shape iron 0.8 : poly 37,27 43,23 50,34 44,38
}
picture facility_jiushel1 64 64 {
  use office tone=bamboo
  use horse 45 42 0.6 tone=wood mane=hair_black
}
picture facility_gongfang 64 64 {
  use office tone=wood
  line ink 4.2 : 31.9,61.6 51.4,39.5
  line wood+25 2.4 : 31.9,61.6 51.4,39.5
  shape wood+15>wood-15 0.7 : poly 62.3,42.8 54.6,50.4 40.5,36.2 48.1,28.6
  line wood-30 1 : 46.6,30.1 60.8,44.3
  line wood-30 1 : 42,34.7 56.2,48.9
}
picture facility_zaochuanchang 64 64 {
  use ground tone=water
  use scaffold 32 46 1.05
  line wood 2.2 : 14,12 52,12
  line ink_soft 0.8 : 50,12 50,34
  use hull 32 44
}
picture facility_zaobichang 64 64 {
  use office tone=tile
  use icon_gold 31 29 1.05
}
picture facility_gucang 64 64 {
  use lawn
  shape paper~silk-15 0.9 : 14,28! 50,28! 48,53! 32,56 16,53!
  shape gamboge+20>ochre 0.9 : 32,7! 42,20 56,30! 32,34 8,30! 22,20
  use seal_stamp 32 44 0.75 glyph=穀
}
picture facility_fujietai 64 64 {
  use lawn
  use rampart 32 57 0.8
  line wood-20 2 : 28,42 28,8 33,4 39,8
  repeat 3 0 9 | shape cinnabar+10>lacquer 0.7 : 39,8! 44,17! 39,16 34,17!
}
picture facility_junshifu 64 64 {
  use office tone=lacquer
  use token 49 47 1.15 tone=lacquer glyph=軍
}
picture facility_rencaifu 64 64 {
  use office tone=jade
  use token 49 47 1.15 tone=jade glyph=才
}
picture facility_waijiaofu 64 64 {
  use office tone=azurite
  use token 49 47 1.15 tone=azurite glyph=交
}
picture facility_jiluefu 64 64 {
  use office tone=plum
  use token 49 47 1.15 tone=plum glyph=計
}
picture facility_lianbingsuo 64 64 {
  use ground tone=ochre
  mirror 32 | use spear 32 32 0.95 38
  shape paper_light 0.9 : oval 32 36 15
  line cinnabar 3 : oval 32 36 9.5
  fill cinnabar : oval 32 36 3.6
}
picture facility_dashichang 64 64 {
  use lawn
  use hall 32 36 1.1 tone=gamboge
  use stall 17 57 0.68 tone=cinnabar
  use stall 47 57 0.68 tone=azurite
}
picture facility_yushi 64 64 {
  use ground tone=water
  use stall 30 50 1.15 tone=azurite
  shape snow>water 0.9 : 18,50! 30,42 48,49! 58,43! 55,50! 58,58! 48,52! 30,58
  fill ink : oval 25 49 1.2
}
picture facility_heishi 64 64 {
  use ground tone=night
  use stall 30 54 1.2 tone=night
  use token 52 50 0.9 tone=night glyph=黑
}
picture facility_juntunnong 64 64 {
  use paddy
  use pennant 7 36 1.25 tone=cinnabar
  use tent 48 58 0.7
}
