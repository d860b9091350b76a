# The objects of the open map whose ground shadows the developers' baking scene takes.

model map/s_wildhouse1 {
  use house -0.1 0 0.1 1.6 top=thatch
  use haystack 0.4 0 -0.3
  use fence 0.3 0 0.45 0.6
}
model map/s_cave_1 {
  use crag 0 0 0.25 1.2
  use crag 0.45 0 -0.1 0.7 40
  use boulder -0.35 0 -0.35 1.1
  use bush 0.1 0 -0.5 1.2 leaf=moss
}
model map/s_jing {
  ring 6 | use boulder 0.22 0 0 0.5
  use pavilion 0 0 0 0.9 top=thatch
}
model map/s_miao {
  use steps 0 0 -0.22 0.7
  use hall 0 0 0.15 1.1 top=cinnabar
  mirror x | use tree_pine 0.6 0 -0.35 0.6
}
model map/s_taoshu {
  use tree_leafy 0 0 0 1.3
  use tree_leafy -0.45 0 0.35 0.9 30
  use tree_leafy 0.4 0 -0.35 0.8 60
}
