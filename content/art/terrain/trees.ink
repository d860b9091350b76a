# Trees as sprites, for the flat forests of small machines. The foot is at the bottom centre.

part crown {
  shape leaf+18>leaf-18 1.1 : -13,4 -14,-3 -8,-6! -4,-11 4,-11 8,-6! 14,-3 13,4 6,7 -6,7
  scatter 9 : rect -10 -7 20 10 | fill leaf-35/70 : oval 0 0 1.4 0.9
}
part broadleaf {
  shape wood 1 : -4,0! -2,-10 -3,-28! 3,-28! 2,-10 4,0!
  use crown -12 -27
  use crown 12 -29
  use crown 0 -45 1.15
  use crown 0 -31 0.9
}
part needles {
  shape leaf+10>leaf-25 1 : -14,3! -8,-3 0,-7 8,-3 14,3! 0,4
  flick leaf+40/70 0.8 : 0,3 -7,-1; 0,3 0,-4; 0,3 7,-1
}
part pine {
  flick wood-25 6 : 0,0 -3,-16 3,-34 0,-54
  flick wood-25 2.4 : -2,-18 -13,-24; 2,-30 13,-33
  use needles -12 -25
  use needles 12 -34
  use needles -7 -43 0.9
  use needles 1 -53 0.8
}
part cane {
  flick leaf-25 2.4 : 0,0 0,-26 4,-56
  along 4 : 0,-18 1,-36 4,-58 | brush leaf 2.8 : 0,0 1,6 -2,12; 0,0 2,-6 -1,-12; 0,0 5,4 7,9
}
part canes {
  use cane -7 0 0.85 -9 leaf=leaf-15
  use cane 6 0 0.9 8 leaf=leaf+15
  use cane
}

picture tree_1 64 64 | use broadleaf 32 63 1 leaf=moss
picture tree_2 64 64 | use broadleaf 32 63 -0.95 leaf=jade
picture tree_3 64 64 | use broadleaf 32 63 0.88 leaf=moss+18
picture bamboo_1 64 64 | use canes 32 63 1 0 leaf=jade
picture bamboo_2 64 64 | use canes 32 63 -1 2 leaf=moss
picture bamboo_3 64 64 | use canes 32 63 0.9 -4 leaf=jade+15
picture bamboo_4 64 64 | use canes 32 63 -0.85 4 leaf=malachite+15
picture bamboo_5 64 64 | use canes 32 63 0.95 3 leaf=moss+12
picture bamboo_6 64 64 | use canes 32 63 -0.92 -3 leaf=jade-10
picture pine_1 64 64 | use pine 32 63 1 0 1 leaf=malachite
picture pine_2 64 64 | use pine 32 63 -1 0 1 leaf=malachite+12
picture pine_3 64 64 | use pine 32 63 0.9 5 1.1 leaf=jade-10
picture pine_4 64 64 | use pine 32 63 -0.9 -5 1.1 leaf=malachite-8
picture pine_5 64 64 | use pine 32 63 1 2 0.75 leaf=jade
picture pine_6 64 64 | use pine 32 63 -1 -2 0.8 leaf=malachite
picture pine_7 64 64 | use pine 32 63 0.8 -7 1.2 leaf=malachite+18
picture pine_8 64 64 | use pine 32 63 -0.8 7 1.2 leaf=jade-18
