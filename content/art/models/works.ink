# Field works, traps and landmarks: one tile each.

model sheshis/s_deving {
  use yard floor=loess
  box stone+35 0 0.04 0.1 1 0.12 0.76
  box paper -0.2 0.16 0.1 0.4 0.26 0.55
  mirror x | mirror z | rod bamboo+25 0.52 0 0.42 0.52 0.95 0.42 0.035
  repeat 2 0 0.38 0 | mirror z | rod bamboo -0.64 0.42 0.42 0.64 0.42 0.42 0.03
  mirror x | rod bamboo 0.52 0.8 -0.52 0.52 0.8 0.52 0.03
  rod bamboo-20 -0.52 0.05 -0.43 0.52 0.8 -0.43 0.025
  repeat 2 0 0 0.11 | rod wood+20 -0.3 0.1 -0.68 0.5 0.1 -0.66 0.06
  use banner 0.52 0.4 0.42
}

part camp_tents {
  use tent 0 0 0.28 1.5
  mirror x | use tent 0.44 0 -0.28
}
model sheshis/s_zhen {
  use camp_tents
  mirror x | use banner 0.62 0 0.45
  use fence 0 0 -0.68
}
model sheshis/s_zhai {
  ring 22 14.2 | use stake -0.33 0 -0.72 1.2
  use tent 0 0 0.05 1.8
  use banner 0.4 0.2 0.4
}
model sheshis/s_chengzhai {
  ring 4 {
    box loess>earth 0 0 -0.62 1.2 0.45 0.26 0.04
    box loess+15>earth 0.62 0 -0.62 0.38 0.62 0.38 0.04
    drum team 0.62 0.62 -0.62 0.26 0.18 0 4
  }
  panel lacquer 0 0 -0.755 0.28 0.32
  use hall_two_storeys 0 0.2 0.05 0.95 top=tile
}
model sheshis/s_jianlou {
  mirror x | mirror z | rod wood+15 0.4 0 0.4 0.24 0.95 0.24 0.055
  ring 4 | mirror x | rod wood-10 0.38 0.08 -0.38 -0.26 0.85 -0.26 0.03 0.03 3
  box team 0 0.9 0 0.66 0.24 0.66 -0.03
  box ink_soft 0 1.14 0 0.44 0.22 0.44
  roof thatch-15>thatch+20 0 1.32 0 0.8 0.32 0.8 0
}
model sheshis/s_liannulou {
  box stone+30>stone-18 0 0 0 1.1 0.75 1.1 0.16
  ring 4 | rod steel 0 0.55 -0.4 0 0.58 -0.78 0.06 0
  box team 0 0.75 0 0.92 0.2 0.92
  use hall_two_storeys 0 0.92 0 0.85 top=tile
}
model sheshis/s_tulei {
  box loess+8>earth 0 -0.05 0 1.7 0.5 1.1 0.3
  repeat 5 0.28 0 0 | use stake -0.56 0.12 -0.35 1 0 0 -50
  use banner 0.3 0.4 0.1 0.7
}
part stone_wall {
  box stone+30>stone-22 0 -0.05 0 1.7 0.65 0.64 0.07
  mirror z | repeat 5 0.34 0 0 | use merlon -0.68 0.6 0.2 1.3
  repeat 2 0 0.2 0.022 | panel stone-35 0 0.15 -0.305 1.6 0.02
}
model sheshis/s_shiqiang {
  use stone_wall
  panel team 0 0.12 -0.32 0.34 0.46
}
model sheshis/s_toushitai {
  drum stone+30>stone-18 0 0 0 0.8 0.45 0.68 8
  drum team 0 0.45 0 0.7 0.08 0.7 8
  use boulder 0.62 0 -0.62 0.6
  limb s_toushitai_top 0 0.53 0 {
    drum wood+25 0 0.53 0 0.5 0.06 0.5 8
    mirror z | mirror x | rod wood 0.3 0.58 0.22 0 1.15 0.16 0.055
    limb arm 0 1.12 0 {
      rod wood+45 0.34 1.28 0 -0.7 0.8 0 0.06 0.04
      box iron 0.34 1.04 0 0.26 0.26 0.26
      use boulder -0.7 0.82 0 0.6
    }
  }
  clip toushitai_toushi 1.5 | turn arm 0 0 0 0  0.75 0 0 14  1 0 0 -115  1.15 0 0 -100  1.5 0 0 0
}
model sheshis/s_taigutai {
  box stone+30>stone-15 0 0 0.1 1.2 0.36 1 0.08
  use steps 0 0 -0.34 1.15
  mirror x | rod wood-10 0.4 0.36 0.1 0.3 0.9 0.1 0.05
  use war_drum 0 0.85 0.1 1.6
  mirror x | use banner 0.48 0.3 0.5
}
model sheshis/s_junyuetai {
  drum lacquer+12 0 0 0.1 0.75 0.26 0.72 8
  drum paper_dark 0 0.26 0.1 0.66 0.01 0.66 8
  use pavilion 0 0.42 0.35 1.4 top=team-5
  box lacquer 0 0.26 0.35 0.46 0.2 0.46
  use war_drum -0.32 0.46 -0.25 0.85
  rod gamboge 0.32 0.48 -0.28 0.32 0.48 -0.24 0.2 0.2 8
}
model sheshis/s_shibingbazhen {
  ring 8 | box stone+35>stone-25 0 0 0.66 0.32 0.52 0.2 0.05
  drum paper 0 0 0 0.4 0.08 0.36 8
  use banner
}
model sheshis/s_genjudi1 {
  use house -0.1 0 0.15 2 top=thatch
  use haystack 0.58 0 -0.2
  use fence -0.15 0 -0.5
  use banner 0.6 0 0.45 1.2
}
model sheshis/s_genjudi_zei {
  ring 14 22.5 | use stake -0.34 0 -0.5 1.3 0 0 -22
  drum leather+20>leather-20 0 0 0.05 0.48 0.9 0 5
  panel ink 0 0 -0.36 0.2 0.3
  use banner 0 0.6 0.05
  ball paper_light 0.3 0.4 -0.62 0.11 0.11 5
}

part tinder {
  repeat 4 0.22 0 0 | rod fuel-25 -0.33 0.1 -0.45 -0.33 0.1 0.45 0.11 0.11 5
  repeat 3 0 0 0.24 | rod fuel -0.5 0.28 -0.24 0.5 0.28 -0.24 0.11 0.11 5
  drum fuel+30 0 0.36 0 0.3 0.34 0
  use banner 0.5 0 0.4 0.8
}
part fireball {
  ball fuel+25>fuel-15 0 0.5 0 0.5 0.5 8
  rod team -0.07 0.5 0 0.07 0.5 0 0.54 0.54 8
  mirror z | box wood 0 0 0.4 0.8 0.12 0.12
}
part oil_jars | mirror x | lathe ink_soft+15>ink 0.62 0 -0.55 5 0.09 0 0.17 0.18 0.07 0.32
part sulphur | mirror x | drum gamboge+40 0.6 0 -0.55 0.22 0.28 0 5
model sheshis/s_huozhong | use tinder fuel=thatch
model sheshis/s_huoyanzhong {
  use tinder fuel=flame
  use oil_jars
}
model sheshis/s_yehuozhong {
  use tinder fuel=lacquer
  use sulphur
}
model sheshis/s_huoqiu | use fireball fuel=thatch
model sheshis/s_huoyanqiu {
  use fireball fuel=flame
  use oil_jars
}
model sheshis/s_yehuoqiu {
  use fireball fuel=lacquer
  use sulphur
}
model sheshis/s_huochuan | at 0 -0.12 0 {
  use hull
  repeat 3 0.4 0 0 | use haystack -0.4 0.2 0 1.4
  use banner 0.66 0.2 0 0.8
}
model sheshis/s_luoshi {
  mirror x | use boulder 0.34 0 0 1.5 20
  use boulder 0 0 0.42 1.5
  use boulder 0 0.36 0.15 1.4 40
  use fence 0 0 -0.45 1.3
  use banner 0.66 0 0.4 0.8
}

model sheshis/s_difang {
  box moss+25>stone 0 -0.05 0 1.9 0.45 1.1 0.3
  box stone+35 0 0 0 0.6 0.55 0.9 0.04
  panel wood 0 0 -0.455 0.34 0.4
  patch water 0 0.02 -0.66 0.4 0.4
}
model sheshis/s_qiantan {
  drum water+25 0 0 0 0.85 0.02 0.82 8
  repeat 4 0.36 0 0.2 | drum stone+35 -0.54 0 -0.3 0.16 0.1 0.12 5
  at -0.4 0 0.4 | ring 5 | rod moss 0.05 0 0 0.2 0.5 0 0.03 0 3
}
part crag | lathe azurite+25>moss 0 0 0 5 0.5 0 0.36 0.5 0.2 0.95 0.06 1.1
model sheshis/s_shanyue {
  use crag 0 0 0.2 1.4
  use crag -0.45 0 -0.25 0.8 30
  use crag 0.5 0 -0.2 0.65 50
}
model sheshis/s_changcheng {
  stretch 1.18 0.8 1 | use stone_wall
  box loess+15>earth 0 0 0 0.84 1 0.9 0.1
  mirror x | mirror z | use merlon 0.22 1 0.29 1.3
}
model sheshis/s_yiji {
  use yard floor=stone+25
  box stone+25>stone-20 -0.4 0 0.35 0.36 0.8 0.32 0.03
  roof stone-20>stone -0.4 0.78 0.35 0.6 0.18 0.5
  box stone+25>stone-20 0.4 0 0.35 0.36 0.42 0.32 0.03
  rod stone+45 -0.4 0.13 -0.45 0.3 0.13 -0.2 0.11 0.11 6
  use boulder 0.5 0 -0.45 0.7
  use bush 0 0 0.4 leaf=moss
}
model sheshis/s_miao {
  box stone+35 0 0 0.2 1.2 0.2 0.9 0.04
  use steps 0 0 -0.22 0.7
  use hall 0 0.2 0.2 1.25 top=cinnabar
  lathe bronze+15 0 0 -0.66 6 0.06 0 0.15 0.14 0.12 0.26
  mirror x | use tree_pine 0.64 0 -0.4 0.6
}
