# The cover of each built-in scenario.

part rising {
  use heavens
  use sun 860 190 1.3 tone=gamboge
  use land
  use war_banner 150 640 2.6 -4 tone=gamboge glyph=天
  use war_banner 470 660 1.7 5 tone=gamboge glyph=黃
  use host 0 620 1.6 tone=gamboge
  use aged
}
picture cover_1 512 288 | use in_autumn 0 0 0.4 scene=rising

part burning_capital {
  use heavens
  use far_range
  fill earth/0>earth-45 : rect 0 440 1280 280
  use blaze 560 470 1.7
  use blaze 1020 480 1.4
  use city 790 560 3.6
  use war_banner 90 680 2.4 tone=lacquer glyph=義
  use host 0 660 1.5 tone=cinnabar
  use aged
}
picture cover_2 512 288 | use at_dusk 0 0 0.4 scene=burning_capital

part warlords {
  use heavens
  use sun 640 170 tone=cinnabar
  use land
  use war_banner 560 700 1.5 tone=malachite glyph=劉
  use war_banner 340 700 1.9 -3 tone=plum glyph=呂
  use war_banner 740 720 1.9 3 tone=lacquer glyph=孫
  use war_banner 90 700 2.4 -5 tone=azurite glyph=曹
  use war_banner 980 720 2.4 5 tone=gamboge glyph=袁
  mirror 640 | use host 0 670 1.2 tone=cinnabar
  use aged
}
picture cover_3 512 288 | use by_day 0 0 0.4 scene=warlords

part granaries {
  use heavens
  use sun 420 150 0.8 tone=paper_light
  use far_range
  use river
  use blaze 900 500 1.9
  use tents 900 520 1.9
  use war_banner 1100 540 1.4 8 tone=gamboge glyph=袁
  use war_banner 120 660 2.5 tone=azurite glyph=曹
  use host 0 630 1.4 tone=azurite
  use aged
}
picture cover_4 512 288 | use by_night 0 0 0.4 scene=granaries

part red_cliffs {
  use heavens
  soft cinnabar/75 110 : oval 760 470 520 190
  use far_range
  use river
  soft flame/55 40 : oval 780 630 400 60
  mountain cinnabar-15>lacquer_dark ink : -120,860 -60,260 40,90 150,130 210,330 300,430 380,860
  use blaze 620 520 1.3
  use blaze 1060 530 1.5
  use blaze 820 570 2
  use junk 600 530 2.4
  use junk 1080 540 2.6 -6
  use junk 830 600 4 4
  use junk 420 660 2.4
  use aged
}
picture cover_5 512 288 | use by_night 0 0 0.4 scene=red_cliffs

part flood {
  use heavens
  use land
  use city 800 560 2.8
  fill water/75>azurite : rect 0 540 1280 180
  scatter 50 : rect 0 550 1280 170 | use cloud_scroll 0 0 2.2 tone=snow/75
  use war_banner 230 620 2.4 tone=malachite glyph=關
  use hull 280 630 7
  scatter 220 : rect 0 0 1280 700 | brush snow/45 2 : 0,0 -14,44
  use aged
}
picture cover_6 512 288 | use in_rain 0 0 0.4 scene=flood

part last_winter {
  use heavens
  use sun 700 250 tone=cinnabar+20
  use land
  use citadel 700 570 2.2
  use near_bank
  scatter 260 : rect 0 0 1280 720 | fill white/85 : oval 0 0 3
  use aged
}
picture cover_7 512 288 | use in_winter 0 0 0.4 scene=last_winter

part great_river {
  use heavens
  use sun 640 300 1.9 tone=paper_light
  use realm
  use aged
}
picture cover_8 512 288 | use at_dusk 0 0 0.4 scene=great_river

part peach_garden {
  use heavens
  use land
  use islet 780 570 2
  use hall 780 590 4.2 tone=tile
  use pine 930 610 1.3
  flick ink 26 : -20,520 130,330! 300,250! 560,110
  flick ink 12 : 130,330 150,200! 100,80 ; 300,250 440,280! 560,250
  along 22 : 60,420 130,330 300,250 560,110 ; 150,260 100,80 ; 340,260 560,250 | scatter 1 90 : rect -20 -46 40 92 | use blossom 0 0 3.4 tone=blossom-6
  use aged
}
picture cover_100 512 288 | use by_day 0 0 0.4 scene=peach_garden
