# Ornaments and small things shared by every kind of picture. Each is drawn round its own origin.

# A key-fret corner, opening toward the lower right.
part fret {
  line tone 1.1 : poly 0,13 0,0 13,0 ; poly 3.5,13 3.5,8.5 8.5,8.5 8.5,3.5 13,3.5 ; poly 3.5,5.2 3.5,3.5 5.2,3.5
}
part cloud_scroll {
  brush tone 1.3 : -13,4 -6,3 -3,-3 3,-5 7,-1 4,3 1,1 2,-1
  brush tone 1.1 : -4,5 4,6 10,4 12,0 9,-1
}
part stud {
  fill gold_light>gold_dark : oval 0 0 1.5
}
part blossom {
  repeat 5 0 0 72 | shape tone+35@tone 0.4 : oval 0 -3 2.3 2.7
  fill gamboge : oval 0 0 1.3
}
part flame {
  shape cinnabar>flame 0.7 : 0,10 -8,5 -8,-5! -4,-1 -2,-8 2,-15! 4,-6 6,-4 8,-8! 9,3
  fill gamboge>gold_light : 0,9 -4,5 -1,-1 1,-6! 4,3
}
part coin {
  shape gold_light>gold-15 0.9 : oval 0 0 10
  line gold_dark 0.7 : oval 0 0 8.2 ; rect -4 -4 8 8
  fill ink : rect -2.7 -2.7 5.4 5.4
}
part sheaf {
  brush gold_dark 1.5 : 0,14 0,0 0,-10
  repeat 4 0 -4.2 | mirror 0 | shape gamboge+30>ochre 0.5 : 0,5! 4.5,2.5 5.5,-2! 1.5,0
  shape gamboge+30 0.5 : 0,-8! -1.8,-12 0,-16! 1.8,-12
}
part wheel {
  fill ink/35 : oval 0 0 9
  repeat 8 0 0 45 | line wood+30 1.2 : 0,0 0,8
  line ink 3.4 : oval 0 0 9
  line wood+20 2 : oval 0 0 9
  shape bronze 0.6 : oval 0 0 2.2
}
part pennant {
  line wood-20 1.2 : 0,0 0,-24
  shape tone+15~tone-10 0.6 : 0,-24! 7,-23 15,-18! 7,-16.5 0,-13!
}
# A tiled roof 44 wide, with its eaves on the origin.
part roof {
  shape tone+15>tone-15 0.8 : -23,-4! -17,-4.5 -11,-11! 11,-11! 17,-4.5 23,-4! 18,0! -18,0! {
    strands tone-55/70 0.7 11 : -10,-12 -19,3 ; 10,-12 19,3
  }
  line tone-50 1.7 : -13,-13 -10,-11! 10,-11! 13,-13
}
# A one-storey hall standing on the origin.
part hall {
  shape stone+20 0.7 : rect -20 -3 40 3.5
  shape paper_light>paper_dark 0.7 : rect -15 -17 30 14
  repeat 4 9.3 0 | fill lacquer : rect -15 -17 2.2 14
  fill ink/85 : rect -3.5 -13 7 10
  use roof 0 -15
}
part seal_stamp {
  fill cinnabar>cinnabar-15 : rect -10 -10 20 20 2
  line paper_light/90 0.7 : rect -8.4 -8.4 16.8 16.8 1
  text paper_light 13.5 0 0 $glyph
}

# Arms, upright, about 60 long.
part shaft {
  shape lacquer+10~lacquer-30 0.6 : rect -1.1 -14 2.2 46 1
  shape gold 0.4 : rect -1.5 28 3 5 1
}
part tassel {
  shape cinnabar>lacquer 0.5 : -1.5,-14! 1.5,-14! 5,-9 7,-2! 3,-5! 1,-1! -1.5,-5! -4,-3! -3.8,-9
  shape gold 0.5 : oval 0 -14.5 2.2 1.6
}
part spear {
  use shaft
  shape snow~iron 0.7 : 0,-34! 3.6,-21 0,-14! -3.6,-21
  brush ink/60 0.6 : 0,-32 0,-15
  use tassel
}
part halberd {
  use shaft
  shape gold 0.5 : rect 0 -23 8 1.8 ; rect 0 -17 8 1.8
  shape iron+30~snow 0.7 : 12,-31! 8.5,-19 12,-7! 5.5,-13 4.6,-19 5.5,-25
  shape snow~iron 0.7 : 0,-36! 2.3,-26 1.2,-13! -1.2,-13! -2.3,-26
  use tassel 0 3
}
part sword {
  shape snow~iron+15 0.7 : poly 0,-32 2.8,-27 2.8,13 -2.8,13 -2.8,-27
  brush ink/50 0.6 : 0,-30 0,13
  shape tone 0.6 : rect -1.7 15 3.4 12
  repeat 4 0 2.6 | line gold 0.5 : -1.5,17 1.5,18.4
  shape gold_light>gold_dark 0.6 : -7,12! 0,11 7,12! 5,16 0,16.5 -5,16 ; oval 0 28.5 3.4 2.2
}
part bow {
  line paper_light 0.8 : -5,-28 -5,28
  line ink/60 0.3 : -5,-28 -5,28
  brush ink 5.4 : -7,-32 -3,-24 7,-15 7,0 7,15 -3,24 -7,32
  brush tone+10 3.8 : -7,-32 -3,-24 7,-15 7,0 7,15 -3,24 -7,32
  shape gold 0.5 : rect 4.2 -4 5.4 8 1.5
}
part arrow {
  line wood 1.2 : 0,-20 0,22
  shape steel 0.5 : poly 0,-27 2.6,-18 -2.6,-18
  shape paper_light 0.5 : poly 0,12 3,16 3,23 0,20 -3,23 -3,16
}
# Seen from above, bow across the stock: the drawn string and the grip below it keep it from reading as a pick.
part crossbow {
  shape wood+20~wood-15 0.7 : rect -2.8 -19 5.6 47 2
  shape wood-10 0.6 : poly 2.6,18 9,26 6,28 1,21
  brush ink 5.4 : -27,-2 -16,-12 0,-15 16,-12 27,-2
  brush lacquer+15 3.8 : -27,-2 -16,-12 0,-15 16,-12 27,-2
  line ink 1.8 : poly -26,-1 0,9 26,-1
  line paper_light 0.7 : poly -26,-1 0,9 26,-1
  shape gold 0.5 : rect -3.6 7 7.2 6 1
  use arrow 0 -9 0.7
}
# A horse's head and neck, facing left.
part horse {
  shape mane 0.6 : -6,-22! 8,-22 20,-12 28,2! 24,1! 30,16! 26,14! 28,27! 10,20!
  strands mane+35/70 0.5 14 : -2,-21 12,-20 22,-9 ; 16,6 24,14 28,26
  shape tone-15 0.6 : -9,-17! -11,-27! -4,-20!
  shape tone+15>tone-20 0.9 : -7,-20 -15,-11 -23,1 -27,8 -23,13 -17,11 -11,5 -3,2! -5,14 -10,28! 24,28! 21,7 13,-11 3,-19 {
    soft tone-60/60 3 : -4,2 5,-6 6,3 -2,20 -9,20
    soft tone+60/50 3 : 7,-12 16,2 17,22 11,4
    soft ink/45 2 : oval -25 10 5
  }
  shape tone 0.7 : -4,-17! -1,-28! 3,-17!
  brush ink 0.9 : -11,5 -2,2 3,-4 2,-9 ; -25,11 -21,9 -18,7
  fill ink : oval -10 -9 2 1.5 ; oval -23.5 5 1 1.4
  fill white : oval -10.6 -9.5 0.5
  flick mane 4 : -4,-20 -10,-18 -15,-11
  line lacquer 1.4 : -21,-1 -15,9 ; -17,5 -6,-4 1,-16 ; -16,9 -4,18 18,12
  use stud -17 5
  use stud -1 -12
}
part slips {
  repeat 8 5.4 0 | shape bamboo+30~bamboo-12 0.6 : rect -24 -20 5.2 40 1
  repeat 7 5.4 0 | repeat 5 0 4.2 | brush ink/80 1.1 : -23,-9 -21,-9.6 -21.6,-7 -19.8,-7.4
  shape bamboo+20~bamboo-35 0.7 : rect 14 -21 12 42 3
  line lacquer 1.1 : -25,-13 26,-13 ; -25,14 26,14
}
part scroll {
  shape paper_light>paper_dark 0.7 : rect -22 -16 44 32
  line azurite 2 : -22,-14 22,-14 ; -22,14 22,14
  mirror 0 {
    shape wood-20 0.6 : rect 21.5 -22 4 44 1.5
    shape silk+30~silk-25 0.7 : rect 19.5 -17.5 8 35 2
  }
}
part drum {
  shape lacquer+20>lacquer-25 0.8 : -14,-9! -17,1 -14,11! 0,15 14,11! 17,1 14,-9!
  shape paper_light>paper_dark 0.8 : oval 0 -9 14 5
  along 7 : -15,-4 0,-1 15,-4 ; -15,8 0,12 15,8 | use stud 0 0 0.7
}
part hull {
  shape wood+15>wood-30 0.9 : -28,-7! -16,-2 14,-2 28,-9! 23,2 15,8! -16,8! -24,1
  brush gold 1.3 : -26,-4 -15,1 14,1 26,-6
  repeat 5 6 0 | line bamboo 1.1 : -11,3 -15,13
  brush azurite 2.6 : -30,11 -22,8 -12,12 -2,9 8,12 18,9 30,11
  brush water 1.8 : -22,15 -12,16 0,14 12,16 22,14
}
part sail {
  line wood-30 1.3 : 0,0 0,-36
  shape paper_light~silk 0.8 : -9,-30! 11,-35! 15,-20 14,-5! -9,-4! -7,-17
  line wood/80 0.6 : -8,-24 13,-27 ; -7,-17 15,-20 ; -8,-11 15,-12
}
# The bronze sparrow, facing left.
part sparrow {
  at 6 6 1 20 | repeat 4 0 0 16 | shape bronze+30>jade 0.7 : 0,0! 5,-16 3,-30! -3,-17
  line bronze-30 1.6 : -5,13 -6,24 ; 1,13 2,24
  shape gold_light>bronze 0.9 : -25,-16! -19,-19 -13,-21 -9,-14 -5,-4 12,4! 4,14 -10,13 -17,2 -17,-10 -19,-14
  shape bronze+20>jade 0.7 : -10,0! 0,-2 16,9! 0,9
  flick gold-15 2.6 : -14,-20 -11,-26 -4,-27
  fill ink : oval -15.5 -16.5 1.1
  shape bronze 0.8 : rect -14 23 24 4 1.5
}
