# Clouds that drift over the map: a soft wash, with the curls of a scroll drawn into it.

part billow {
  soft white/80 7 : oval 0 4 40 9; oval -10 -4 18 11; oval 12 -2 15 9
  brush mist-12/75 1.2 : -34,8 -24,4 -25,-5 -14,-13 -3,-9 -4,-1 -11,0 -12,-5; 0,-8 12,-11 23,-4 21,3 14,3 14,-2
  brush mist-12/60 1 : -18,11 0,9 20,10 40,6
}

picture cloud_0 128 64 | use billow 64 34 0.95
picture cloud_1 128 64 | use billow 64 32 1.15
picture cloud_2 128 64 {
  use billow 78 25 -0.75
  use billow 52 38 0.85
}
picture cloud_3 128 64 | use billow 64 32 -0.85 0 1.4
picture cloud_4 128 64 {
  use billow 44 26 0.65
  use billow 76 38 -0.8
}
picture cloud_5 128 64 | use billow 64 30 -1.05 0 1.25
picture cloud_6 128 64 {
  use billow 40 34 -0.6
  use billow 70 28 0.75
  use billow 92 38 -0.5
}
picture cloud_7 128 64 {
  use billow 58 36 0.9
  use billow 84 24 -0.55
}
