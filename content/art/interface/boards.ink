# Boards, plates and frames. The four numbers after the size are the nine-slice borders.

picture board 192 192 44 44 44 44 {
  fill night : rect 0 0 192 192 7
  fill lacquer-12>lacquer_dark : rect 1 1 190 190 6
  line gold 1 : rect 2.5 2.5 187 187 4.5
  fill paper_dark : rect 8 8 176 176 2 {
    soft paper 12 : rect 17 17 158 158
  }
  line gold_light>gold_dark 1.6 : rect 8 8 176 176 2
  line gold_dark/45 0.7 : rect 12.5 12.5 167 167
  mirror 96 {
    use fret 12.5 12.5 1 tone=gold_dark/85
    use fret 12.5 179.5 1 -90 tone=gold_dark/85
  }
  mirror 96 {
    use corner_mount
    use corner_mount 0 192 1 -90
  }
}
part corner_mount {
  shape gold_light>gold-20 0.7 : 0.6,6 6,0.6 30,0.6! 27,5 22,5! 19,9 9,9! 9,19 5,22! 5,27 0.6,30!
  fill lacquer_dark : oval 5.4 5.4 1.7
}
picture board_dark 96 96 22 22 22 22 {
  fill night+5>night : rect 0.5 0.5 95 95 4
  line gold>gold_dark 1.2 : rect 1.5 1.5 93 93 3.5
  line gold/22 0.7 : rect 5 5 86 86
  mirror 48 {
    use fret 5 5 0.75 tone=gold/85
    use fret 5 91 0.75 -90 tone=gold/85
  }
}
picture board_inset 48 48 10 10 10 10 {
  fill earth/16 : rect 0.5 0.5 47 47 3
  line gold_dark/55 1 : rect 0.5 0.5 47 47 3
  line paper_light/50 0.8 : rect 1.6 1.6 44.8 44.8 2
}
picture title_plaque 240 48 56 0 56 0 {
  mirror 120 {
    shape gold_light>gold-25 0.8 : 34,10! 22,9 17,15! 9,17 1,24! 9,31 17,33! 22,39 34,38!
    use cloud_scroll 17 24 0.75 tone=gold_dark-20
  }
  shape gold_light>gold_dark 0.8 : 38,2! 202,2! 206,8 213,12! 213,36! 206,40 202,46! 38,46! 34,40 27,36! 27,12! 34,8
  fill lacquer+8>lacquer_dark : 39.5,4.5! 200.5,4.5! 204.5,10 210.5,13.5! 210.5,34.5! 204.5,38 200.5,43.5! 39.5,43.5! 35.5,38 29.5,34.5! 29.5,13.5! 35.5,10
  line gold/45 0.7 : 43,7.5 197,7.5 ; 43,40.5 197,40.5
}
picture banner 320 80 120 8 120 8 {
  fill night/88 : rect 110 0 100 80
  fill gold : rect 110 3 100 1.5 ; rect 110 75.5 100 1.5
  mirror 160 {
    fill night/0~night/88 : rect 0 0 110 80
    fill gold/0~gold : rect 0 3 110 1.5 ; rect 0 75.5 110 1.5
  }
}
picture bubble 64 48 16 16 16 16 {
  fill paper_light>paper : rect 1 1 62 46 12
  line ink_soft 1.5 : rect 1 1 62 46 12
}
picture bubble_tail 20 16 {
  fill paper : poly 2,0 18,0 5,15
  line ink_soft 1.5 : poly 2,1.5 5,15 17,1.5
}
picture tooltip 32 32 8 8 8 8 {
  fill night/94 : rect 0.5 0.5 31 31 4
  line gold/70 1 : rect 0.5 0.5 31 31 4
}
picture hud_bar 128 48 24 8 24 10 {
  fill night>lacquer_dark-45 : rect 0 0 128 45
  fill gold_light>gold_dark : rect 0 43.5 128 2
  fill gold/30 : rect 0 40.5 128 0.7
  fill night/45>night/0 : rect 0 45.5 128 2.5
}
picture hud_plate 48 24 8 8 8 8 {
  fill night/82 : rect 0.5 0.5 47 23 4
  line gold/80 0.9 : rect 0.6 0.6 46.8 22.8 4
}
picture list_header 48 36 6 6 6 6 {
  fill leather-25>leather-55 : rect 0 0 48 36
  fill gold : rect 0 34.5 48 1.5
  fill gold/35 : rect 47 7 1 22 ; rect 0 0 48 1
}
part row_ground {
  fill tone : rect 0 0 48 32
  fill gold_dark/25 : rect 0 31 48 1
}
picture row 48 32 6 4 6 4 | use row_ground tone=paper_light/55
picture row_alt 48 32 6 4 6 4 | use row_ground tone=paper_dark/45
picture row_hover 48 32 6 4 6 4 | use row_ground tone=gold_light/75
picture row_selected 48 32 6 4 6 4 {
  fill gold_light>gold+25 : rect 0 0 48 32
  fill gold_dark/70 : rect 0 0 48 1 ; rect 0 31 48 1
  fill cinnabar : rect 0 0 3.5 32
}
picture frame 64 80 14 14 14 14 {
  line night 4 : rect 2 2 60 76 1
  line gold_light>gold_dark 2 : rect 2 2 60 76 1
  mirror 32 | shape gold_light>gold 0.5 : poly 0.5,0.5 11,0.5 8,4.5 4.5,4.5 4.5,8 0.5,11 ; poly 0.5,79.5 11,79.5 8,75.5 4.5,75.5 4.5,72 0.5,69
}
picture frame_selected 64 64 14 14 14 14 {
  line gamboge/30 7 : rect 3.5 3.5 57 57 3
  line cinnabar 3.4 : rect 2.5 2.5 59 59 3
  line gold_light 1.4 : rect 2.5 2.5 59 59 3
}
picture slot 64 64 12 12 12 12 {
  fill silk-12 : rect 0.5 0.5 63 63 4 | soft paper_dark+20 5 : rect 4 5 56 56
  line gold_dark 1.2 : rect 0.8 0.8 62.4 62.4 4
}
part card_edge {
  fill top>bottom : rect 1 1 82 118 6
  line ink 1.2 : rect 1 1 82 118 6
  line gold 1.4 : rect 5 5 74 110 3
  mirror 42 {
    use fret 8.5 8.5 0.7 tone=gold-15
    use fret 8.5 111.5 0.7 -90 tone=gold-15
  }
}
picture card 84 120 22 22 22 22 | use card_edge top=paper_light bottom=paper_dark
picture card_back 84 120 22 22 22 22 {
  use card_edge top=lacquer bottom=lacquer_dark
  line gold 1.2 : oval 42 60 17
  use cloud_scroll 42 60 1 tone=gold
}
picture divider 128 6 48 0 48 0 {
  fill gold_dark : rect 44 2.5 40 1
  mirror 64 | fill gold_dark/0~gold_dark : rect 0 2.5 44 1
}
picture white 8 8 2 2 2 2 | fill white : rect 0 0 8 8
picture shadow 96 96 40 40 40 40 | soft night/70 10 : rect 18 18 60 60 6
picture circle 48 48 | fill white : oval 24 24 23.5
picture glow 64 64 | soft white 12 : oval 32 32 16
picture seal 48 48 | use seal_stamp 24 24 2.3 glyph=漢
picture chart_back 160 160 | at 80 80 {
  fill earth/14 : poly 0,-72 68.5,-22.2 42.3,58.2 -42.3,58.2 -68.5,-22.2
  repeat 5 0 0 72 {
    line gold_dark 1.2 : 0,-72 68.5,-22.2
    line gold_dark/45 0.7 : 0,0 0,-72 ; 0,-48 45.7,-14.8 ; 0,-24 22.8,-7.4
  }
}
