/*
 * Turns the shared vertex grid into one indexed mesh per chunk and computes normals for the whole
 * grid. Both go through trianglesOf, so normals match the ground when the same split is passed to
 * each. Chunks overlap by a row of squares, and ownsQuad decides which of them draws each square
 * there.
 */
#include "map3d/terrain/chunk_mesh.h"

#include <array>

using namespace engine;

namespace {

constexpr int kColumns = Config::kChunkSteps + 1;
// One row of vertices more than columns, since even tile columns reach half a tile further north:
// 32 by 33 squares.
constexpr int kRows = Config::kChunkSteps + 2;
constexpr int kPieceSquares = 8;  // four tiles

// A chunk shares a row of squares with the next to the north. Each draws those of its own tiles.
bool ownsQuad(const Config& config, IVec2 chunk, int column, int row) {
    // Squares 0 and 1 belong to an even tile column, 2 and 3 to an odd one. Even columns start at
    // row 1, so their row 0 belongs to the southern neighbour. The southernmost and northernmost
    // chunks have no neighbour there and keep the whole row.
    const bool oddTileColumn = (column & 2) != 0;
    if (row == 0 && chunk.y > 0) return oddTileColumn;
    if (row == Config::kChunkSteps && chunk.y < config.chunks().y - 1) return !oddTileColumn;
    return true;
}

// Tells whether the tile's centre is the square's south-west or north-east corner. Square (0, 1)
// has its centre at vertex (1, 2), its north-east corner, so it is true; square (1, 1) has the
// same centre to its north-west, so it is false.
bool centreLiesOnRisingDiagonal(int column, int row) {
    return (column % 4 == 1 || column % 4 == 2) == (row % 2 == 0);
}

/// The two triangles of a square, as corners: 0 at its own vertex, 1 to the north, 2 to the east, 3
/// north-east.
std::array<int, 6> trianglesOf(int column, int row, ChunkSplit split) {
    // Both cuts keep the same winding, so that the cross product in gridNormals points up on level
    // ground.
    if (centreLiesOnRisingDiagonal(column, row) == (split == ChunkSplit::ThroughCentres))
        return {0, 1, 3, 0, 3, 2};
    return {0, 1, 2, 2, 1, 3};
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
        // The last piece takes the remainder instead of leaving a sliver: 33 rows are cut into 8,
        // 8, 8 and 9.
        return start + kPieceSquares * 2 > squares ? squares : start + kPieceSquares;
    };
    for (int rows = 0; rows < kRows - 1; rows = blockEnd(rows, kRows - 1)) {
        for (int columns = 0; columns < kColumns - 1; columns = blockEnd(columns, kColumns - 1)) {
            for (int row = rows; row < blockEnd(rows, kRows - 1); ++row) {
                for (int column = columns; column < blockEnd(columns, kColumns - 1); ++column) {
                    if (!ownsQuad(config, chunk, column, row)) continue;
                    const auto a = static_cast<std::uint32_t>(column + row * kColumns);
                    const std::array<std::uint32_t, 4> corners{a, a + kColumns, a + 1, a + kColumns + 1};
                    for (const int corner : trianglesOf(column, row, split))
                        mesh.indices.push_back(corners[static_cast<std::size_t>(corner)]);
                }
            }
            // Each entry is the end of a piece in the index list, and its start is the entry
            // before. A piece that added no indices gets none.
            if (mesh.indices.size() > (mesh.pieceEnds.empty() ? 0 : mesh.pieceEnds.back()))
                mesh.pieceEnds.push_back(mesh.indices.size());
        }
    }
    return mesh;
}

std::vector<Vec3> gridNormals(const VertexGrid& grid, ChunkSplit split) {
    const IVec2 size = grid.heights().size();
    const auto index = [&](int column, int row) { return static_cast<std::size_t>(column + row * size.x); };
    std::vector<Vec3> sums(index(0, size.y), Vec3(0.f));
    for (int row = 0; row + 1 < size.y; ++row) {
        for (int column = 0; column + 1 < size.x; ++column) {
            const std::array<IVec2, 4> corners{IVec2(column, row), IVec2(column, row + 1),
                                               IVec2(column + 1, row), IVec2(column + 1, row + 1)};
            // Grid coordinates serve as well as a chunk's own, because a chunk starts at a
            // multiple of 32 and the pattern repeats every 4 columns and 2 rows.
            const std::array<int, 6> triangles = trianglesOf(column, row, split);
            for (std::size_t first = 0; first < triangles.size(); first += 3) {
                std::array<IVec2, 3> at{};
                std::array<Vec3, 3> position{};
                for (std::size_t i = 0; i < 3; ++i) {
                    at[i] = corners[static_cast<std::size_t>(triangles[first + i])];
                    position[i] = grid.position(at[i].x, at[i].y);
                }
                const Vec3 face = glm::cross(position[1] - position[0], position[2] - position[0]);
                // A triangle without area has no direction, and normalising its zero vector would
                // spoil the sums of its corners.
                if (glm::length(face) <= 0.f) continue;
                for (const IVec2 corner : at) sums[index(corner.x, corner.y)] += glm::normalize(face);
            }
        }
    }
    // A vertex that no triangle reached, or whose normals cancel out, points straight up.
    for (Vec3& sum : sums) sum = glm::length(sum) > 0.f ? glm::normalize(sum) : Vec3(0.f, 1.f, 0.f);
    return sums;
}
