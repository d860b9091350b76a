# The pictures of particles. They are white, with a grey contour, for an effect gives each its own colour.

part tongue {
  shape white>white-12 0.9 : 16,31 7,26 6,16! 10,19 11,10 18,1! 18,10 22,15 25,10! 26,24
  fill white : 16,30 11,25 14,19 17,13! 21,24
}
picture fx_flame 32 32 | use tongue outline=white-45
picture fx_flame_2 32 32 | use tongue 32 0 1 0 -1 outline=white-45

part billows {
  shape white>white-14 0.7 : 4,21 3,14 9,11! 11,5 18,4 22,9! 28,11 29,18 26,21! 23,27 16,26! 9,27
  brush white-30 0.9 : 9,18 11,14 16,14 17,18 14,19
}
picture fx_puff 32 32 | use billows outline=white-35

part burst {
  shape white 1 : poly 32,1 36,23 50,12 41,27 63,31 41,36 53,53 36,41 31,63 27,41 13,50 23,36 1,32 23,27 10,10 28,23
}
picture fx_star 64 64 | use burst outline=white-50
picture fx_spark 16 16 | fill white : poly 8,0 10,5 8,16 6,5
picture fx_glint 16 16 | fill white : poly 8,0 9.6,6.4 16,8 9.6,9.6 8,16 6.4,9.6 0,8 6.4,6.4
picture fx_drop 16 16 | fill white : 8,15! 4,6 8,1 12,6
picture fx_ring 64 64 {
  line white/35 6 : oval 32 32 27
  line white 2.2 : oval 32 32 29
}
picture fx_swirl 64 64 | at 32 32 | repeat 3 0 0 120 {
  brush white-50 5.4 : 4,-6 17,-9 27,2 22,19 6,28
  brush white 4 : 4,-6 17,-9 27,2 22,19 6,28
}
picture fx_sweep 64 64 {
  fill white/45 : 42,2! 59,17 62,36 44,61! 46,38 48,20
  fill white : 42,2! 59,17 62,36 44,61! 56,37 55,19
}
picture fx_thrust 64 16 {
  fill white/0~white : poly 0,8 46,4.5 46,11.5
  fill white-50 : poly 41,0 64,8 41,16 45,8
  fill white : poly 43.5,2.5 60,8 43.5,13.5 46.5,8
}
picture fx_bolt 64 64 {
  line white-55 3.4 : poly 37,0 29,15 36,21 27,38 34,43 32,63 ; poly 29,15 20,24 22,31 ; poly 36,21 44,31 42,39
  line white 1.9 : poly 37,0 29,15 36,21 27,38 34,43 32,63 ; poly 29,15 20,24 22,31 ; poly 36,21 44,31 42,39
}
picture fx_chevron 16 16 {
  fill white-50 : poly 8,1 16,9 16,15 8,8.5 0,15 0,9
  fill white : poly 8,2.6 14.8,9.4 14.8,12.6 8,7 1.2,12.6 1.2,9.4
}
picture fx_rock 24 24 {
  shape stone+25>stone-35 1.1 : poly 3,9 10,2 19,4 22,13 17,22 6,20
  line ink/45 0.7 : poly 10,2 12,11 22,13 ; poly 12,11 6,20
}
picture fx_leaf 16 16 | fill white>white-30 : 8,0! 12,8 8,16! 4,8
picture fx_charm 24 24 {
  shape gamboge+30 0.7 : rect 7 1 10 22
  brush cinnabar 1.3 : 9,5 15,5 ; 12,3 10,10 14,13 10,17 12,21 ; 9,10 15,9
}
