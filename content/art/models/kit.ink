# What buildings are put together from. Fronts face -z, toward the camera.

# A roof of one unit's width with its ridge, in the colour `top`.
part tiles {
  roof top-5>top+30 0 0 0 1 0.3 0.72
  box team 0 0.27 0 0.56 0.07 0.07
}
part hall {
  box paper 0 0 0 0.74 0.36 0.46
  panel ink_soft-30 0 0 -0.235 0.16 0.27
  mirror x | repeat 2 0.21 0 0 | panel lacquer+8 0.13 0 -0.235 0.06 0.36
  use tiles 0 0.31 0
}
part hall_two_storeys {
  box lacquer+10 0 0 0 0.76 0.34 0.5
  repeat 3 0.22 0 0 | panel paper -0.22 0.04 -0.255 0.13 0.2
  roof top-5>top+30 0 0.28 0 1.08 0.26 0.8
  box lacquer+10 0 0.4 0 0.56 0.3 0.34
  panel gold 0 0.52 -0.175 0.24 0.1
  use tiles 0 0.64 0 0.86
}
part house {
  box paper 0 0 0 0.42 0.22 0.28
  panel ink_soft 0 0 -0.143 0.1 0.16
  box top+22>top-12 0 0.2 0 0.54 0.17 0.4 0.19
}
part pavilion {
  box lacquer+10 0 0 0 0.36 0.28 0.36
  roof top-5>top+30 0 0.22 0 0.66 0.32 0.66 0
}
part tent {
  drum paper_light 0 0 0 0.27 0.17 0.25
  drum team 0 0.17 0 0.3 0.24 0
  panel ink_soft 0 0 -0.24 0.1 0.16
}
part banner {
  rod wood-30 0 0 0 0 0.9 0 0.022 0.016 3
  at 0 0.88 0 1 0 0 25 | slab team 0 0 0 0 : poly 0,0 0.4,-0.14 0,-0.34
}
part awning {
  box wood+15 0 0 0 0.36 0.13 0.26
  patch goods 0 0.135 -0.05 0.3 0.13
  at 0 0.33 0.08 1 0 0 -18 {
    patch team 0 0 0 0.48 0.32
    mirror x | patch paper_light 0.1 0.004 0 0.09 0.32
  }
  mirror x | panel wood-20 0.2 0 -0.06 0.03 0.28
}
part stake | drum wood+30>wood-10 0 0 0 0.075 0.46 0.035 3
part fence {
  repeat 4 0.33 0 0 | panel wood -0.5 0 0 0.05 0.22
  panel wood+20 0 0.12 -0.003 1.05 0.045
}
part haystack | lathe thatch+15>thatch-20 0 0 0 5 0.16 0 0.17 0.14 0 0.34
part boulder | lathe stone+30>stone-20 0 0 0 5 0.22 0 0.25 0.16 0.12 0.34
part bush | smooth | lathe leaf+20>leaf-22 0 0 0 5 0.1 0 0.24 0.18 0.16 0.38 0 0.45
# Its dark edge sets a building off from the fields, like an ink outline.
part yard {
  box ink_soft 0 -0.1 0 1.7 0.125 1.62
  patch floor 0 0.04 0 1.58 1.48
}
part steps | at 0 0 0 1 90 | slab stone+35 0 0 0 0.4 : poly 0,0 0.4,0 0,0.3

# Its axle lies along z.
part wheel {
  rod wood-12 0 0 -0.03 0 0 0.03 0.2 0.2 8
  rod bronze+25 0 0 -0.04 0 0 0.04 0.07 0.07 5
}
part war_drum {
  rod cinnabar 0 0 -0.13 0 0 0.13 0.24 0.24 8
  rod paper_light 0 0 -0.14 0 0 0.14 0.19 0.19 8
}
