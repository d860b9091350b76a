# Baggage, siege engines, ships and the map's pointers. They face +x; a ship's waterline is at y = 0.

part chassis {
  box wood+12 0 0.16 0 1.2 0.1 0.64
  mirror x | mirror z | use wheel 0.4 0.2 0.36
}

model map/a_trans | at 0 0 0 1.2 {
  box wood+15 -0.35 0.26 0 0.86 0.16 0.56
  rod team -0.76 0.46 0 -0.1 0.46 0 0.3 0.3 8
  repeat 2 0.36 0 0 | rod paper -0.64 0.46 0 -0.58 0.46 0 0.31 0.31 8
  ball thatch 0 0.48 0 0.14 0.12 5
  mirror z | use wheel -0.35 0.27 0.33 1.35
  mirror z | rod wood 0 0.34 0.2 0.62 0.42 0.18 0.025
  rod earth+10 0.18 0.34 0 0.68 0.37 0 0.16 0.19 6
  rod earth-10 0.66 0.44 0 0.9 0.34 0 0.13 0.08
  mirror z | rod paper_light 0.72 0.5 0.05 0.76 0.62 0.22 0.035 0 3
  mirror z | repeat 2 0.36 0 0 | box earth-25 0.25 0 0.1 0.08 0.26 0.07
}

model map/a_chongche | at 0 0 0 1.2 {
  use chassis
  box wood -0.05 0.26 0 1 0.28 0.56
  at -0.05 0.5 0 1 90 {
    slab team 0 0 0 1.1 : poly -0.42,0 0.42,0 0,0.38
    repeat 3 0 0 0.48 | slab leather+15 0 0 -0.48 0.07 : poly -0.45,0 0.45,0 0,0.41
  }
  limb ram 0 0.4 0 {
    rod wood+35 -0.7 0.4 0 0.72 0.4 0 0.1 0.1 6
    rod steel 0.68 0.4 0 0.98 0.4 0 0.16 0.04 6
  }
  clip zhanfa_1 1.6 | move ram 0 0 0 0  0.85 -0.35 0 0  1 0.4 0 0  1.6 0 0 0
}

model map/a_jinglan | at 0 0 0 1.2 {
  use chassis
  mirror x | mirror z | rod wood+20 0.42 0.24 0.28 0.26 1.2 0.22 0.05
  mirror z | mirror x | rod wood 0.4 0.3 0.28 -0.28 1.1 0.23 0.03 0.03 3
  box wood+30 0 0.68 0 0.74 0.05 0.56
  limb cabin 0 1.1 0 {
    box team 0 1.1 0 0.7 0.28 0.6 -0.03
    box ink_soft 0 1.38 0 0.46 0.18 0.4
    roof thatch+10>thatch-10 0 1.52 0 0.74 0.26 0.64
  }
  clip zhanfa_1 1 | turn cabin 0 0 0 0  0.3 0 0 -5  0.45 0 0 8  1 0 0 0
}

model map/a_toushi | at 0 0 0 1.2 {
  use chassis
  mirror z | mirror x | rod wood+20 0.4 0.24 0.27 0 0.92 0.2 0.055
  mirror z | slab team 0 0.26 0.3 0 : poly -0.36,0 0.36,0 0.17,0.32 -0.17,0.32
  rod bronze 0 0.9 -0.28 0 0.9 0.28 0.05
  limb arm 0 0.9 0 {
    rod wood+45 0.36 1.06 0 -0.8 0.55 0 0.06 0.04
    box team-12 0.38 0.82 0 0.28 0.28 0.3
    ball stone+35 -0.8 0.66 0 0.15 0.14 5
  }
  clip toushi 1.5 | turn arm 0 0 0 0  0.75 0 0 14  1 0 0 -115  1.15 0 0 -100  1.5 0 0 0
}

model map/a_mushou | at 0 0 0 1.2 {
  use chassis
  rod team -0.6 0.48 0 0.36 0.54 0 0.3 0.38 6
  repeat 3 0.27 0.02 0 | drum gold -0.45 0.74 0 0.1 0.24 0 4
  rod wood -0.6 0.55 0 -0.85 0.95 0 0.07 0.02
  limb head 0.35 0.6 0 {
    box ochre+15 0.55 0.62 0 0.5 0.36 0.5 0.05
    box cinnabar 0.6 0.5 0 0.4 0.12 0.36
    box ochre 0.6 0.42 0 0.5 0.09 0.42
    mirror z | rod paper_light 0.42 0.95 0.15 0.28 1.24 0.26 0.06 0
    mirror z | box ink 0.68 0.83 0.18 0.11 0.1 0.12
  }
  clip zhanfa_1 1.2 | turn head 0 0 0 0  0.3 0 0 22  0.45 0 0 -8  0.95 0 0 -8  1.2 0 0 0
}

part hull {
  slab wood+5>wood-35 0 0 0 0.6 : poly -0.62,-0.1 0.55,-0.1 0.8,0.2 -0.78,0.2
  patch wood+45 0 0.205 0 1.45 0.48
  mirror x | slab wood 0 0 0 0.44 : poly 0.6,0.1 0.8,0.16 0.9,0.36 0.62,0.22
  mirror z | panel team 0 0.1 -0.305 1.36 0.09
}
part oars | mirror z | repeat 4 0.24 0 0 | rod bamboo -0.3 0.16 0.28 -0.42 -0.04 0.56 0.018 0.03 3
# The sail is set askew, to be seen on every course.
part sail {
  rod wood-25 0 0 0 0 1.2 0 0.028 0.02
  at 0 0.25 0 1 40 {
    slab cloth 0 0 0 0.05 : poly -0.42,0 0.24,0 0.2,0.76 -0.3,0.92 -0.44,0.5
    repeat 3 0 0.23 0 | box wood -0.1 0.16 0 0.66 0.025 0.07
  }
}
part skiff {
  stretch 1 0.9 0.75 | use hull
  rod thatch -0.5 0.2 0 -0.05 0.2 0 0.21 0.21 6
  use sail 0.25 0.1 0 0.75 cloth=paper_light
}

model map/a_zouke | use skiff
model map/a_louchuan {
  stretch 1 1.2 1.25 | use hull
  use oars 0 0 0 1.15
  use hall_two_storeys -0.12 0.24 0 1.05 top=tile
  use banner 0.62 0.24 0 0.8
}
model map/a_doujian {
  use hull
  use oars
  box iron+15 0 0.2 0 1.15 0.16 0.52 0.04
  rod gold 0.7 0.06 0 1.05 0.08 0 0.12 0
  use sail 0.36 0.25 0 0.9 cloth=team
  use sail -0.28 0.25 0 1.1 cloth=team
}

part pointer | lathe tone+35>tone 0 0 0 4 0 0 0.32 0.55 0.12 0.6 0.16 0.78 0 0.9
model map/pointer | use pointer tone=gamboge
model map/pointer_target | use pointer tone=cinnabar
