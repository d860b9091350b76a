// Cuts the vertex grid into the meshes of chunks. Safe on worker threads.
#pragma once

#include "engine/render/mesh.h"
#include "map3d/terrain/vertex_grid.h"

/// How the squares inside a tile are cut in two. On a device with many cores the meshes are built on workers,
/// and each tile is a fan around its centre; on the device's own thread, the squares are cut the other way.
enum class ChunkSplit { ThroughCentres, AcrossCentres };

/// In world space. Texture coordinates run over the chunk's 32 by 33 squares.
engine::MeshData buildChunkMesh(const VertexGrid& grid, const Config& config, engine::IVec2 chunk,
                                ChunkSplit split = ChunkSplit::ThroughCentres);

/// The normal at each vertex of the whole grid, row by row from the bottom: the normalised sum of the normals
/// of the triangles around it, the squares cut as `split` cuts them.
std::vector<engine::Vec3> gridNormals(const VertexGrid& grid, ChunkSplit split);
