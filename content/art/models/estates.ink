# What a city builds on its plots: one tile each. A higher level adds to the one below it.

part market {
  use yard floor=paper_dark+20
  use awning -0.42 0.04 -0.4 1.2 goods=flame
  use awning 0.42 0.04 -0.4 1.2 goods=jade
}
model sheshis/s_shichangl1 {
  use market
  use awning -0.2 0.04 0.3 1.4 goods=gamboge
  use banner 0.45 0 0.45
}
model sheshis/s_shichangl2 {
  use market
  use hall -0.1 0.04 0.36 1.1 top=tile
  use banner 0.6 0 0.5
}
model sheshis/s_shichangl3 {
  use market
  use hall_two_storeys 0 0.04 0.36 1.1 top=tile
}
model sheshis/s_dashichang {
  use market
  use hall_two_storeys 0 0.04 0.36 1.3 top=gamboge-8
  mirror x | use banner 0.7 0 -0.05 1.1
}
model sheshis/s_yushi {
  use yard floor=wood+45
  patch water 0 0.045 -0.42 1.4 0.55
  use awning -0.35 0.04 0.3 1.5 goods=steel
  use fence 0.42 0.04 0.3 0.6
  repeat 2 0.6 0 0 | at -0.3 0.07 -0.42 1 0 0 80 | slab white 0 0 0 0.03 : poly -0.22,0 -0.06,0.1 0.14,0 -0.06,-0.1; poly 0.12,0 0.24,0.09 0.24,-0.09
}
model sheshis/s_heishi {
  use yard floor=ink_soft+25
  use house -0.2 0.04 0.3 1.8 top=ink+10
  use awning 0.35 0.04 -0.35 1.2 goods=gold
  use oil_jars -0.2 0 0.1 0.6
  ball cinnabar 0.45 0.5 0.2 0.1 0.13 5
}

part field {
  use yard floor=earth+25
  repeat 4 0 0 0.2 | box crop+20>crop-15 0 0.04 -0.62 1.44 0.09 0.15 0.04
}
model sheshis/s_nongchangl1 {
  use field crop=moss+15
  use house -0.3 0.04 0.42 1.5 top=thatch
  use haystack 0.28 0.04 0.4
  use banner 0.52 0 0.55 0.8
}
model sheshis/s_nongchangl2 {
  use field crop=gamboge
  mirror x | use house 0.4 0.04 0.42 1.35 top=thatch
  use banner 0 0 0.55
}
model sheshis/s_nongchangl3 {
  use field crop=gamboge
  use hall -0.25 0.04 0.42 1 top=tile
  use silo 0.52 0.04 0.42 0.8
}
model sheshis/s_juntunnong {
  use field crop=moss+15
  mirror x | use tent 0.4 0.04 0.42 1.1
  use banner 0 0 0.55
}

part spear_rack {
  repeat 4 0.12 0 0 | rod white>wood -0.18 0 0 -0.18 0.58 0.06 0.028 0.012 3
  panel wood-15 0 0.22 -0.02 0.5 0.05
}
part barracks {
  use yard floor=loess-6
  use spear_rack 0.42 0.04 -0.45
  use tent -0.42 0.04 -0.36 1.15
}
model sheshis/s_bingshel1 {
  use barracks
  use tent 0.1 0.04 0.3 1.6
  use banner -0.6 0 0.5 1.1
}
model sheshis/s_bingshel2 {
  use barracks
  use hall 0 0.04 0.35 1.15 top=iron
  use banner -0.68 0 0.5 1.1
}
model sheshis/s_bingshel3 {
  use barracks
  use hall_two_storeys 0 0.04 0.35 1.1 top=iron
  mirror x | use banner 0.62 0 0.55 1.2
}

part forge {
  use yard floor=ink_soft+40
  lathe ink_soft>cinnabar-20 0.42 0.04 0.05 6 0.34 0 0.3 0.36 0.14 0.6 0.12 1.05
  drum flame+20 0.42 1.09 0.05 0.1 0.2 0 4
  panel gamboge+15 0.42 0.05 -0.26 0.22 0.22
  box steel -0.3 0.04 -0.48 0.22 0.2 0.14 -0.05
}
model sheshis/s_duanyechangl1 {
  use forge
  use hall -0.32 0.04 0.25 0.9 top=ink_soft
}

part grazing_horse {
  rod coat -0.2 0.25 0 0.16 0.26 0 0.1
  rod coat 0.12 0.26 0 0.26 0.48 0 0.08 0.05 3
  rod coat 0.23 0.48 0 0.38 0.38 0 0.055 0.03 3
  mirror x | box coat-25 0.15 0 0 0.05 0.2 0.12
}
model sheshis/s_jiushel1 {
  use yard floor=moss+35
  stretch 1.45 1 0.9 | use hall 0 0.04 0.48 top=thatch-10
  use grazing_horse -0.35 0.04 -0.25 1.2 coat=wood
  use grazing_horse 0.4 0.04 -0.3 1.2 170 coat=white
  use fence 0 0.04 -0.7 1.3
}
model sheshis/s_gongfang {
  use yard floor=loess
  use hall -0.25 0.04 0.35 top=wood+10
  use wheel -0.4 0.3 -0.42 1.4 0 0 20
  rod wood+20 0.5 0 0.1 0.5 1.1 0.1 0.05
  rod wood+40 0.7 0.9 0.2 0 1.25 -0.3 0.04
  rod ink_soft 0.05 1.2 -0.27 0.05 0.7 -0.27 0.015 0.015 3
  repeat 2 0 0 0.16 | rod wood+35 0.1 0.1 -0.58 0.72 0.1 -0.58 0.075 0.075 5
}
model sheshis/s_zaochuanchang {
  use yard floor=sand
  patch water 0 0.045 -0.3 1.5 0.8
  use hull 0 0.2 -0.28 0.85
  rod wood+20 0 0.3 -0.28 0 1.1 -0.28 0.03
  stretch 1.3 1 0.7 | use hall 0 0.04 0.68 0.9 top=azurite
}
model sheshis/s_zaobichang {
  use yard floor=stone+40
  use hall 0 0.04 0.35 1.25 top=jade
  at 0 0.33 -0.42 1 0 0 35 {
    rod gamboge+15 0 0 -0.04 0 0 0.04 0.32 0.32 10
    panel ink_soft 0 -0.08 -0.045 0.16 0.16
  }
  mirror x | drum gamboge 0.56 0.04 -0.45 0.13 0.2
}
part silo {
  drum paper 0 0 0 0.28 0.45 0.31 8
  drum team 0 0.3 0 0.315 0.1 0.32 8
  drum thatch+25>thatch-12 0 0.45 0 0.38 0.32 0 8
}
model sheshis/s_gucang {
  use yard floor=loess
  use silo 0 0.04 0.3 1.3
  mirror x | use silo 0.42 0.04 -0.35 0.9
}
model sheshis/s_tongquetai {
  box stone+35>stone-15 0 0 0.1 1.55 0.6 1.3 0.2
  stretch 1 2 1.2 | use steps 0 0 -0.36
  use hall_two_storeys 0 0.6 0.1 1.05 top=jade
  slab gamboge 0 1.55 0.1 0.06 : poly -0.14,0.08 0,0 0.14,0.1 0.12,0.28; poly -0.04,0.05 -0.36,0.2 -0.22,0.36
}

# The ministries share a court, and differ in their roofs and in what stands before them.
part ministry {
  use yard floor=stone+45
  use hall 0 0.04 0.32 1.35
}
model sheshis/s_fujietai {
  use ministry top=ochre
  mirror x {
    rod wood 0.4 0 -0.45 0.4 0.95 -0.45 0.025
    repeat 3 0 0.18 0 | drum cinnabar 0.4 0.4 -0.45 0.1 0.14 0 5
  }
}
model sheshis/s_junshifu {
  use ministry top=lacquer
  mirror x | use spear_rack 0.42 0.04 -0.48
}
model sheshis/s_rencaifu {
  use ministry top=malachite+10
  mirror x | use bush 0.5 0.04 -0.42 1.2 leaf=blossom
}
model sheshis/s_waijiaofu {
  use ministry top=azurite
  mirror x {
    rod wood 0.45 0 -0.45 0.45 0.6 -0.45 0.025
    drum team 0.45 0.55 -0.45 0.28 0.14 0 8
  }
}
model sheshis/s_jiluefu {
  use ministry top=plum+10
  drum ink_soft 0 0.04 -0.4 0.32 0.1 0.32 8
  mirror x | drum white 0.12 0.14 -0.4 0.07 0.03
}
model sheshis/s_lianbingsuo {
  use yard floor=sand
  use pavilion -0.4 0.04 0.4 1.1 top=team-8
  use spear_rack 0.4 0.04 0.5
  repeat 3 0.48 0 0 | at -0.48 0.26 -0.35 1 0 0 25 {
    rod paper_light 0 0 0 0 0 0.04 0.2 0.2 7
    panel cinnabar 0 -0.07 -0.01 0.14 0.14
  }
}
