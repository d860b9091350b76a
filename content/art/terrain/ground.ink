# The ground of the map: four atlases of six by four seamless cells. Cell n paints terrain n.
# `turf` is the season's grass, `crop` its fields, `bloom` what lies scattered, and `frost` covers everything.

picture atlas_0 1536 1024 | use atlas turf=grass_spring crop=moss+15 tilth=loess bloom=blossom frost=snow/0
picture atlas_1 1536 1024 | use atlas turf=grass_summer crop=moss tilth=loess bloom=paper frost=snow/0
picture atlas_2 1536 1024 | use atlas turf=grass_autumn crop=gamboge-8 tilth=thatch bloom=flame frost=snow/0
picture atlas_3 1536 1024 | use atlas turf=grass_winter crop=stone tilth=snow bloom=white frost=snow/48

part atlas {
  use cell 0 0 kind=meadow base=turf
  use cell 256 0 kind=soil base=loess
  use cell 512 0 kind=dunes base=sand
  use cell 768 0 kind=marsh base=celadon pool=water
  use cell 1024 0 kind=marsh base=heath pool=plum+25
  use cell 1280 0 kind=woodland base=turf-12
  use cell 0 256 kind=shingle base=sand
  use cell 256 256 kind=shingle base=sand
  use cell 512 256 kind=shingle base=sand
  use cell 768 256 kind=waste base=heath
  use cell 1024 256 kind=trodden base=sand+12
  use cell 1280 256 kind=planks base=wood+38
  use cell 0 512 kind=shingle base=sand-5
  use cell 256 512 kind=shingle base=sand+10
  use cell 512 512 kind=shingle base=loess+15
  use cell 768 512 kind=hemp base=rock
  use cell 1024 512 kind=trodden base=loess+12
  use cell 1280 512 kind=trodden base=loess+5
  use cell 0 768 kind=trodden base=loess
  use cell 256 768 kind=waste base=rock+12
  use cell 512 768 kind=fields base=turf
  use cell 768 768 kind=axe base=rock+6
  use cell 1024 768 kind=hemp base=rock-5
  use cell 1280 768 kind=axe base=heath
}

part cell | clip : rect 0 0 256 256 {
  fill base : rect 0 0 256 256
  seamless 256 {
    scatter 9 90 : rect 0 0 256 256 | soft base+22/38 16 : oval 0 0 30 15
    scatter 9 90 : rect 0 0 256 256 | soft base-12/30 14 : oval 0 0 26 12
    use ground_$kind
  }
  fill frost : rect 0 0 256 256
}

part tuft | flick tone 1.3 : -1,0 -2,-3 -4,-5; 0,0 0,-4 1,-7; 1,0 3,-3 5,-4
part pebble {
  fill base-26/70 : oval 0.5 0.7 2.6 1.7
  fill base+28 : oval 0 0 2.2 1.4
}

part ground_meadow {
  scatter 34 8 : rect 0 0 256 256 | brush base-14/45 2.2 : -12,0 0,-1.5 12,0
  scatter 60 12 : rect 0 0 256 256 | use tuft tone=base-30/45
  scatter 6 : rect 0 0 256 256 | scatter 4 : rect 0 0 14 9 | fill bloom/65 : oval 0 0 1.2
}
part ground_soil {
  scatter 46 8 : rect 0 0 256 256 | brush base-18/45 1.6 : -11,0 -3,-2 4,0 11,-1
  scatter 16 12 : rect 0 0 256 256 | use tuft tone=turf-35/60
  scatter 16 : rect 0 0 256 256 | use pebble 0 0 0.8
}
part ground_dunes | scatter 30 10 : rect 0 0 256 256 {
  brush base+35/80 2.6 : -18,1 -6,-4 6,-1 18,-3
  brush ochre/40 1.5 : -18,3 -6,-2 6,1 18,-1
}
part ground_marsh {
  scatter 34 : rect 0 0 256 256 {
    fill pool/55 : oval 0 0 12 4; oval 7 4 8 3
    brush paper/60 0.9 : -6,0 4,0
  }
  scatter 64 10 : rect 0 0 256 256 | use tuft 0 0 1.3 tone=malachite/55
}
part ground_woodland {
  scatter 120 60 : rect 0 0 256 256 | fill base-24/45 : oval 0 0 3 1.6
  scatter 40 : rect 0 0 256 256 | fill bloom/45 : oval 0 0 1.2
}
part ground_shingle | scatter 70 40 : rect 0 0 256 256 | use pebble 0 0 0.8
part ground_waste {
  scatter 30 70 : rect 0 0 256 256 | flick base-35/50 1.1 : -8,0 -2,2! 2,-1! 9,1
  scatter 34 30 : rect 0 0 256 256 | use pebble 0 0 1.2
  scatter 22 20 : rect 0 0 256 256 | use tuft tone=earth/60
}
part ground_trodden | scatter 90 25 : rect 0 0 256 256 | brush base-16/40 1.4 : -4,0 4,0
part ground_planks | repeat 32 0 8 | line wood/60 1.2 : 0,4 256,4

# Rock is drawn with the painter's two strokes: hemp fibre and axe cut.
part ground_hemp {
  scatter 60 22 : rect 0 0 256 256 | repeat 3 4 1 | brush ink_soft/26 1.3 : 2,-12 -1,-2 -1,5 -4,13
  scatter 60 : rect 0 0 256 256 | fill malachite/45 : oval 0 0 2 1.2
}
part ground_axe {
  scatter 80 25 : rect 0 0 256 256 | repeat 2 5 -1 | flick ink_soft/24 3 : 0,-6 3,2 4,9
  scatter 40 : rect 0 0 256 256 | fill malachite/45 : oval 0 0 2 1.2
}

part plot {
  fill tilth/90 : rect -14 -14 28 28 3
  repeat 5 0 5 | brush crop/60 2.8 : -13,-10 0,-10.6 13,-10
  line earth/45 1.2 : rect -15 -15 30 30 3
}
part ground_fields | repeat 4 64 0 | repeat 4 0 64 {
  use plot 16 16
  use plot 48 16 1 90 tilth=turf+15
  use plot 16 48 1 90 crop=crop+20
  use plot 48 48 tilth=tilth+18
}
