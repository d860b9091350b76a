#include "map3d/terrain/chunk_mesh.h"

using namespace engine;

namespace {

constexpr int kColumns = Config::kChunkSteps + 1;
constexpr int kRows = Config::kChunkSteps + 2;

// A chunk shares a row of squares with the next to the north. Each draws those of its own tiles.
bool ownsQuad(const Config& config, IVec2 chunk, int column, int row) {
    const bool oddTileColumn = (column & 2) != 0;
    if (row == 0 && chunk.y > 0) return oddTileColumn;
    if (row == Config::kChunkSteps && chunk.y < config.chunks().y - 1) return !oddTileColumn;
    return true;
}

bool centreLiesOnRisingDiagonal(int column, int row) {
    return (column % 4 == 1 || column % 4 == 2) == (row % 2 == 0);
}

}  // namespace

MeshData buildChunkMesh(const VertexGrid& grid, const Config& config, IVec2 chunk, ChunkSplit split) {
    const IVec2 origin = chunk * Config::kChunkSteps;
    MeshData mesh;
    mesh.vertices.reserve(kColumns * kRows);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            mesh.vertices.push_back({.position = grid.position(origin.x + column, origin.y + row),
                                     .normal = grid.normal(origin.x + column, origin.y + row),
                                     .uv = Vec2(column, row) / Vec2(kColumns - 1, kRows - 1)});
        }
    }
    for (int row = 0; row < kRows - 1; ++row) {
        for (int column = 0; column < kColumns - 1; ++column) {
            if (!ownsQuad(config, chunk, column, row)) continue;
            const auto a = static_cast<std::uint32_t>(column + row * kColumns);
            const std::uint32_t b = a + kColumns, c = a + 1, d = b + 1;
            if (centreLiesOnRisingDiagonal(column, row) == (split == ChunkSplit::ThroughCentres))
                mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
            else mesh.indices.insert(mesh.indices.end(), {a, b, c, c, b, d});
        }
    }
    return mesh;
}
