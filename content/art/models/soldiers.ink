# The five arms and the porters, from which the sprites are drawn. They face +x and must fit a square of two
# units; `$stride` runs from -1 to 1. Heads and weapons are oversized so that they read at thirty pixels.

part soldier_leg {
  rod paper_dark 0 0 0 0 -0.3 0 0.09
  box ink_soft-30 0.03 -0.38 0 0.2 0.12 0.13
}
part soldier_trunk {
  lathe team+18>team-8 0 0.28 0 8 0.27 0 0.19 0.22 0.24 0.42 0.1 0.52
  drum leather 0 0.46 0 0.215 0.07 0.21 8
  mirror z | rod team 0 0.72 0.22 0.16 0.56 0.26 0.09
  mirror z | ball skin_light 0.2 0.55 0.26 0.065
  ball skin_light+10>skin_light 0.02 0.92 0 0.17 0.17 8
}
part footman {
  use soldier_leg 0 0.38 0.1 1 0 28$stride
  use soldier_leg 0 0.38 -0.1 1 0 -28$stride
  use soldier_trunk
}
part helmet {
  lathe metal+30>metal -0.02 0.96 0 8 0.24 0 0.18 0.13 0 0.22
  ball plume -0.03 1.18 0 0.06 0.08
}

# Swords: a round shield and a headcloth.
part soldier_jian {
  use footman
  lathe team -0.02 0.98 0 8 0.185 0 0.14 0.1 0 0.14
  ball hair_black -0.05 1.15 0 0.07
  at 0.2 0.55 -0.27 1 0 -14$stride | rod white>steel 0 0 0 0.3 0.6 0 0.07 0.035
  rod bamboo 0.26 0.55 0.2 0.31 0.55 0.23 0.27 0.25 10
  ball bronze 0.32 0.55 0.23 0.08
}

# Spears: long, and levelled at the enemy.
part soldier_qiang {
  use footman
  use helmet metal=white plume=white
  at 0.2 0.55 -0.27 1 0 2$stride {
    rod bamboo+20 -0.25 -0.42 0 0.5 0.82 0 0.04
    ball cinnabar 0.48 0.79 0 0.07
    rod white>steel 0.5 0.82 0 0.7 1.16 0 0.075 0
  }
}

# Halberds: heavy armour, a tall shield and an upright blade.
part soldier_ji {
  use footman
  use helmet metal=cinnabar plume=gold
  mirror z | ball steel 0 0.75 0.22 0.13 0.09
  at 0.16 0 -0.3 1 20 3$stride {
    rod lacquer 0 0.1 0 0 1.5 0 0.032
    rod white>steel 0 1.5 0 0 1.82 0 0.06 0
    slab white>steel 0 1.42 0 0.05 : poly -0.1,0 0.3,-0.2 0.38,0 0.3,0.2
  }
  box team-15 0.3 0.16 0.17 0.07 0.66 0.36
  box gold 0.31 0.42 0.17 0.08 0.14 0.37
}

# Crossbows: a wide straw hat and a quiver.
part soldier_nu {
  use footman
  drum thatch+40>thatch 0 1.02 0 0.31 0.17 0 10
  rod leather -0.24 0.45 0 -0.32 0.9 0.08 0.08
  at 0.15 0.66 0 1 0 4$stride {
    rod wood 0 0 0 0.6 0.1 0 0.05
    mirror z | rod paper 0.56 0.1 0 0.4 0.07 0.42 0.05 0.03
  }
}

part pony_leg | rod wood+12>ink_soft 0 0 0 0 -0.48 0 0.085 0.055
part soldier_qi {
  rod ochre -0.48 0.6 0 0.34 0.62 0 0.21 0.22 8
  rod ochre 0.26 0.62 0 0.54 1.06 0 0.19 0.11 6
  rod ochre+12 0.48 1.1 0 0.82 0.9 0 0.125 0.075 6
  rod hair_black 0.2 0.84 0 0.46 1.2 0 0.06
  rod hair_black -0.48 0.72 0 -0.78 0.36 0 0.05 0.09
  use pony_leg 0.28 0.5 0.12 1 0 32$stride
  use pony_leg 0.28 0.5 -0.12 1 0 -22$stride
  use pony_leg -0.4 0.5 0.12 1 0 -32$stride
  use pony_leg -0.4 0.5 -0.12 1 0 22$stride
  box team-15 -0.08 0.48 0 0.42 0.36 0.48 0.02
  at -0.08 0.52 0 0.88 0 4$stride {
    use soldier_trunk
    use helmet metal=gold plume=cinnabar
    rod bamboo+20 -0.3 0.25 -0.3 0.75 1.02 -0.3 0.03
    rod white>steel 0.75 1.02 -0.3 1 1.2 -0.3 0.07 0
  }
}

part soldier_zoru {
  use footman
  drum thatch+30>thatch 0 1.02 0 0.26 0.15 0 10
  at 0 0.8 -0.2 1 0 4$stride {
    rod bamboo -0.6 0 0 0.6 0 0 0.03
    mirror x | ball paper_dark 0.55 -0.26 0 0.18 0.24
  }
}
