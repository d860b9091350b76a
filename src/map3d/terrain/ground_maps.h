// The whole-map textures from which the ground is painted. They are the same in every season.
#pragma once

#include <vector>

#include "engine/gfx/texture.h"
#include "map3d/terrain/islands.h"
#include "map3d/terrain/vertex_grid.h"

struct GroundMaps {
    /// Four atlas channels to a layer of the masks.
    static constexpr int m_mask_layers = 6;

    /// A texel for each vertex: its normal, x in red, z in green and y in blue, each from -1..1 to 0..1.
    engine::TexturePtr m_normalmap_fullmap;
    /// A texel for each vertex: (height + 1) / 16 in alpha.
    engine::TexturePtr m_heightmap_fullmap;
    /// A texel for each square of the vertex grid, on every layer, with 1 in the atlas channel of the
    /// square's tile alone. Filtered, so that terrains blend across their borders.
    engine::TexturePtr m_masktexture2darray;
    /// A texel for each vertex: how far it stands above the ground around it, 0.5 for level ground.
    engine::TexturePtr crests;
    /// The layer of the masks in which each square has its channel, row by row from the bottom, or
    /// kNoLayer where every layer is empty. What a picture of some area must read of the masks.
    static constexpr std::uint8_t kNoLayer = 0xff;
    std::vector<std::uint8_t> maskLayerOfSquare;
    engine::IVec2 squares;
    /// Two texels to a unit: water (the shore is at a half), distance from land, nearness of a road, and
    /// shade.
    engine::TexturePtr features;
    /// Four independent smooth noises that repeat.
    engine::TexturePtr noise;

    static GroundMaps build(const Config& config, const VertexGrid& grid, const Islands& islands,
                            Random& random);
};

/// The normal of each vertex of the grid, at its column and row.
engine::Image ExportNormalMap(const VertexGrid& grid);
/// The height of each vertex of the grid, at its column and row, from -1..15 to 0..1 in alpha.
engine::Image ExportHeightMap(const VertexGrid& grid);
/// The layer of each texel that holds a channel, as `GroundMaps::maskLayerOfSquare` keeps it.
std::vector<std::uint8_t> layerOfEachTexel(const std::vector<engine::Image>& layers);
/// The masks of the atlas channels: channel k is colour k % 4 of layer k / 4. The four squares of a tile
/// are those of its two columns of squares, shifted by a half tile in the even columns of tiles; the bottom
/// tile of an even column and the top tile of an odd one take the row beyond as well, so that every column of
/// squares is covered from the bottom row to twice the map's height. The squares beyond stay empty.
std::vector<engine::Image> GenMaskArray(const Config& config, const Islands& islands);

/// The cell of the terrain atlas that paints a tile: its terrain's own, the marsh under rivers and the sea,
/// and the hill's under a rock. Streams and roads are drawn over it.
int terrain2atlasIdx(GridXY xy, const Islands& islands);
