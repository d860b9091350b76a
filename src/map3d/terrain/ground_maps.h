// The whole-map textures from which the ground is painted. They are the same in every season.
#pragma once

#include "engine/gfx/texture.h"
#include "map3d/terrain/islands.h"
#include "map3d/terrain/vertex_grid.h"

struct GroundMaps {
    /// A texel for each vertex: the normal's x and z, how sharp a crest it is, and (height + 1) / 16.
    engine::TexturePtr relief;
    /// A texel for each square: the atlas channels of it and of its east, north and north-east neighbours.
    engine::TexturePtr control;
    /// Two texels to a unit: water (the shore is at a half), distance from land, nearness of a road, and
    /// shade.
    engine::TexturePtr features;
    /// Four independent smooth noises that repeat.
    engine::TexturePtr noise;

    static GroundMaps build(const Config& config, const VertexGrid& grid, const Islands& islands,
                            Random& random);
};

/// The cell of the terrain atlas that paints a tile: its terrain's own, the marsh under rivers and the sea,
/// and the hill's under a rock. Streams and roads are drawn over it.
int terrain2atlasIdx(GridXY xy, const Islands& islands);
