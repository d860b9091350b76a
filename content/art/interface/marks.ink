# Seasons, legion numbers, the states of an army, and the marks of the minimap.

part season_disc {
  shape gold_light>gold_dark 0.8 : oval 24 24 23
  shape paper_light>tone 0.5 : oval 24 24 20.5
}
picture spring 48 48 {
  use season_disc tone=celadon+30
  flick wood-30 3 : 8,36 19,28! 26,26 38,12
  flick wood-30 1.8 : 19,28 18,19 15,13
  use blossom 29 27 1.5 tone=blossom-8
  use blossom 16 17 1.05 tone=blossom-8
  use blossom 34 14 0.8 tone=cinnabar+30
}
picture summer 48 48 {
  use season_disc tone=water+20
  shape jade>malachite 0.6 : oval 24 35 15 4.5
  at 24 33 {
    mirror 0 | shape blossom-10>paper_light 0.6 : 0,0! 10,-2 17,-10! 6,-9 ; 0,0! 9,-7 11,-18! 2,-11
    shape cinnabar+35>paper_light 0.6 : 0,0! 6,-10 0,-23! -6,-10
  }
}
picture autumn 48 48 {
  use season_disc tone=gamboge+35
  at 24 28 1 -105 | repeat 7 0 0 35 | fill cinnabar : 0,1! 3.6,-8 0,-17! -3.6,-8
  at 24 28 1 -105 | repeat 7 0 0 35 | flick lacquer_dark 0.7 : 0,0 0,-14
  flick lacquer_dark 1.6 : 24,27 24,35 27,41
}
picture winter 48 48 {
  use season_disc tone=azurite+35
  at 24 24 {
    repeat 6 0 0 60 | line azurite 3.4 : 0,0 0,-15 ; poly -4,-13 0,-8.5 4,-13
    repeat 6 0 0 60 | line snow 1.6 : 0,0 0,-15 ; poly -4,-13 0,-8.5 4,-13
  }
}

part token {
  shape gold_light>gold_dark 0.8 : oval 0 0 11.4
  fill tone+12>tone-25 : oval 0 0 9.6
  text paper_light 14 0 0 $glyph
}
picture nums_0 24 24 | use token 12 12 tone=night glyph=0
picture nums_1 24 24 | use token 12 12 tone=night glyph=1
picture nums_2 24 24 | use token 12 12 tone=night glyph=2
picture nums_3 24 24 | use token 12 12 tone=night glyph=3
picture nums_4 24 24 | use token 12 12 tone=night glyph=4
picture nums_5 24 24 | use token 12 12 tone=night glyph=5
picture nums_6 24 24 | use token 12 12 tone=night glyph=6
picture nums_7 24 24 | use token 12 12 tone=night glyph=7
picture nums_8 24 24 | use token 12 12 tone=night glyph=8
picture nums_9 24 24 | use token 12 12 tone=night glyph=9

# Awaiting orders, done, allied, delegated, delegated and done, under truce.
picture badge_0 28 28 | use token 14 14 1.17 tone=cinnabar glyph=令
picture badge_1 28 28 | use token 14 14 1.17 tone=iron glyph=休
picture badge_2 28 28 | use token 14 14 1.17 tone=jade glyph=盟
picture badge_3 28 28 | use token 14 14 1.17 tone=azurite glyph=委
picture badge_4 28 28 | use token 14 14 1.17 tone=iron glyph=委
picture badge_5 28 28 | use token 14 14 1.17 tone=plum glyph=和
# The same for Korean, in the Hangul readings of those characters, and for English, in signs: awaiting orders,
# done, allied, delegated to the computer, delegated and done, under truce.
picture badge_0_kr 28 28 | use token 14 14 1.17 tone=cinnabar glyph=령
picture badge_1_kr 28 28 | use token 14 14 1.17 tone=iron glyph=휴
picture badge_2_kr 28 28 | use token 14 14 1.17 tone=jade glyph=맹
picture badge_3_kr 28 28 | use token 14 14 1.17 tone=azurite glyph=위
picture badge_4_kr 28 28 | use token 14 14 1.17 tone=iron glyph=위
picture badge_5_kr 28 28 | use token 14 14 1.17 tone=plum glyph=화
picture badge_0_en 28 28 | use token 14 14 1.17 tone=cinnabar glyph=!
picture badge_1_en 28 28 | use token 14 14 1.17 tone=iron glyph=✓
picture badge_2_en 28 28 | use token 14 14 1.17 tone=jade glyph=&
picture badge_3_en 28 28 | use token 14 14 1.17 tone=azurite glyph=A
picture badge_4_en 28 28 | use token 14 14 1.17 tone=iron glyph=A
picture badge_5_en 28 28 | use token 14 14 1.17 tone=plum glyph==
picture sz_ui_first 56 56 | use token 28 28 2.35 tone=cinnabar glyph=先
picture sz_ui_second 56 56 | use token 28 28 2.35 tone=azurite glyph=後
# The same for Korean, which writes them in Hangul.
picture sz_ui_first_kr 56 56 | use token 28 28 2.35 tone=cinnabar glyph=선
picture sz_ui_second_kr 56 56 | use token 28 28 2.35 tone=azurite glyph=후
# And for English, in words small enough for the disc.
part token_word {
  shape gold_light>gold_dark 0.8 : oval 0 0 11.4
  fill tone+12>tone-25 : oval 0 0 9.6
  text paper_light 8.5 0 0 $glyph
}
picture sz_ui_first_en 56 56 | use token_word 28 28 2.35 tone=cinnabar glyph=1st
picture sz_ui_second_en 56 56 | use token_word 28 28 2.35 tone=azurite glyph=2nd

picture minimap_city 24 24 {
  shape paper_light>paper_dark 1.1 : poly 3,22 4,13 20,13 21,22
  fill ink : 9.5,22! 9.5,18 12,16 14.5,18 14.5,22!
  shape paper_light 1.1 : 1,10! 5,8 8,3! 16,3! 19,8 23,10! 19,13! 5,13!
}
picture minimap_station 24 24 {
  shape paper_light>paper_dark 1.1 : poly 2,21 3,5 8,5 8,9 16,9 16,5 21,5 22,21
  fill ink : 8.5,21! 8.5,16 12,13 15.5,16 15.5,21!
}
picture minimap_harbour 24 24 {
  shape paper_light 1.1 : 8,2! 16,5 19,13! 8,13!
  shape paper_light>paper_dark 1.1 : 1,14! 23,14! 18,21! 6,21!
}
picture minimap_army 24 24 | shape white 1.4 : poly 12,2 21,21 12,16.5 3,21
picture minimap_color 24 24 | shape white 1.2 : oval 12 12 10.5
picture minimap_ring 32 32 | line white 2.6 : oval 16 16 14
