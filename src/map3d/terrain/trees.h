// The trees of the forests: little models, or painted sprites on weaker devices.
#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "map3d/map_geometry.h"
#include "map3d/terrain/islands.h"

enum class TREE_STYLE { TREE_3D = 1, TREE_BILLBOARD = 2 };

/// The grove on one forest tile.
struct TreeData {
    int id = 1;  // its kind, 1 to 5; the last is bamboo
    GridXY tilexy;
    float rotate = 0.f;   // degrees about the vertical
    engine::Color shade;  // sets it off from its neighbours
};

namespace Trees {

inline constexpr const char* kAtlas = "atlas/tree_atlas";

/// Bamboo grows commoner toward the south-east.
std::vector<TreeData> GenTrees3DV2(const Config& config, engine::IVec2 chunk, Random& random);

/// The groves as one mesh in world space.
engine::MeshData merge(std::span<const TreeData> groves);

/// The sprites of a chunk's forests as one mesh in world space, to be drawn with the tree atlas.
engine::MeshData genTrees(engine::IVec2 chunk, const Islands& islands, Random& random);

}  // namespace Trees
