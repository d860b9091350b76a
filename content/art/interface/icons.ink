# Icons of commands and quantities, 32 units square. They are outlined, to read on paper and on lacquer alike.

part bar_stroke | shape gold_light>gold 0.9 : rect -11 -2.3 22 4.6 2
part cross | shape gold_light>gold 0.9 : poly -2.4,-12 2.4,-12 2.4,-2.4 12,-2.4 12,2.4 2.4,2.4 2.4,12 -2.4,12 -2.4,2.4 -12,2.4 -12,-2.4 -2.4,-2.4
picture icon_close 32 32 | use cross 16 16 1.05 45
picture icon_plus 32 32 | use cross 16 16
picture icon_minus 32 32 | use bar_stroke 16 16
picture icon_menu 32 32 | repeat 3 0 8 | use bar_stroke 16 8
picture icon_settings 32 32 | at 16 16 {
  repeat 8 0 0 45 | shape gold_light>gold 0.8 : poly -2.2,-14 2.2,-14 3,-8 -3,-8
  shape gold_light>gold 0.8 : oval 0 0 10
  fill ink : oval 0 0 4.2
}
picture icon_search 32 32 {
  use bar_stroke 22 22 0.8 45
  shape gold_light>gold 0.9 : oval 13 13 10
  shape mist>water 0.7 : oval 13 13 6.8
}
picture icon_info 32 32 | use token 16 16 1.25 tone=azurite glyph=i
picture icon_back 32 32 | shape gold_light>gold 0.9 : 2,13! 13,4! 13,10! 24,12 29,20 25,29! 23,20 13,17! 13,22!
picture icon_lock 32 32 {
  line ink 4.4 : 10,15 10,8 16,3.5 22,8 22,15
  line steel 2.6 : 10,15 10,8 16,3.5 22,8 22,15
  shape gold_light>gold-15 0.9 : rect 5 14 22 15 2
  fill ink : oval 16 20 2.2 ; rect 15 20 2 6
}
picture icon_star 32 32 | shape gold_light>gamboge 0.9 : poly 16,2 20,11.5 30,12.3 22.4,19 24.8,29 16,23.6 7.2,29 9.6,19 2,12.3 12,11.5
picture icon_navigator 32 32 {
  shape gold_light>gold 0.9 : oval 16 16 14
  fill night : oval 16 16 11
  at 16 16 1 35 {
    fill cinnabar+10 : poly 0,-11 4,0 -4,0
    fill paper_light : poly 0,11 4,0 -4,0
  }
}
picture icon_messages 32 32 | use slips 15.5 16 0.58
picture icon_grid 32 32 {
  use hexagon 9.5 9
  use hexagon 9.5 23
  use hexagon 22 16
}
part hexagon | shape gold_light>gold 0.9 : poly -7.6,0 -3.8,-6.5 3.8,-6.5 7.6,0 3.8,6.5 -3.8,6.5
picture icon_labels 32 32 {
  shape gold_light>gold 0.9 : poly 2,5 30,5 30,21 20,21 16,28 12,21 2,21
  line lacquer 2.2 : 7,10.5 25,10.5
  line malachite 2.2 : 7,16 19,16
}
picture icon_minimap 32 32 {
  shape paper_light>paper_dark 0.9 : poly 2,7 11,4 21,7 30,4 30,25 21,28 11,25 2,28
  fill earth/30 : poly 11,4 21,7 21,28 11,25
  brush azurite 2.2 : 3,20 10,15 18,21 29,16
  fill malachite : poly 13,15 18,8 20,11 22,9 26,15
  fill cinnabar : oval 8 11 2
}
picture icon_watch 32 32 {
  shape paper_light>gold_light 1.1 : 1,16! 8,9.5 16,7 24,9.5 31,16! 24,22.5 16,25 8,22.5
  shape gold>gold_dark 0.8 : oval 16 16 6.6
  fill ink : oval 16 16 3.2
}
picture icon_advert 32 32 {
  shape cinnabar>lacquer 0.9 : rect 4 13 24 16 1 ; rect 2 9 28 6 1
  fill gold_light : rect 14 9 4 20
  mirror 16 | shape gold_light 0.7 : 16,9! 12,3 8,4 9,8
}
picture icon_gold 32 32 {
  use coin 20 13 1.05
  use coin 12 19 1.1
}
picture icon_food 32 32 {
  use sheaf 10.5 18 0.85 -22
  use sheaf 21.5 18 0.85 22
  use sheaf 16 17
}
picture icon_soldier 32 32 {
  flick cinnabar 5 : 16,9 17,3 25,4
  shape steel>iron 0.9 : 3,29! 6,20 8,11 16,7 24,11 26,20 29,29! 21,28! 21,19! 11,19! 11,28!
  fill ink/85 : rect 11 19 10 8
  shape gold_light>gold 0.7 : 6,17! 16,15 26,17! 26,20! 16,19 6,20!
}
picture icon_morale 32 32 | use flame 16 19 1.15
picture icon_durability 32 32 {
  shape stone+35>stone-10 0.9 : poly 3,28 3,5 9,5 9,10 13,10 13,5 19,5 19,10 23,10 23,5 29,5 29,28
  line ink/60 0.7 : 3,16 29,16 ; 3,22 29,22 ; 11,16 11,22 ; 21,16 21,22 ; 16,22 16,28 ; 16,10 16,16
}
picture icon_order 32 32 | use token 16 16 1.25 tone=jade glyph=安
picture icon_action 32 32 | at 16 16 1 20 {
  shape gold_light>gold 0.9 : poly 0,-15 8,-9 6,14 -6,14 -8,-9
  text lacquer 12 0 -1 令
}
picture icon_tech 32 32 {
  use scroll 16 16 0.55
  text ink 12 16 16 技
}
picture icon_attack 32 32 | mirror 16 | use sword 16 16 0.6 42 tone=lacquer
picture icon_defend 32 32 {
  shape gold_light>gold-15 0.9 : 16,2! 22,5 28,5! 26,20 16,30! 6,20 4,5! 10,5
  fill lacquer+10>lacquer-20 : 16,5! 21,7.5 25,8! 23.5,19 16,26.5! 8.5,19 7,8! 11,7.5
  use stud 16 15 2.2
}
picture icon_power 32 32 | shape gold_light>flame 0.9 : poly 20,1 6,18 14,18 11,31 26,12 17,12
