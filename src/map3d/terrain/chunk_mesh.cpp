#include "map3d/terrain/chunk_mesh.h"

using namespace engine;

namespace {

constexpr int kColumns = Config::kChunkSteps + 1;
constexpr int kRows = Config::kChunkSteps + 2;
constexpr int kPieceSquares = 8;  // four tiles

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
    // In pieces of a few tiles, so that a part of the screen drawn again draws only the ground within it.
    const auto blockEnd = [](int start, int squares) {
        return start + kPieceSquares * 2 > squares ? squares : start + kPieceSquares;
    };
    for (int rows = 0; rows < kRows - 1; rows = blockEnd(rows, kRows - 1)) {
        for (int columns = 0; columns < kColumns - 1; columns = blockEnd(columns, kColumns - 1)) {
            for (int row = rows; row < blockEnd(rows, kRows - 1); ++row) {
                for (int column = columns; column < blockEnd(columns, kColumns - 1); ++column) {
                    if (!ownsQuad(config, chunk, column, row)) continue;
                    const auto a = static_cast<std::uint32_t>(column + row * kColumns);
                    const std::uint32_t b = a + kColumns, c = a + 1, d = b + 1;
                    if (centreLiesOnRisingDiagonal(column, row) == (split == ChunkSplit::ThroughCentres))
                        mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
                    else mesh.indices.insert(mesh.indices.end(), {a, b, c, c, b, d});
                }
            }
            if (mesh.indices.size() > (mesh.pieceEnds.empty() ? 0 : mesh.pieceEnds.back()))
                mesh.pieceEnds.push_back(mesh.indices.size());
        }
    }
    return mesh;
}
