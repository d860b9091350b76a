// Puts the whole 3D map together under a scene's root.
#pragma once

#include "map3d/terrain/map_builder.h"

namespace BigMap {

/// Adds the camera rig, the terrain builder, the map view, the effect player and the touch dispatcher, which
/// are then reached through their static instances. They end with the scene. Gives the node above them all.
engine::Node& create(engine::Node& sceneRoot);

/// Builds the running game's terrain, starts the map view, and puts the camera on the game's own tile, or,
/// when it has none, over the seat of the player's first force. With `progress` it waits a few frames.
/// `TurnLoop::prepareMap` comes next.
void open(const MapBuilder3D::Progress& progress = {});

}  // namespace BigMap
