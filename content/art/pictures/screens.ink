# The title, the backdrops of the menus and of the two contests, and the splash screens.

part morning {
  use heavens
  use sun 935 150 tone=cinnabar
  use realm
}
# MERIDOX, written with a loaded brush.
part lettering {
  flick tone 12 : -268,-46 -276,0 -296,52
  flick tone 17 : -272,-50 -256,-4 -238,36
  flick tone 11 : -198,-48 -216,-8 -240,38
  flick tone 18 : -200,-52 -195,0 -184,58
  flick tone 17 : -156,-48 -159,0 -157,50
  brush tone 13 : -170,-40 -134,-44 -96,-50 ; -164,1 -138,-2 -106,-5
  brush tone 15 : -172,46 -134,42 -90,42
  flick tone 17 : -70,-48 -72,0 -73,56
  brush tone 15 : -86,-42 -46,-47 -22,-32 -36,-8 -72,2
  brush tone 17 : -68,-6 -42,20 -16,46 22,62
  flick tone 19 : 18,-50 17,0 14,52
  flick tone 17 : 58,-48 57,0 55,52
  brush tone 17 : 42,-44 88,-41 116,-6 98,32 44,47
  brush tone 18 : 186,-49 152,-36 139,4 156,39 186,42
  brush tone 15 : 166,-48 202,-40 215,-4 200,34 166,46
  brush tone 20 : 226,-52 258,-6 288,34 326,56
  flick tone 15 : 300,-50 268,2 216,60
}
part name {
  soft paper_light/60 36 : oval 0 0 320 76
  use lettering 2.5 -9 tone=gold/90
  use lettering 0 -12 tone=ink
  mirror 0 {
    brush lacquer 2.6 : 118,88 200,87 290,88
    use cloud_scroll 106 86 1.3 tone=lacquer
  }
  text lacquer 38 0 88 漢末風雲
  use seal_stamp 352 22 2 glyph=漢
}
picture menu 1280 720 {
  use by_day scene=morning
  use aged
}
picture title_default 1280 720 {
  use by_day scene=morning
  use name 630 190
  use aged
}
picture title_quvo 1280 720 {
  use in_autumn scene=morning
  use name 630 190
  use aged
}
part faint_land {
  fill paper : rect 0 0 1280 720
  use land 0 130
  fill paper/70 : rect 0 0 1280 720
}
picture paper 1280 720 {
  use by_day scene=faint_land
  use aged
}
part battlefield {
  use heavens
  use sun 640 300 1.3 tone=paper_light
  use far_range
  fill earth/0>earth-20 : rect 0 400 1280 320
  scatter 120 : rect 0 500 1280 220 | strands ink/35 1 4 : 0,0 -3,-5 -8,-9 ; 2,0 5,-6 10,-10
  mirror 640 {
    along 44 : 0,466 200,462 430,456 | scatter 2 5 : rect -5 0 10 8 | use spearman 0 0 0.8
    along 5 : 0,466 200,462 430,456 | use pennant 0 -8 2.2 tone=lacquer
  }
}
picture duel 1280 720 {
  use at_dusk scene=battlefield
  use aged
}
part audience_hall {
  use heavens
  use land 128 0 0.8
  fill wood-15>wood-55 : rect 0 520 1280 200
  strands ink/40 1.4 22 : 0,520 -700,720 ; 1280,520 1980,720
  shape lacquer-20>lacquer 2 : poly 470,520 810,520 1040,724 240,724
  repeat 33 40 0 | shape lacquer-15 1.2 : rect -4 462 8 58
  shape lacquer-8>lacquer-35 1.4 : rect -4 452 1290 12 ; rect -4 508 1290 14
  mirror 640 {
    shape lacquer+10~lacquer-50 2 : rect 290 -4 40 530 ; rect 50 -4 72 610
    shape stone+10>stone-40 2 : rect 280 520 60 16 6 ; rect 34 596 104 28 10
    shape malachite>malachite-45 2 : -10,0! 420,0! 320,120 150,190 90,330! -10,420! | strands ink/45 2 12 : 400,0 260,140 80,250 ; 20,0 10,160 -10,380
  }
  shape night+10>night 2 : rect -4 -4 1290 60
  repeat 22 60 0 | use cloud_scroll 10 28 1.7 tone=gold
}
picture debate 1280 720 {
  use by_day scene=audience_hall
  use aged
}

picture splash_cn_game_advice 1280 720 {
  use by_day scene=faint_land
  use seal_stamp 640 150 3 glyph=節
  text lacquer 46 640 245 健康游戏忠告
  text ink 30 640 325 天下非一日可定，游戏宜适时而止。
  text ink 30 640 375 劳逸有度，爱惜双目，勿误寝食。
  text ink_soft 24 640 450 No realm was won in a day. Rest your eyes, and keep your hours.
  use aged
}
picture splash_cn_game_advice_jp 1280 720 {
  use by_day scene=faint_land
  use seal_stamp 640 150 3 glyph=節
  text lacquer 46 640 245 健康のための遊戯の心得
  text ink 30 640 325 天下は一日にして定まらず、遊びはほどよく切り上げよう。
  text ink 30 640 375 ほどよく休み、目をいたわり、寝食を忘れずに。
  text ink_soft 24 640 450 No realm was won in a day. Rest your eyes, and keep your hours.
  use aged
}
picture splash_cn_game_advice_kr 1280 720 {
  use by_day scene=faint_land
  use seal_stamp 640 150 3 glyph=節
  text lacquer 46 640 245 건강을 위한 게임 권고
  text ink 30 640 325 천하는 하루아침에 평정되지 않으니, 게임은 알맞게 멈추자.
  text ink 30 640 375 쉬어 가며 눈을 아끼고, 잠과 끼니를 거르지 말자.
  text ink_soft 24 640 450 No realm was won in a day. Rest your eyes, and keep your hours.
  use aged
}
part imprint {
  fill night+8@night : rect -200 -300 1680 1320
  brush gold 9 : 668,200 590,204 548,280 590,358 682,362 732,286 696,212
  use seal_stamp 640 282 4
  mirror 640 | use cloud_scroll 830 452 2.2 tone=gold
}
picture splash_cn_nivra 1280 720 {
  use imprint glyph=雲
  text gold_light>gold 60 640 452 NIVRA
  grain 1.5
}
picture splash_ruva_studio 1280 720 {
  use imprint glyph=墨
  text gold_light>gold 46 640 452 RUVA STUDIO
  grain 1.5
}
