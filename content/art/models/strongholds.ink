# Cities, passes and harbours. The limb `flag` marks where the owner's banner is planted.

part merlon | box stone+42 0 0 0 0.15 0.11 0.08
part gateway {
  box stone+25>stone-18 0 -0.15 0 1.3 0.87 0.78 0.06
  mirror z {
    slab ink 0 0 -0.38 0 : poly -0.22,0 0.22,0 0.22,0.34 0.12,0.48 -0.12,0.48 -0.22,0.34
    mirror x | panel cinnabar 0.095 0 -0.386 0.17 0.35
    mirror x | panel team 0.42 0.2 -0.385 0.18 0.48
  }
}
part city_side {
  box stone+28>stone-22 0 -0.15 -1.95 3.9 0.7 0.48 0.07
  patch earth+25 0 0.555 -1.93 3.8 0.2
  mirror x | repeat 4 0.25 0 0 | use merlon 0.78 0.55 -2.08
  box stone+28>stone-22 -1.95 -0.15 -1.95 0.74 0.85 0.74 0.08
  use pavilion -1.95 0.7 -1.95 1.1 top=team-8
  use gateway 0 0 -1.95
}
model sheshis/s_city {
  ring 4 | use city_side
  use hall_two_storeys 0 0.72 -1.95 1.15 top=tile
  ring 3 90 | at 0 0 0 1 90 | use hall 0 0.72 -1.95 1.2 top=tile
  patch loess+10 0 0.03 0 3.6 3.6
  patch paper 0 0.04 -0.8 0.42 1.8
  patch paper 0 0.04 -0.25 3.5 0.26
  box paper_dark+30 0 0 0.7 1.9 0.26 1.2 0.06
  use steps 0 0 0.14 0.86
  use hall_two_storeys 0 0.26 0.72 1.6 top=gamboge-8
  mirror x {
    use house 0.62 0.03 -0.68 top=tile
    use house 1.3 0.03 -0.66 1.1 top=azurite
    use house 0.8 0.03 -1.2 top=thatch
    use house 1.36 0.03 0.25 1 90 top=tile
    use house 1.36 0.03 0.9 1 90 top=tile
  }
  use bush -1.35 0 -1.2 1.2 leaf=jade
  use bush 1.35 0 -1.2 1.2 leaf=blossom
  mirror x | use bush 1.15 0 1.4 1.4 leaf=jade
  limb flag 1.95 0.6 1.95
}

model sheshis/s_station {
  at 0 0 0 1.3 | use gateway
  use hall_two_storeys 0 0.93 0 1.45 top=tile
  mirror x {
    box stone+28>stone-22 1.6 -0.3 0 1.8 1.05 0.66 0.08
    patch earth+25 1.5 0.755 0 1.4 0.28
    mirror z | repeat 4 0.26 0 0 | use merlon 0.95 0.75 0.21
    box stone+28>stone-22 2.2 -0.3 0 0.8 1.25 0.86 0.08
    use pavilion 2.2 0.95 0 1.2 top=team-8
  }
  limb flag 1.3 0.75 0
}

model sheshis/s_harbor | stretch 1.25 1.2 1.2 {
  box stone+32>stone-15 0 -0.4 0 1.9 0.5 1.7 0.05
  use hall -0.3 0.1 -0.25 1.25 top=tile
  box wood+15 0.62 0.1 -0.4 0.36 0.6 0.36 0.04
  use pavilion 0.62 0.7 -0.4 0.9 top=team-8
  box wood+35 -0.2 0.02 1.3 0.5 0.07 1
  repeat 5 0 0 0.19 | patch wood -0.2 0.093 0.92 0.5 0.025
  at -0.2 0 0 | mirror x | repeat 2 0 0 0.6 | drum wood-15 0.27 -0.4 1.15 0.045 0.62 0.045 4
  repeat 2 0.26 0 0.06 | box thatch -0.7 0.1 0.5 0.2 0.18 0.2
  use skiff 0.55 -0.24 1.35 0.75 90
  limb flag 0.7 0.1 0.5
}
