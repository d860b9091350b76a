// Cuts the vertex grid into the meshes of chunks. Safe on worker threads.
#pragma once

#include "engine/render/mesh.h"
#include "map3d/terrain/vertex_grid.h"

/// In world space, each tile a fan around its centre. Texture coordinates run over the chunk's 32 by 33
/// squares.
engine::MeshData buildChunkMesh(const VertexGrid& grid, const Config& config, engine::IVec2 chunk);
