# The cloth of a banner, hoist on the left. The map dyes magenta in the force's colour and writes on the disc.

picture flag 128 128 {
  repeat 6 0 19 | shape gamboge 1.6 : poly 108,7 127,19 108,26
  repeat 6 18 0 | shape gamboge 1.6 : poly 2,112 15,127 20,112; poly 2,16 15,1 20,16
  shape dye 2.4 : rect 1 11 111 106
  fill paper_light : oval 58 64 42
  line dye-45 2 : oval 58 64 42
}
