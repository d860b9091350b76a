# The bust and the face. The sitter is turned three quarters to our left: brows at y 80, eyes 88, nose 107,
# mouth 118, chin 137, with the middle of the face near x 68. looks.txt casts the roles.

picture portrait 160 200 {
  use backdrop
  at -12 -6 1.12 {
    use pose_$pose layer=behind outline=ink/85
    use neck
    use body_$body -8.8 -19 1.1 outline=ink/85
    use pose_$pose layer=head outline=ink/85
    use prop_$prop outline=ink/85
  }
  fill night/0>night/45 : rect 0 165 160 35
  grain 2.6
}
part backdrop {
  fill ground+35>ground-15 : rect 0 0 160 200
  fill silk/32 : rect 0 0 160 200
  soft ink/34 22 : poly 120,-30 200,-30 200,230 110,230 150,110
  scatter 3 : rect 0 96 160 140 | fill ground-50/42>ground-20/0 : -60,50! -38,16 -26,20 -12,-14 -2,-26 10,-6 22,0 34,24 60,50!
  soft paper_light/50 24 : oval 50 74 44 52
}
part pose_level | use $layer
part pose_proud | at 86 132 1 4.5 | use $layer -86 -132
part pose_intent | at 86 133 1 -4 | use $layer -86 -132

part behind {
  use build_$build
  # No two heads are alike: cheeks, jaw, chin, nose, mouth, and the set of the eyes and brows.
  vary 50 104 26 2.2 0
  vary 98 122 28 2.6 1.6
  vary 68 138 24 0 2.4
  vary 66 102 15 0 1.9
  vary 62 101 9 1.8 0
  vary 80 118 9 1.8 1
  vary 86 87 14 1.6 0
  vary 72 78 26 0 1.8
  vary 93 85 10 0 1.4
  use back_$back
}
part head {
  use skin
  use age_$age
  use eye_$eyes 83.5 88 side=near
  use eye_$eyes 58.8 88 -0.95 0 0.72 side=far
  use brow_$brows 84 79.5
  use brow_$brows 59.6 79.5 -0.95 0 0.58
  use nose_$nose
  use hair_$hairline
  use beard_$beard
  use mouth_$mouth
  use moustache_$moustache
  use mark_$mark
  use hat_$hat
}

part build_even | pull 68 136 20 0 0.5
part build_lean {
  pull 52 114 20 2.4 0
  pull 98 120 26 -4 -1
  pull 68 136 24 0 1.2
}
part build_square {
  pull 54 124 22 -2 0
  pull 100 120 26 3.5 3.5
}
part build_heavy {
  pull 50 110 30 -4.5 0
  pull 100 118 34 5.5 4.5
  pull 74 140 24 0 2
}
part build_soft {
  pull 96 122 26 -2.5 -2.5
  pull 68 136 30 0.5 -4
  pull 66 106 14 0.5 -1.5
}

part build_slender {
  use build_soft
  pull 54 126 18 1.4 0
  pull 112 132 24 -5.5 1
  pull 70 148 12 2 0
  pull 72 84 30 0 2
}
part build_round {
  use build_slender
  pull 52 104 22 -1.4 0
  pull 68 134 20 0 -1.5
}

part neck {
  fill skin-8 : 73,120! 105,98! 107,122 113,142! 104,176! 64,176! 72,146 {
    soft skin_ruddy-55/55 4 : 62,124 104,104 103,124 88,143 70,148
    soft skin_ruddy-45/35 5 : 104,100 116,110 118,160 102,156
  }
  brush ink/70 1 : 73,132 72.5,143 68,152 ; 105,106 107,123 112,140
  brush skin-55/50 0.8 : 100,126 94,144 85,158
}
part skin {
  fill skin : 57,54 52.4,70 51.2,80 52.4,87 51,97 53,110 56.5,123 60.5,133 69,137 81,134 95,124 102.5,111 106,95 108,70 96,46 72,44 {
    soft skin_ruddy-35/42 6 : 98,56 116,60 112,120 84,142 84,130 94,112 96,96 94,76
    soft skin_ruddy-35/32 3 : 44,70 53,72 54,88 53,100 58,122 64,138 46,136
    soft skin_ruddy-45/34 2.6 : 71,83 80,81.5 93,83 92,88 78,87 74,93 ; 53,83 64,82 66,88 54,88
    soft cinnabar/17 6 : oval 86 102 10 8 ; oval 55 101 4 7
    soft skin+65/60 4 : oval 69 69 11 6 ; oval 83 97 6 2.6 ; oval 67 130 4 2.4
    soft skin_ruddy-50/32 3 : 50,46 110,46 108,72 84,56 50,60
  }
  brush ink/85 1.25 : 55,60 52.4,70 51.2,80 52.4,87 ; 52.4,85 51,97 53,110 56.5,123 60.5,133 69,137 76,136
  brush ink/70 1.1 : 66,136.6 81,134 95,124 102.5,111 104,103
}
part ear {
  shape skin-6 0.8 : 102.5,90 106.5,82.5 111.5,84 112.5,93 109,102 105,107 102,103 {
    soft skin_ruddy-45/65 1.6 : oval 106.5 94 2.6 6
  }
  brush ink/65 0.8 : 104.5,90 107.5,85.5 110,88 109,96 106,100 ; 104,92 106,95 104,99
}

# Eyes are drawn as the near one, inner corner to the left; the far one is its narrower mirror image.
part iris {
  fill hair_brown-30>wood : oval 0 0 3.1 3.2
  fill hair_black : oval 0 0 1.7
}
part iris_near {
  use iris 0.4 -0.7
  fill white/90 : oval -0.7 -1.2 0.65
}
part iris_far {
  at -1.2 -0.7 1 0 1.22 | use iris
  fill white/90 : oval 0.2 -1.2 0.8 0.65
}
part eyeball {
  use iris_$side
  fill ink/55>ink/0 : rect -10 -4.4 20 4.6
}
part eye_calm {
  fill paper+20 : -7.5,1.2! -3,-2.2 3,-2.4 8.2,-0.2! 3,2.1 -3,2.1 | use eyeball
  brush ink 1.7 : -8.2,1.7 -3,-2.2 3,-2.5 10,0
  brush ink/55 0.6 : -7,1.5 -2,2.3 4,2 8.5,0 ; -6,-2 -1,-4.6 5,-4.4 9,-2.2
}
part eye_phoenix {
  fill paper+20 : -7.5,1.8! -3,-1.2 3,-2 9,-2! 4,1.2 -2,1.9 | use eyeball
  brush ink 1.8 : -8.4,2.4 -3,-1.2 3,-2.1 8,-2.2 12,-3.8
  brush ink/55 0.6 : -7,2 -2,2.1 4,1.3 9,-1.8 ; -5,-1.8 1,-4 9,-4.6
}
part eye_keen {
  fill paper+20 : -7.5,1.6! -3,-1.2 4,-3 8.4,-1.6! 4,1.9 -2,2.3 | use eyeball
  brush ink 2 : -8.4,2 -3,-1.3 4,-3.1 10,-1.6
  brush ink/60 0.7 : -7,1.8 -2,2.5 4,2 8.6,-1.2 ; -7.5,-0.8 -1,-3.8 7,-5 ; -5,4.2 0,4.8 5,3.8
}
part eye_round {
  fill paper+30 : -7,1.6! -3,-2.4 3,-4.2 7.8,-1! 4,3 -2,3.2 | use eyeball
  brush ink 2 : -8,2 -3,-2.5 3,-4.3 9,-0.8
  brush ink/70 0.8 : -7,1.8 -2,3.4 4,3.1 8,-0.8 ; -6,5 0,6 7,3.8
}
part eye_hooded {
  fill paper+10 : -7,0.6! -2,-1.4 3,-1.2 8,1! 3,1.9 -3,1.8 | use eyeball
  brush ink 1.7 : -8,1 -2,-1.5 3,-1.3 10,1.8
  brush ink/55 0.6 : -7,1 -2,2 4,2 8,1.2 ; -7,-1.6 0,-3.6 9,-1 ; -5,4 1,5 7,3.6
}
part eye_bright {
  fill paper+35 : -7.2,1.6! -3,-2.4 3,-3 8.6,-1.2! 3.5,2.3 -2.5,2.5 | use eyeball
  brush ink 1.9 : -7.8,2 -3,-2.4 3,-3.1 8,-1.6 11,-2.6
  brush ink/40 0.55 : -6,2 -2,2.7 4,2.3 8.6,-1 ; -6,-2 -1,-5 5,-5 9,-3.4
}

part brow_level {
  flick hair/88 3 : -10,1.4 -3,-0.6 5,-1.4 13,1
  strands hair/70 0.5 7 : -11,2.4 -7,-1.6 ; 6,-0.4 13,0
}
part brow_sword {
  flick hair/92 3.7 : -11,3.4 -3,0.4 6,-2.6 14.5,-4
  strands hair/70 0.5 7 : -12,3.6 -8,-0.8 ; 6,-2 14,-5
}
part brow_bushy {
  brush hair/92 5.2 : -12,4.2 -4,0.4 6,-3 14,-1.5
  strands hair 0.9 14 : -12,4 -9,-2 ; 0,0 5,-6.4 ; 9,-1 17,-4.4
  brush ink/50 0.7 : -13,-4 -13.6,1 -12.6,6
}
part brow_arched | brush hair/88 2.6 : -10,1.4 -3,-1.6 5,-2.8 13,1
part brow_drooping {
  flick hair/88 3.1 : -10,-1.2 -2,-1.8 7,-0.4 14,4.4
  strands hair/80 0.55 7 : -4,-2.6 8,-1 15,3 ; 0,-0.6 9,2 13,8
}
part brow_moth | brush hair/80 2.3 : -8,-1.4 -1,-3.4 9,-2.6
part brow_willow | brush hair/85 1.5 : -9,0.6 -2,-2 5,-2.6 13,0.4

part nose_light {
  soft skin_ruddy-40/42 2 : 70.5,88 72,97 76,103 73,107 69,104
  soft skin_ruddy-55/55 1.4 : 63,106.5 74,106.5 72,110 66,110.5
  soft skin+70/75 1.2 : 67.6,88 68.8,88 67,103 64.4,102
}
part nose_straight {
  use nose_light
  brush ink/75 1 : 66,82 67,88 64.6,96 61.8,103 63.2,106.4 67,107.8
  brush ink/70 0.9 : 73,101.4 75.6,104.4 74,107.4
  brush ink/90 1.4 : 67.6,107.4 70,106.2 73,107.2
}
part nose_broad {
  use nose_light
  brush ink/75 1.1 : 66,83 66.6,90 64,97 60.8,102.6 62.4,106.6 67,108.2
  brush ink/75 1 : 74,100.4 78,104 76,108 ; 61,102 59.4,105 61.6,107.4
  brush ink/90 1.8 : 68,107.8 71,106.2 75,107.6
}
part nose_hooked {
  use nose_light
  brush ink/80 1.1 : 66,82 66.6,87 62.6,95 60.6,103 62.6,108 66.6,108.6
  brush ink/70 0.9 : 72.6,100.6 75.6,103.4 74,106.6
  brush ink/90 1.4 : 66.6,108.2 70,106 73.4,106.4
}
part nose_fine {
  soft skin_ruddy-30/28 1.8 : 70,90 73,103 71,108 65,108 69,103
  soft skin+70/70 1.2 : 67.6,88 68.8,88 67.4,103 65,102
  brush wood-30/70 0.8 : 66.6,88 65.4,96 63,103 64.2,105.8 67,106.8 ; 72.4,102.6 73.8,104.8 72.6,106.4
  brush ink/75 1 : 67.6,106.6 69.6,105.6 72,106.4
}

part lips {
  fill skin_ruddy-25/62 : 61,118! 65.6,115.4 67.8,116.2! 70.4,115.3 78.6,118! 68,118.6
  fill skin_ruddy/55 : 62,118! 77.4,118! 73,121.4 68,122.2 64,121
  soft skin_ruddy-55/50 1.3 : oval 69 124.4 5 1.2
  brush skin+60/70 0.9 : 65,120 68,120.4 71,120
}
part mouth_firm {
  use lips
  brush ink/90 1.15 : 60,118.4 64,117.7 68,118.2 72,117.7 80,118.6
}
part mouth_stern {
  use lips
  brush ink/90 1.35 : 59.6,120 63.6,117.8 68,117.8 73,117.6 80.6,120.4
}
part mouth_smile {
  use lips
  brush ink/90 1.15 : 59.8,116.8 64,118 68,118.7 73,118 80.6,116
  brush ink/45 0.7 : 80,114.4 81.4,116 81.4,118
}
part mouth_roar {
  fill skin_ruddy-12 : 59.6,120! 63.6,115.6 72,115.4 80.6,120! 75,124.4 65,124.6
  shape lacquer_dark-30 0.8 : 60.6,120! 64,117.2 72,117 79.6,120.2! 74,121.8 65,122 | fill paper : rect 63 115 12 4
}
part mouth_rouged {
  fill cinnabar-12 : 62.6,117.6! 66,114.8 68,115.8! 70.2,114.8 76,117.4! 68,118.6
  fill cinnabar+12 : 63,117.8! 75.4,117.6! 72,121 68,121.8 64.6,120.6
  brush lacquer_dark 0.9 : 61.6,117.2 65,117.8 68,118.2 72,117.7 77.4,116.8
  brush paper_light/60 0.8 : 66,119.8 68,120.1 70.4,119.8
}

part age_prime | brush skin-60/38 0.8 : 77,104 81,110 83,117
part age_mature {
  brush skin-65/55 0.9 : 76.6,103 82,110 84,119 ; 60,105 57.6,111 57.8,117
  brush skin-65/40 0.7 : 58,70 70,68.4 86,70 ; 77,93.6 84,95.2 91,92.6 ; 69.6,76 70,82
  soft skin_ruddy-45/25 3 : 86,108 97,102 94,116 87,122
}
part age_old {
  use age_mature
  brush skin-65/50 0.7 : 57,66 70,64 88,66 ; 60,73.4 68,72.4 82,73.4 ; 94,89 99,91 ; 93.6,91 97.6,95 ; 54,93.6 58,95 63,93.4
  brush skin-65/45 0.8 : 93,101 90,110 90,120 ; 78,96 84,98.6 90,97
}

part mark_scar {
  brush skin_ruddy-35/85 1.3 : 93,95 89,104 87,112
  brush skin_ruddy-35/70 0.6 : 89,99 94,101 ; 87,104 91.6,106
}
part mark_patch {
  line hair_black 1.6 : 52,70 68,76 83,87 104,92
  shape leather-40>night 0.7 : 75,83 85,81.6 93,85 91,93 83,95.6 77,91
  use stud 84 88
}
part mark_paint | flick paper_light/85 2 : 79,98 96,96 ; 80,103 95,102 ; 59,98 52,97
part mark_petal | at 68.5 73 0.42 | repeat 4 0 0 90 | fill cinnabar : 0,0! 2,-4 0,-7! -2,-4

# The shadow that stands in an empty slot.
picture head_def 160 200 {
  use backdrop ground=silk
  fill ink_soft/60>ink_soft/30 : 52,68! 53,48 62,40! 57,14! 78,9! 104,30 120,32! 120,78 108,112 116,138! 150,154 166,200! 4,200! 20,166 68,144! 69,137! 58,128 51,98
}
