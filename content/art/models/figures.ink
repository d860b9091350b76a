# The figures of duels and debates, seen close. They face +x.

part face {
  smooth | ball skin_light+12>skin_light 0 0 0 0.135 0.16 10
  smooth | ball hair_black -0.04 0.03 0 0.135 0.145 10
  mirror z {
    ball ink 0.116 0.015 0.055 0.018 0.014 5
    rod hair_black 0.128 0.048 0.025 0.1 0.07 0.095 0.011
  }
  rod skin_warm 0.125 0.02 0 0.148 -0.035 0 0.01 0.022
  limb beard 0 0 0 {
    mirror z | rod hair_black 0.138 -0.055 0.005 0.115 -0.1 0.075 0.014 0.005
    rod hair_black 0.085 -0.11 0 0.15 -0.32 0 0.06 0.005 6
  }
}

part horse_shank {
  smooth | rod coat>coat-45 0 0 0 0 -0.4 0 0.058 0.042 6
  drum ink_soft-30 0.01 -0.47 0 0.07 0.09 0.05
}
part horse_thigh | smooth | rod coat 0 0.08 0 0 -0.46 0 0.15 0.06 8
part steed {
  limb trunk 0 1.1 0 {
    smooth {
      at 0 1.12 0 1 0 -90 | lathe coat+8>coat 0 0 0 10 0 -0.82 0.22 -0.74 0.32 -0.5 0.29 -0.1 0.33 0.36 0.25 0.62 0 0.74
      rod team -0.3 1.13 0 0.26 1.13 0 0.335 0.345 10
    }
    box leather 0 1.42 0 0.46 0.09 0.3 -0.02
    rod cinnabar 0.46 1.12 0 0.52 1.15 0 0.32 0.31 10
    mirror z | repeat 3 0.07 -0.1 -0.02 | ball gold 0.5 1.2 0.3 0.035
    limb saddle 0 1.5 0
    limb neck 0.5 1.25 0 {
      smooth | rod coat+8>coat 0.42 1.15 0 0.88 1.8 0 0.27 0.125 8
      smooth | at 0.82 1.84 0 1 0 -128 | lathe coat+25>coat 0 0 0 8 0 -0.08 0.13 0 0.145 0.14 0.085 0.4 0.08 0.48 0 0.52
      slab hair_black 0 0 0 0.07 : poly 0.24,1.38 0.5,1.4 0.84,1.86 0.76,1.97 0.42,1.78
      rod cinnabar 1.07 1.645 0 1.1 1.62 0 0.108 0.1 8
      mirror z {
        rod coat 0.84 1.9 0.06 0.84 2.08 0.09 0.045 0
        ball ink 0.97 1.78 0.118 0.024
        rod leather 1.08 1.6 0.1 0.36 1.68 0.16 0.012
      }
    }
    limb tail -0.76 1.28 0 | smooth | at -0.74 1.28 0 1 0 112 | lathe hair_black+10 0 0 0 6 0.04 0 0.12 0.3 0 0.75
    limb fore_left 0.44 0.92 0.16 {
      use horse_thigh 0.44 0.92 0.16
      limb fore_left_shank 0.44 0.47 0.16 | use horse_shank 0.44 0.47 0.16
    }
    limb fore_right 0.44 0.92 -0.16 {
      use horse_thigh 0.44 0.92 -0.16
      limb fore_right_shank 0.44 0.47 -0.16 | use horse_shank 0.44 0.47 -0.16
    }
    limb hind_left -0.52 0.92 0.16 {
      use horse_thigh -0.52 0.92 0.16
      limb hind_left_shank -0.52 0.47 0.16 | use horse_shank -0.52 0.47 0.16
    }
    limb hind_right -0.52 0.92 -0.16 {
      use horse_thigh -0.52 0.92 -0.16
      limb hind_right_shank -0.52 0.47 -0.16 | use horse_shank -0.52 0.47 -0.16
    }
  }
}
model duel/horse {
  use steed coat=wood+12
  clip running 0.6 loop {
    turn trunk 0 0 0 3  0.3 0 0 -3  0.6 0 0 3
    turn neck 0 0 0 -4  0.3 0 0 -16  0.6 0 0 -4
    turn tail 0 0 0 8  0.3 0 0 -14  0.6 0 0 8
    turn fore_left 0 0 0 58  0.3 0 0 -38  0.45 0 0 15  0.6 0 0 58
    turn fore_right 0 0 0 30  0.1 0 0 55  0.4 0 0 -38  0.6 0 0 30
    turn fore_left_shank 0 0 0 -15  0.25 0 0 0  0.45 0 0 -95  0.6 0 0 -15
    turn fore_right_shank 0 0 0 -80  0.12 0 0 -10  0.35 0 0 0  0.55 0 0 -95  0.6 0 0 -80
    turn hind_left 0 0 0 -52  0.3 0 0 30  0.6 0 0 -52
    turn hind_right 0 0 0 -25  0.1 0 0 -52  0.4 0 0 30  0.6 0 0 -25
    turn hind_left_shank 0 0 0 -12  0.2 0 0 -45  0.35 0 0 10  0.6 0 0 -12
    turn hind_right_shank 0 0 0 0  0.3 0 0 -45  0.45 0 0 10  0.6 0 0 0
  }
}

# He shares the horse's origin, and is already in the saddle.
model duel/rider {
  mirror z {
    smooth | rod team-25 0 1.56 0.12 0.24 1.3 0.36 0.13 0.09 8
    rod ink_soft-25 0.24 1.32 0.36 0.14 0.92 0.38 0.085 0.065 6
    box ink_soft-25 0.19 0.86 0.38 0.24 0.09 0.12 0.015
  }
  drum iron+25 0 1.42 0 0.3 0.26 0.19 10
  limb chest 0 1.62 0 {
    smooth | lathe steel>iron 0 1.62 0 10 0.18 0 0.24 0.3 0.21 0.42 0.07 0.5
    drum gold 0 1.63 0 0.205 0.08 0.215 10
    rod gold_light 0.2 1.9 0 0.245 1.9 0 0.09 0.07 8
    drum team 0 2.04 0 0.2 0.1 0.1 8
    limb cape -0.16 2.08 0 | slab team 0 0 0 0.46 : poly -0.12,2.1 -0.28,2.02 -0.78,1.58 -0.5,1.52
    limb head 0 2.12 0 {
      use face 0.02 2.25 0
      smooth | lathe gold_light>gold 0 2.32 0 10 0.17 0 0.135 0.1 0.03 0.17 0.015 0.26
      slab iron 0 0 0 0.3 : poly -0.16,2.33 0,2.33 -0.04,2.14 -0.22,2.12
      smooth | at 0 2.56 0 1 0 80 | lathe cinnabar 0 0 0 6 0.02 -0.04 0.075 0.1 0 0.38
    }
    mirror z | smooth | ball gold 0 2 0.25 0.125 0.1 8
    smooth | rod team 0 1.98 0.26 0.12 1.74 0.3 0.085 0.07 8
    rod leather 0.12 1.74 0.3 0.34 1.7 0.15 0.065 0.05 6
    ball skin_light 0.37 1.69 0.14 0.055
    limb arm 0 1.98 -0.26 {
      smooth | rod team 0 1.98 -0.26 0.06 1.74 -0.36 0.085 0.07 8
      rod leather 0.06 1.74 -0.36 0.3 1.76 -0.36 0.065 0.05 6
      ball skin_light 0.33 1.76 -0.36 0.06
      limb spear 0.33 1.76 -0.36 | at 0.33 1.76 -0.36 1 0 18 {
        rod lacquer -0.9 0 0 1.2 0 0 0.024 0.024 6
        rod cinnabar 1.22 0 0 1.04 -0.03 0 0.03 0.085 6
        slab white>steel 1.2 0 0 0.025 : poly 0,0 0.12,0.075 0.5,0 0.12,-0.075
      }
    }
  }
  clip idle 1.2 loop {
    turn chest 0 0 0 -4  0.6 0 0 -8  1.2 0 0 -4
    turn cape 0 0 0 0  0.3 0 0 -14  0.6 0 0 0  0.9 0 0 -14  1.2 0 0 0
  }
  clip attack_1 0.8 {
    turn chest 0 0 0 -4  0.25 0 25 12  0.4 0 -22 -22  0.8 0 0 -4
    turn arm 0 0 0 0  0.25 0 0 -45  0.4 0 0 58  0.8 0 0 0
    turn spear 0 0 0 0  0.25 0 0 28  0.4 0 0 -54  0.8 0 0 0
    turn cape 0 0 0 0  0.45 0 0 -22  0.8 0 0 0
  }
  clip defend 0.8 {
    turn chest 0 0 0 -4  0.2 0 -12 16  0.55 0 -12 18  0.8 0 0 -4
    turn arm 0 0 0 0  0.2 0 0 55  0.55 0 0 55  0.8 0 0 0
    turn spear 0 0 0 0  0.2 -25 0 12  0.55 -25 0 12  0.8 0 0 0
  }
  clip pow 1.2 {
    turn chest 0 0 0 -4  0.3 0 0 12  0.95 0 0 12  1.2 0 0 -4
    turn arm 0 0 0 0  0.3 0 0 120  0.95 0 0 120  1.2 0 0 0
    turn spear 0 0 0 0  0.2 0 0 0  1 0 0 -720  1.001 0 0 0
  }
  clip win 1.6 {
    turn chest 0 0 0 -4  0.4 0 0 10  1.6 0 0 6
    turn head 0 0 0 0  0.4 0 0 16  1.6 0 0 10
    turn arm 0 0 0 0  0.4 0 0 140  0.8 0 0 110  1.1 0 0 140  1.6 0 0 135
    turn spear 0 0 0 0  0.4 0 0 -78  0.8 0 0 -50  1.1 0 0 -78  1.6 0 0 -74
  }
}

part sleeve {
  smooth | rod team 0 1.42 0.2 0.06 1.1 0.3 0.09 0.125 8
  smooth | rod team 0 1.12 0.3 0.32 1.1 0.2 0.11 0.17 8
  rod paper_light 0.31 1.1 0.203 0.36 1.1 0.187 0.175 0.175 8
  ball skin_light 0.41 1.17 0.17 0.06
}
model debate/debater {
  smooth | lathe team>team-25 0 0.1 0 12 0.38 0 0.29 0.35 0.21 0.9
  drum paper_light 0 0.03 0 0.41 0.09 0.38 12
  mirror z | ball ink_soft 0.36 0.04 0.11 0.1 0.05
  slab paper_light 0 0 0 0.15 : poly 0.18,1 0.225,1 0.36,0.3 0.28,0.3
  limb chest 0 0.98 0 {
    smooth | lathe team 0 0.98 0 12 0.2 0 0.235 0.34 0.19 0.48 0.06 0.56
    drum ink_soft 0 0.94 0 0.225 0.12 0.22 12
    ball jade+25 0.22 1 0 0.045
    mirror z | rod paper_light 0.05 1.53 0.1 0.235 1.2 -0.02 0.035
    limb head 0 1.54 0 {
      use face 0.02 1.68 0 1.08
      drum ink+12 -0.01 1.78 0 0.145 0.09 0.125 10
      slab ink+12 0 0 0 0.15 : poly -0.12,1.85 0.08,1.85 0.12,2.04 -0.1,1.96
      rod gold -0.02 1.9 -0.17 -0.02 1.9 0.17 0.012
    }
    limb left_arm 0 1.42 0.2 | use sleeve
    limb right_arm 0 1.42 -0.2 | stretch 1 1 -1 {
      use sleeve
      at 0.42 1.17 0.17 1 -25 -18 {
        rod wood 0 -0.05 0 0 0.14 0 0.015
        slab white>paper_dark 0 0.1 0 0.02 : poly 0,0 0.13,0.14 0.12,0.3 0,0.4 -0.12,0.3 -0.13,0.14
      }
    }
  }
  clip idle 2.4 loop {
    turn chest 0 0 0 0  1.2 0 0 2.5  2.4 0 0 0
    turn right_arm 0 0 0 0  0.6 0 -14 6  1.2 0 0 0  1.8 0 -14 6  2.4 0 0 0
  }
  clip hello 1.4 {
    turn chest 0 0 0 0  0.5 0 0 -28  0.9 0 0 -28  1.4 0 0 0
    turn left_arm 0 0 0 0  0.4 0 20 45  1 0 20 45  1.4 0 0 0
    turn right_arm 0 0 0 0  0.4 0 -20 45  1 0 -20 45  1.4 0 0 0
  }
  clip underattack 0.9 {
    move body 0 0 0 0  0.15 -0.22 0 0  0.9 0 0 0
    turn chest 0 0 0 0  0.15 0 0 24  0.5 0 0 14  0.9 0 0 0
    turn left_arm 0 0 0 0  0.15 0 0 75  0.5 0 0 65  0.9 0 0 0
    turn right_arm 0 0 0 0  0.15 30 0 35  0.9 0 0 0
  }
  clip dead 1.4 {
    move body 0 0 0 0  0.3 -0.15 0 0  0.9 -0.15 -0.45 0
    turn chest 0 0 0 0  0.3 0 0 22  1 0 0 -48  1.4 0 0 -42
    turn head 0 0 0 0  0.3 0 0 18  1.1 0 0 -22
    turn left_arm 0 0 0 0  0.3 0 0 60  1 0 0 8
    turn right_arm 0 0 0 0  0.3 0 0 60  1 0 0 8
  }
}
