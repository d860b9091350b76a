# The parts from which portrait codes put faces together: the bust, then eyes, brows, nose, mouth, beard and
# hat, drawn in that order, each clear around itself. A face shows the middle of the canvas, so each part is
# drawn there at half size. Their names are facepart_<group>_<id>; the colours are those of one sitter.

picture facepart_base_robe 160 200 {
  at 40 50 0.5 {
    use backdrop
    at -12 -6 1.12 {
      use neck
      use body_robe -8.8 -19 1.1 outline=ink/85
      use skin
    }
  }
}
picture facepart_base_armour 160 200 {
  at 40 50 0.5 {
    use backdrop
    at -12 -6 1.12 {
      use neck
      use body_lamellar -8.8 -19 1.1 outline=ink/85
      use skin
    }
  }
}
picture facepart_base_general 160 200 {
  at 40 50 0.5 {
    use backdrop
    at -12 -6 1.12 {
      use neck
      use body_general -8.8 -19 1.1 outline=ink/85
      use skin
    }
  }
}
picture facepart_eyes_calm 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 {
      use eye_calm 83.5 88 side=near
      use eye_calm 58.8 88 -0.95 0 0.72 side=far
    }
  }
}
picture facepart_eyes_keen 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 {
      use eye_keen 83.5 88 side=near
      use eye_keen 58.8 88 -0.95 0 0.72 side=far
    }
  }
}
picture facepart_eyes_phoenix 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 {
      use eye_phoenix 83.5 88 side=near
      use eye_phoenix 58.8 88 -0.95 0 0.72 side=far
    }
  }
}
picture facepart_eyes_round 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 {
      use eye_round 83.5 88 side=near
      use eye_round 58.8 88 -0.95 0 0.72 side=far
    }
  }
}
picture facepart_brows_level 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 {
      use brow_level 84 79.5
      use brow_level 59.6 79.5 -0.95 0 0.58
    }
  }
}
picture facepart_brows_sword 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 {
      use brow_sword 84 79.5
      use brow_sword 59.6 79.5 -0.95 0 0.58
    }
  }
}
picture facepart_brows_arched 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 {
      use brow_arched 84 79.5
      use brow_arched 59.6 79.5 -0.95 0 0.58
    }
  }
}
picture facepart_brows_bushy 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 {
      use brow_bushy 84 79.5
      use brow_bushy 59.6 79.5 -0.95 0 0.58
    }
  }
}
picture facepart_nose_straight 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 | use nose_straight
  }
}
picture facepart_nose_broad 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 | use nose_broad
  }
}
picture facepart_nose_hooked 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 | use nose_hooked
  }
}
picture facepart_mouth_firm 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 | use mouth_firm
  }
}
picture facepart_mouth_smile 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 | use mouth_smile
  }
}
picture facepart_mouth_stern 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 | use mouth_stern
  }
}
picture facepart_beard_goatee 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 {
      use moustache_thin
      use beard_goatee
    }
  }
}
picture facepart_beard_long 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 {
      use moustache_long
      use beard_long
    }
  }
}
picture facepart_beard_short 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 {
      use moustache_trim
      use beard_short
    }
  }
}
picture facepart_beard_full 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 {
      use moustache_heavy
      use beard_full
    }
  }
}
picture facepart_hat_official 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 | use hat_official outline=ink/85
  }
}
picture facepart_hat_helmet 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 | use hat_helmet outline=ink/85
  }
}
picture facepart_hat_kerchief 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 | use hat_kerchief outline=ink/85
  }
}
picture facepart_hat_cap 160 200 {
  at 40 50 0.5 {
    at -12 -6 1.12 | use hat_cap outline=ink/85
  }
}
