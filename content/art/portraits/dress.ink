# Robes and armour. The left lapel closes over the right, as the Han wore it.

part dress_light {
  soft robe+50/35 8 : 24,166 58,150 56,176 20,196
  soft night/42 9 : 122,140 170,160 170,210 126,210
  soft night/38 4 : 56,146 112,138 108,160 72,186
}
part folds {
  brush robe-68/85 1.2 : 36,160 33,180 36,204 ; 50,156 46,176 50,200 ; 134,154 126,176 128,204 ; 146,164 140,182 142,204 ; 118,158 108,180 92,202
  brush robe+40/45 1 : 39,162 36.6,180 39,200 ; 131,154 123,176 124,200
}
part collar {
  shape paper_light>paper_dark 0.7 : 71,139! 73,152 86,166! 78,174! 65,152
  shape trim+10>trim-22 0.9 : 68,141! 70,156 82,171! 73,182! 58,160 59,148!
  shape paper_light>paper_dark 0.7 : 108,127! 103,146 82,165 56,194! 64,198! 110,152 113,134
  shape trim+12>trim-28 0.9 : 111,130! 106,149 85,169 56,204! 74,204! 96,177 116,156 121,139! {
    along 7 : 117,134 110,154 90,174 64,204 | use cloud_scroll 0 0 0.45 tone=gold_light/70
  }
}
part gown {
  shape robe+6>robe-14 1.1 : 66,145! 44,154 22,164 11,182 6,210! 170,210! 164,172 147,153 116,138! 104,152 80,168! {
    use weave_$weave
    use dress_light
    use folds
  }
}
part weave_clouds | repeat 3 9 17 | repeat 7 26 -1 | use cloud_scroll 4 161 0.62 tone=gold_light/38
part weave_lozenges | repeat 6 7 10 | repeat 14 14 0 | line robe+45/35 0.6 : poly -30,148 -26,144 -22,148 -26,152 -30,148
part body_robe {
  use gown
  use collar
}
part body_mantle {
  use body_robe
  shape cloth+8>cloth-22 1 : 60,146! 40,154 19,164 8,184 4,210! 44,210! 48,176 ; 119,136! 148,151 166,172 170,210! 112,210! 120,172 {
    soft night/40 8 : 136,140 172,160 172,210 140,210
    brush cloth-62/80 1.1 : 34,160 26,182 26,206 ; 140,156 136,180 140,206 ; 152,166 150,186 153,206
  }
  brush ink/80 5.6 : 60,143 48,176 44,220 ; 118,133 120,172 110,220
  brush trim-15 4.2 : 60,143 48,176 44,220 ; 118,133 120,172 110,220
}
part body_lady {
  shape robe+22>robe 1 : 70,146! 52,156 34,165 24,184 20,210! 156,210! 152,176 139,157 112,142! 102,156 82,170! {
    scatter 16 60 : rect 20 150 140 50 | use blossom 0 0 0.62 tone=robe+45 outline=robe-20/50
    use dress_light
    use folds
  }
  use collar 1 3
  shape cloth+35/80>cloth+10/80 0.7 : 44,159! 30,168 20,188 18,210! 38,210! 38,180 ; 130,151! 146,163 156,186 158,210! 128,210! 134,180
}

part cuirass {
  shape metal-55 1.1 : 66,145! 42,152 20,164 10,184 6,210! 170,210! 166,172 148,151 116,138! 104,152 80,162! {
    repeat 7 0 -7 | along 19 : 30,192 78,199 136,186 | use lamella
    use dress_light robe=metal
  }
}
part pauldron {
  shape metal-50 0.9 : -14,-12! 6,-11 24,2 34,34! -4,38! -8,10 {
    repeat 6 -1 -7 | along 8 : -10,32 14,30 40,32 | use lamella
    soft night/30 5 : 18,-10 40,0 40,40 24,40
  }
  brush ink 5 : -15,-15 -8,10 -4,44 ; -17,-12 6,-11 24,2 32,22
  brush gold-8 3.6 : -15,-15 -8,10 -4,44 ; -17,-12 6,-11 24,2 32,22
  along 5 : -13,-8 -8,10 -5,32 | use stud 0 0 0.8
}
part scarf {
  shape cloth+14>cloth-28 0.9 : 70,138! 76,148 94,145 108,126! 119,134 122,146 104,162 78,168 60,158 58,147 {
    brush cloth-62/80 1 : 62,148 76,159 100,155 116,136 ; 72,148 82,153 100,148 ; 84,164 104,158 119,145
    soft night/35 3 : 62,138 106,126 98,148 76,152
  }
  shape cloth>cloth-25 0.8 : 74,165! 64,174 60,190! 71,182 77,169! 82,182 92,188! 88,174 80,165!
  shape cloth+10 0.8 : oval 77 165 5 4.2
}
part body_lamellar {
  use cuirass
  use pauldron 34 163 -0.85
  use pauldron 134 155
  use scarf
}
part breast_mirror {
  shape gold_light>gold-35 0.8 : oval 0 0 14
  shape metal+70>metal-25 0.6 : oval 0 0 10.6
  along 12 : oval 0 0 12.3 | fill gold_dark-30 : oval 0 0 0.6
  use stud 0 0 1.6
}
# A lion's mask on the shoulder, biting the sleeve.
part beast {
  repeat 11 0 0 32.7 | shape gold+10>gold-45 0.6 : -5,-11! -4,-17 2,-20! 1,-16 5,-11!
  shape gold_light>gold-50 0.8 : -13,-7 0,-13 13,-7 13,7 7,14 -7,14 -13,7
  fill lacquer_dark-30 : -9,11! -6,5.6 0,6.6 6,5.6 9,11! 0,10
  mirror 0 {
    fill ink/85 : -2,-2! -11,-6.6! -8,-1.6
    shape gold_light 0.5 : -1,-3! -4,-8 -13,-10! -10,-6 -5,-4.6
    brush ink/80 0.9 : 0,4.6 -4,3.6 -3,0 ; -5,2 -9,3 -11,8
    fill gold_light : poly -6.4,5.6 -3.8,6 -5,10
  }
}
part body_general {
  use cuirass
  use breast_mirror 50 184 0.95 0 0.8
  use breast_mirror 104 184
  use pauldron 32 164 -0.85
  use pauldron 136 156
  use beast 140 163 0.82 24 0.85
  use beast 28 169 0.7 -28 0.6
  use scarf
}
# A war robe thrown over one shoulder of the armour.
part body_war_robe {
  use cuirass
  use pauldron 34 163 -0.85
  shape paper_light>paper_dark 0.7 : 70,139! 74,151 86,160! 78,166! 63,151
  shape robe+8>robe-16 1.1 : 112,134! 148,151 166,172 170,210! 48,210! 80,166 102,150 {
    use weave_$weave
    soft night/42 9 : 126,140 170,160 170,210 130,210
    brush robe-68/85 1.2 : 126,150 110,178 84,204 ; 138,156 128,180 112,204 ; 150,166 144,186 142,204
  }
  shape trim+12>trim-28 0.9 : 108,127! 102,146 78,164 44,204! 58,204! 86,172 111,154 118,136! {
    along 7 : 114,132 106,151 82,168 52,202 | use cloud_scroll 0 0 0.42 tone=gold_light/70
  }
}
part body_pelts {
  use gown
  along 9 : 70,158 84,166 104,152 | shape paper_light 0.5 : -1.6,0! 1.6,0! 0,8!
  along 9 : 62,148 52,172 58,206 | use fur 0 0 1.5 tone=silk-10
  along 10 : 114,134 120,160 96,206 | use fur 0 0 1.7 tone=silk-10
}

part prop_fan | at 36 188 1 -50 {
  repeat 9 0 0 10 {
    shape paper_light>paper_dark 0.6 : 0,0! -5.6,-34 0,-56! 5.6,-34 | fill iron/70>iron/0 : rect -7 -57 14 14
    brush ink/45 0.5 : 0,0 0,-52
  }
  shape gold_light>gold-20 0.7 : oval 3 -5 7
}
part prop_spear | use spear 29 116 2.6 -2 0.75 outline=ink/60
part prop_halberd | use halberd 37 104 -1.9 -2 outline=ink/60
part prop_slips | use slips 30 186 0.75 -18
