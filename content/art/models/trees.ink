# The grove of one forest tile, in at most 60 triangles. Leaves in `team` take the colour of the season.

part tree_leafy | smooth {
  lathe team>team-22 0 0.22 0 5 0.32 0.04 0.5 0.42 0 0.76
  drum wood-15 0 0 0 0.08 0.5 0 3
}
part tree_pine | smooth {
  drum jade+22>malachite 0 0.12 0 0.46 0.75 0 5
  drum celadon>jade-5 0 0.58 0 0.32 0.68 0 5
}
part tree_bamboo | smooth | lathe grass_summer+5>jade 0 0 0 3 0.08 0 0.38 0.8 0 1.5

model map/map_TREE_1 | use tree_leafy 0 0 0 1.4
model map/map_TREE_2_1 {
  use tree_leafy -0.42 0 -0.3 1.1
  use tree_leafy 0.5 0 -0.15 0.9 40
  use tree_leafy 0 0 0.5 1.25 15
}
model map/map_TREE_2_2 {
  use tree_leafy -0.45 0 0.3 1.15
  use tree_leafy 0.15 0 -0.5 0.95 30
  use tree_pine 0.5 0 0.35 1.15
  use tree_pine -0.55 0 -0.5 0.75
}
model map/map_TREE_2_3 {
  use tree_pine -0.45 0 0.35 1.2
  use tree_pine 0.45 0 0.45 0.9 30
  use tree_pine -0.35 0 -0.5 0.85 50
  use tree_leafy 0.42 0 -0.35 1.05
}
model map/map_TREE_2_4 {
  use tree_leafy 0.25 0 0.25 1.4
  use tree_leafy -0.5 0 -0.3 0.85 25
  use tree_pine 0.35 0 -0.58 0.85
}
model map/map_TREE_2_5 {
  ring 5 | use tree_bamboo 0.5 0 0 0.9 0 -5
  use tree_bamboo 0 0 0 1.05
}
