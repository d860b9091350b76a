# Caps, crowns, helmets and coiffures. "cloth" is the colour of a kerchief or plume, "metal" of armour.

part brow_shadow | soft skin-75/45 2.4 : 53,64 78,62 100,70 99,77 78,70 53,72
part bun {
  shape hair 0.8 : 78,42 78,28 90,21 102,27 104,44 | strands hair+38/60 0.5 10 : 76,40 82,24 98,22 ; 90,46 100,38 105,32
}
part hairpin {
  line ink 2.6 : 66,33 118,29
  line gold_light 1.5 : 66,33 118,29
  shape celadon>jade 0.5 : oval 119 29 2.6
}
part jewel {
  shape gold_light>gold-25 0.5 : poly 0,-6 4.6,0 0,6 -4.6,0
  shape tone+35>tone-15 0.4 : oval 0 0 2.1 2.6
}

part hat_kerchief {
  shape cloth>cloth-30 0.7 : 103,40! 116,36 126,44 134,60! 123,52 115,44! 121,58 122,76! 113,58
  shape cloth+14~cloth-32 0.9 : 79,41! 75,31 78,22! 88,21 97,16! 106,24 107,33 103,44! {
    brush cloth-62/80 0.9 : 84,40 80,30 79,22 ; 90,40 89,30 96,18 ; 97,42 102,32 102,22
    soft cloth+45/45 2 : oval 85 28 3 6
  }
  shape cloth-18 0.7 : 77,37.6! 91,37 105,40! 105,45! 91,42 77,42.6!
  shape cloth 0.7 : oval 105 42 3
}
part hat_coronet {
  use bun
  use hairpin
  shape metal+40~metal-25 0.8 : 76,42! 74,28 79,16! 88,20 98,17! 104,29 104,44! 90,40 {
    brush metal-55/80 0.8 : 83,40 82,28 84,18 ; 90,40 91,28 91,19 ; 98,42 99,30 96,18
  }
  shape gold_light>gold-20 0.6 : 75,37! 90,35.6 105,39.6! 105,45! 90,41 75,43!
  use jewel 80 32 0.85 tone=cinnabar
}
# The ze, the cap under every official hat: a stiff band, higher at the back.
part ze {
  use brow_shadow
  shape tone+16~tone-20 0.9 : 52,66! 52,50 62,40 84,35 104,38! 112,27! 120,34! 120,58 118,80! 100,69 76,62.6 {
    soft tone+40/45 3 : 58,48 76,41 86,44 64,54
    brush tone+35/70 0.7 : 52,55 76,51 100,56 120,68 ; 104,38 106,48 105,58
  }
  brush trim 1.7 : 52,65 76,61.6 100,68 118,79
}
part hat_official {
  shape night+22~night 0.9 : poly 60,44 55,13 78,8 110,30 104,42 {
    fill night+4 : poly 55,13 68,12 72,44 60,44
    line gold/90 0.8 : 60,42 57.4,13 ; 65,41 62,12 ; 69,12 102,34 ; 74,10 106,32
  }
  use ze tone=night+6
  use jewel 64 54 0.8 tone=jade
}
part hat_cap {
  shape cloth+10~cloth-35 0.9 : 60,44! 70,26 88,19! 104,28 110,42!
  brush cloth-60 0.9 : 88,20 80,30 76,40
  use ze tone=cloth-30
}
part hat_military {
  use ze tone=lacquer-10
  shape night+14/88~night/92 0.9 : 56,52! 55,30 62,17! 86,13 110,18! 120,40 122,76 116,94! 106,80 102,58 80,50 {
    strands paper/16 0.5 16 : 56,52 55,30 62,14 ; 84,50 84,30 86,12 ; 118,94 122,44 110,14
    repeat 12 0 5 | line paper/13 0.5 : 54,21 86,17 124,27
  }
  shape gold_light>gold-25 0.6 : 62,48! 61,35 67,29! 73,35 73,47!
  use cloud_scroll 67.6 40 0.4 tone=gold_dark-30
}
part hat_ribbed {
  use brow_shadow
  shape cloth+22~cloth-25 0.9 : 52,64! 52,42 54,24! 74,16 96,17 110,29 118,54 118,78! 100,67 76,61 {
    strands cloth-60/80 1.2 1 : 56,60 54,36 66,14 ; 57,60 55,36 67,14
    brush cloth-60/80 1.1 : 65,58 64,32 77,12 ; 75,58 76,32 88,12 ; 86,60 89,34 98,13 ; 97,63 102,38 105,18 ; 108,70 113,46 112,26
    brush cloth+55/55 1.4 : 61,56 60,34 71,14 ; 70,56 70,32 82,13 ; 80,57 82,33 93,13
  }
  shape cloth-38 0.8 : 51,56! 76,52 101,58 119.6,69! 118,79! 100,68 76,62 52,65.6!
  shape paper_light>celadon 0.5 : rect 62 54 8 7.6 1.5
}
part hat_wrap {
  use brow_shadow
  shape cloth-5>cloth-35 0.8 : 114,70! 126,84 128,108 138,136! 122,132 112,138! 110,104
  shape cloth+10~cloth-30 0.9 : 80,38! 77,27 82,20! 92,20 101,17! 108,28 106,42! | brush cloth-62/80 0.9 : 86,36 83,28 83,21 ; 94,36 96,27 101,18
  shape cloth+16~cloth-30 0.9 : 51,69! 51,52 62,39 82,33 104,38 118,56 121,80 116,96! 110,81 98,72 76,64.6 {
    soft cloth+50/45 3 : 58,50 74,40 88,41 68,54
    brush cloth-62/80 1 : 52,60 74,54 100,60 119,78 ; 60,50 84,44 110,54 ; 76,38 96,40 112,50 ; 92,66 108,72 117,88
  }
  use jewel 66 57 0.7 tone=jade
}
part hat_band {
  use bun
  use brow_shadow
  shape cloth+16~cloth-22 0.8 : 52,57! 76,53.6 100,60 119,70! 119,80! 99,71 76,65 51.4,68! {
    brush cloth-55/70 0.8 : 53,62 76,58 104,68 ; 84,59 104,64 118,74
  }
  shape cloth-8 0.8 : 118,72! 130,64 137,68! 128,74 122,77! 132,88 134,104! 124,94 118,80!
  line cloth 2.4 : 79,40 91,39 103,42
}
part hat_emperor {
  use ze tone=night+6
  shape gold_light~gold-30 0.8 : poly 70,42 70,22 104,22 104,42
  use hairpin 0 3
  shape night+18>night 0.9 : poly 34,27 66,16 134,10 112,22
  shape lacquer 0.6 : poly 34,27 112,22 134,10 134,13 112,25.4 34,30
  repeat 7 5.4 -0.35 {
    line gold 0.4 : 36,30 36,64
    repeat 4 0 8.4 {
      fill celadon+25 : oval 36 35 1.35
      fill cinnabar : oval 36 39.2 1.35
    }
  }
}
part pheasant {
  flick ink 4.2 : 0,0 6,-16 24,-25 46,-16 60,16
  flick ochre+25 3 : 0,0 6,-16 24,-25 46,-16 60,16
  along 15 : 2,-7 6,-16 24,-25 46,-16 56,4 | brush ink/85 1.2 : -0.6,-1.7 0.6,1.7
}
part hat_plumed {
  use pheasant 92 32 0.95 8
  use pheasant 84 32 -0.95 -6
  use hat_coronet
  use brow_shadow
  shape gold_light~gold-30 0.7 : 52,60! 62,56 66,50! 72,55 98,61 118,72! 118,77! 98,67 76,62 52,66!
  use jewel 66 58 tone=cinnabar
}

part lamella {
  shape metal+38>metal-28 0.45 : -2.7,-4! 2.7,-4! 2.7,2.4 0,4.8 -2.7,2.4
  fill lace : rect -1 -2 2 1
}
part plume {
  shape cloth+14>cloth-25 0.7 : 86,24! 86,12 98,5 116,9 128,24 133,44! 125,33! 124,42! 115,25 102,18 92,24!
  strands cloth+40/80 0.6 12 : 87,20 94,6 118,10 132,38 ; 91,23 100,17 114,23 123,40
  strands cloth-15 0.9 8 : 87,16 98,3 122,10 137,40 ; 91,23 100,17 114,26 118,44
  shape gold_light~gold-25 0.6 : 82,33! 86,27 86,19! 91,19! 91,27 96,33!
}
part neck_guard {
  shape metal-45 0.9 : 98,70! 120,68! 125,100 134,130! 116,136 99,130! 101,100 {
    repeat 9 0 7.2 | along 7 : 98,74 116,76 136,70 | use lamella
    soft night/45 5 : 120,66 138,66 140,136 124,136
  }
  brush ink 4.6 : 98,66 101,100 99,134
  brush trim 3.2 : 98,66 101,100 99,134 ; 96,129 116,136 136,129
}
part bowl {
  shape metal+30~metal-42 1 : 50,68! 51,50 63,35 86,29 108,35 120,53 122,78! 100,69 76,64 {
    soft paper_light/70 3 : 60,52 66,40 78,35 70,46 66,56
    use $plates
    soft night/35 5 : 108,30 128,50 124,84 108,72
  }
}
part ribs {
  brush metal-65/85 0.9 : 86,30 64,42 57,64 ; 86,30 74,44 71,62 ; 88,30 88,46 87,64 ; 90,30 102,46 103,68 ; 92,30 112,46 116,74
}
part scales | repeat 5 0 -7 | along 13 : 48,61 78,56 124,70 | use lamella
part helmet_band {
  shape gold+25~gold-38 0.8 : 49,61! 76,57 101,62 122.6,72! 122.6,80! 100,70.4 78,66 67,69.6! 60,67 49,69.6!
  along 9 : 72,61.6 100,66 122,76 | use stud 0 0 0.8
}
part hat_helmet {
  use brow_shadow 0 3
  use neck_guard
  use plume
  use bowl plates=ribs
  use helmet_band
  use jewel 66 60 1.15 tone=cloth
}
part hat_lamellar {
  use brow_shadow 0 2
  use neck_guard
  use bowl plates=scales
  shape leather+10~leather-35 0.8 : 49,63! 76,59.6 101,64.6 122.6,74! 122.6,80! 100,70.4 76,65.6 49,69!
  flick ink 7.4 : 88,28 90,16 101,12 110,24
  flick cloth 6 : 88,28 90,16 101,12 110,24
  shape metal+20 0.6 : 80,31! 87,25 96,31!
}
part wing {
  at 0 0 1 -8 | repeat 4 0 0 17 | shape gold_light>gold-25 0.6 : 0,2! -3.4,-12 1,-28! 4.6,-12
  shape gold_light>gold-30 0.6 : oval 0 0 5
  fill cloth : oval 0 0 2.2
}
part hat_winged {
  use wing 52 62 -0.8
  use hat_helmet
  use wing 106 69
  shape gold_light>gold-22 0.7 : 66,66! 57,56 54,42! 62,48! 66,31! 72,47! 82,40! 77,56
  use jewel 66.6 55 tone=cloth
}
part fur {
  fill tone-15 : oval 0 0 6 6.4
  strands tone+30 0.8 6 : -2,4 -5,-2 -8,-6 ; 2,4 5,-2 7,-8
  strands tone-50/70 0.6 3 : -2,-1 -4,4 -5,8 ; 2,-1 3,4 5,8
}
part hat_fur {
  use brow_shadow 0 3
  shape cloth+8~cloth-40 0.9 : 54,58! 62,36 90,16! 112,36 120,68!
  brush gold 1.2 : 90,17 76,34 71,56 ; 90,17 98,38 100,62
  along 7 : 116,76 119,104 122,132 | use fur tone=silk
  along 13 : 50,61 78,57 102,63 122,74 | use fur 0 0 1.15 tone=silk
}
part hat_feathers {
  at 82 58 1 -44 | repeat 7 0 0 16 {
    shape cloth-25>ochre+30 0.7 : 0,0! -4,-28 3,-50! 5,-28 | repeat 5 0 -7 | brush ink/60 1.5 : -6,-16 0,-13 7,-16
    brush ink/70 0.7 : 0,0 0,-48
  }
  use brow_shadow
  shape gold+15~gold-40 0.8 : 51,54! 76,50 101,57 119,68! 119,79! 99,69 76,63 51,66!
  along 8 : 52,60 76,56.6 100,63 118,73 | use jewel 0 0 0.7 tone=jade
  line gold 1.8 : oval 106 112 5 6
}

part coil {
  shape hair 0.8 : oval 0 0 17 13 {
    soft hair+35/60 2.5 : oval -3 -5 10 3
    strands hair+40/55 0.5 12 : -18,2 -4,-14 16,-6 ; -10,13 4,4 18,6
  }
}
part dangler {
  line gold 1.3 : -14,6 6,-3
  repeat 3 3 -1 {
    line gold_light 0.5 : 2,-1 2,18
    fill paper_light : oval 2 9 1.1 ; oval 2 19 1.5
  }
  use blossom 6 -3 0.8 tone=gold
}
part hat_high_bun {
  use coil 98 22 0.85 30
  use coil 90 35 1.15 5
  shape gold_light>gold-20 0.6 : 66,44! 66,34! 72,37! 76,27! 82,35! 90,31! 90,42! 78,41
  use jewel 77 37 0.7 tone=cinnabar
  use dangler 118 46
  use blossom 108 54 1.2 tone=cloth+25
}
part hat_twin_loops {
  line ink 8.4 : oval 72 26 9 13 ; oval 101 26 10 14
  line hair+6 7 : oval 72 26 9 13 ; oval 101 26 10 14
  line hair+40/60 0.5 : oval 72 26 10 14 ; oval 101 26 11 15 ; oval 101 26 8.4 12.4
  along 7 : 62,44 84,39 112,48 | use blossom 0 0 0.7 tone=gold
  use blossom 110 58 1.4 tone=cloth+25
  use dangler 119 58
}
part hat_side_bun {
  use coil 106 40 1.25 35
  use coil 120 62 0.9 70
  use blossom 100 48 1.7 tone=cloth+25
  use blossom 111 60 1.15 tone=paper
  use dangler 54 46 -0.85
}
