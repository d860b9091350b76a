# Buttons, tabs, fields, toggles, sliders and bars.

part button_body {
  fill night/35 : poly 8,3 112,3 119,10 119,37 112,44 8,44 1,37 1,10
  fill night : poly 7,0 113,0 120,7 120,35 113,42 7,42 0,35 0,7
  fill rim+35>rim-30 : poly 7.4,0.9 112.6,0.9 119.1,7.4 119.1,34.6 112.6,41.1 7.4,41.1 0.9,34.6 0.9,7.4
  fill top>bottom : poly 8.2,2.7 111.8,2.7 117.3,8.2 117.3,33.8 111.8,39.3 8.2,39.3 2.7,33.8 2.7,8.2 {
    fill white/12>white/0 : rect 0 2 120 18
  }
  line rim/40 0.7 : poly 9.6,5.5 110.4,5.5 114.5,9.6 114.5,32.4 110.4,36.5 9.6,36.5 5.5,32.4 5.5,9.6 9.6,5.5
}
picture button 120 44 14 12 14 14 | use button_body rim=gold top=lacquer+4 bottom=lacquer-35
picture button_hover 120 44 14 12 14 14 | use button_body rim=gold_light top=cinnabar bottom=lacquer-10
picture button_pressed 120 44 14 12 14 14 | use button_body rim=gold-15 top=lacquer_dark-20 bottom=lacquer-15
picture button_disabled 120 44 14 12 14 14 | use button_body rim=stone top=stone-35 bottom=stone-50
picture button_dark 120 44 14 12 14 14 | use button_body rim=gold-12 top=night+12 bottom=night
picture button_dark_hover 120 44 14 12 14 14 | use button_body rim=gold_light top=lacquer-10 bottom=lacquer_dark-20
picture button_dark_pressed 120 44 14 12 14 14 | use button_body rim=gold top=night bottom=lacquer_dark
picture button_paper 120 44 14 12 14 14 | use button_body rim=gold-10 top=paper_light bottom=paper_dark
picture button_paper_hover 120 44 14 12 14 14 | use button_body rim=gold top=paper_light bottom=gold_light
picture button_paper_pressed 120 44 14 12 14 14 | use button_body rim=gold-20 top=silk bottom=paper_dark

part roundel {
  shape gold_light>gold_dark 0.9 : oval 0 0 22.5
  shape top>bottom 0.6 : oval 0 0 20
  line gold/35 0.6 : oval 0 0 17.6
}
picture button_round 48 48 | use roundel 24 24 top=night+14 bottom=night
picture button_round_pressed 48 48 | use roundel 24 24 top=lacquer_dark bottom=lacquer

# The end of the turn is beaten on a war drum.
part war_drum {
  repeat 12 0 0 30 | shape gold_light>gold-20 0.8 : -14,-50! -8,-57 0,-61! 8,-57 14,-50!
  shape night+15>night 1 : oval 0 0 54
  along 24 : oval 0 0 48.5 | use stud 0 0 1.4
  shape gold_light>gold_dark 0.8 : oval 0 0 43
  shape top@bottom 0.8 : oval 0 0 40
  repeat 6 0 0 60 | use cloud_scroll 0 -31 0.8 tone=gold/50
}
picture button_run 128 128 | use war_drum 64 64 top=cinnabar bottom=lacquer-20
picture button_run_pressed 128 128 | use war_drum 64 64 0.95 top=lacquer bottom=lacquer_dark

part tab_body {
  fill top>bottom : rect 1 1 94 50 7
  line night 2 : rect 1 1 94 50 7
  line gold 1.1 : rect 1.8 1.8 92.4 50 6.4
}
picture tab 96 40 12 12 12 4 | use tab_body top=leather-15 bottom=night
picture tab_on 96 40 12 12 12 4 {
  use tab_body top=paper_light bottom=paper_dark
  fill cinnabar : rect 2.4 2.4 91.2 50 6 | fill paper_light>paper : rect 0 6 96 40
}
part field_body {
  fill paper_dark : rect 1 1 62 34 3 | soft paper_light 2.5 : rect 2 4 60 34
  line rim 1.4 : rect 1 1 62 34 3
}
picture field 64 36 10 10 10 10 | use field_body rim=gold_dark
picture field_focus 64 36 10 10 10 10 | use field_body rim=cinnabar

part tick | flick cinnabar 5 : 6,14 12,22! 17,13 27,3
picture check 28 28 | use tick
picture toggle_off 28 28 | use toggle_box
picture toggle_on 28 28 {
  use toggle_box
  use tick
}
part toggle_box {
  fill paper_dark>paper_light : rect 3 3 22 22 3
  line gold_dark 1.8 : rect 3 3 22 22 3
}
picture radio_off 28 28 {
  fill paper_dark>paper_light : oval 14 14 11
  line gold_dark 1.8 : oval 14 14 11
}
picture radio_on 28 28 {
  use radio_off
  fill cinnabar>lacquer : oval 14 14 6.5
}

picture slider_track 48 12 6 5 6 5 {
  fill night>ink_soft : rect 0.6 0.6 46.8 10.8 5
  line gold_dark 1 : rect 0.6 0.6 46.8 10.8 5
}
picture slider_fill 48 12 6 5 6 5 | fill cinnabar+10>lacquer : rect 1.6 1.6 44.8 8.8 4.4
picture slider_knob 30 30 {
  shape gold_light>gold_dark 0.9 : oval 15 15 13.5
  shape celadon+20>jade 0.6 : oval 15 15 10.5
  shape gold 0.6 : oval 15 15 3.4
}
picture scroll_track 12 48 5 6 5 6 | fill ink_soft/28 : rect 2 0 8 48 4
picture scroll_thumb 12 48 5 6 5 6 {
  fill gold+15~gold_dark : rect 1.5 0.6 9 46.8 4.5
  line ink/70 0.8 : rect 1.5 0.6 9 46.8 4.5
}
picture bar_back 48 12 4 4 4 4 {
  fill night/90 : rect 0.5 0.5 47 11 2
  line gold_dark 1 : rect 0.5 0.5 47 11 2
}
part bar_body | fill tone+28>tone-18 : rect 0 0 48 10 1.5
picture bar_fill 48 10 2 2 2 2 | use bar_body tone=white
picture bar_red 48 10 2 2 2 2 | use bar_body tone=cinnabar
picture bar_green 48 10 2 2 2 2 | use bar_body tone=jade
picture bar_blue 48 10 2 2 2 2 | use bar_body tone=azurite+12
picture bar_gold 48 10 2 2 2 2 | use bar_body tone=gamboge

part arrowhead | shape gold_light>gold-10 1.1 : 0,-8! 10,7! 0,4 -10,7!
picture arrow_up 24 24 | use arrowhead 12 12
picture arrow_right 24 24 | use arrowhead 12 12 1 90
picture arrow_down 24 24 | use arrowhead 12 12 1 180
picture arrow_left 24 24 | use arrowhead 12 12 1 270
picture pointer_hand 48 56 {
  shape skin_fair>skin_warm 1.4 : 14,6 18,2 22,6 22,20! 27,18 29,22! 34,21 36,25! 41,25 42,34 38,46! 17,46! 10,37 4,28 8,25 14,31!
  brush ink/70 1.1 : 22,19 22,29 ; 29,21 29,30 ; 36,24 35.5,31
  shape lacquer 1.2 : rect 14 45 27 9 2
}
