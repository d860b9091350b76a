# Ripples, in eight frames that loop: two sets of waves circle against each other.

picture water_0 256 256 | seamless 256 {
  use waves 4 0
  use waves -4 0
}
picture water_1 256 256 | seamless 256 {
  use waves 2.8 1.1
  use waves -2.8 -1.1
}
picture water_2 256 256 | seamless 256 {
  use waves 0 1.5
  use waves 0 -1.5
}
picture water_3 256 256 | seamless 256 {
  use waves -2.8 1.1
  use waves 2.8 -1.1
}
picture water_4 256 256 | seamless 256 {
  use waves -4 0
  use waves 4 0
}
picture water_5 256 256 | seamless 256 {
  use waves -2.8 -1.1
  use waves 2.8 1.1
}
picture water_6 256 256 | seamless 256 {
  use waves 0 -1.5
  use waves 0 1.5
}
picture water_7 256 256 | seamless 256 {
  use waves 2.8 -1.1
  use waves -2.8 1.1
}

part waves {
  scatter 7 4 : rect 0 0 256 256 {
    brush white/90 1.8 : -20,2 -13,0 -8,-4! -3,0 4,0 9,-4! 14,0 21,2
    brush white/60 1.3 : -11,7 -4,6 1,3! 6,6 13,7
  }
  scatter 9 4 : rect 0 0 256 256 | brush white/55 1.3 : -14,0 -5,-2 5,1 14,-1
}
