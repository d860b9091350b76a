/*
 * Converts between tiles, world positions and chunks. Tile rows count from the north but world z
 * and chunk rows from the south, so conversions pass through flipped(), which is its own inverse.
 */
#include "map3d/map_geometry.h"

#include <algorithm>

#include "base/numeric.h"
#include "state/map/map_data.h"

using namespace engine;

namespace {

float northwardShift(int column) { return column % 2 == 0 ? GridSize / 2 : 0.f; }

int flipped(int row) { return MapData::MapHeight() - 1 - row; }

}  // namespace

Config Config::current() { return {MapData::MapWidth(), MapData::MapHeight()}; }

Vec2 Config::worldSize() const { return Vec2(maptilewidth, maptileheight) * GridSize; }

Vec3 GridToGPos(GridXY xy, float height) {
    return {GridSize * (xy.x + 0.5f), height, GridSize * (flipped(xy.y) + 0.5f) + northwardShift(xy.x)};
}

GridXY GposToGrid(Vec3 gpos) {
    // The column must come first, because the northward shift of the row depends on it.
    const int column = toInt(gpos.x / GridSize);
    return {column, flipped(toInt((gpos.z - northwardShift(column)) / GridSize))};
}

GridXY tileOfQuad(IVec2 quad) {
    const GridXY xy = GposToGrid(Vec3(quad.x + 0.5f, 0.f, quad.y + 0.5f) * Config::tilesize);
    // Catches squares past the map's edge, such as those south of the shifted even columns.
    return {std::clamp(xy.x, 0, MapData::MapWidth() - 1), std::clamp(xy.y, 0, MapData::MapHeight() - 1)};
}

// On a map 100 tiles high, tile (20, 5) flips to row 94 and lies in chunk (1, 5).
IVec2 XY2Chunk(GridXY xy) { return IVec2(xy.x, flipped(xy.y)) / Config::chunk_size; }

GridXY tileOfChunk(IVec2 chunk, IVec2 within) {
    const IVec2 tile = chunk * Config::chunk_size + within;
    return {tile.x, flipped(tile.y)};
}

int XY2ChunkId(GridXY xy) {
    const IVec2 chunk = XY2Chunk(xy);
    return ChunkXYEncode(chunk.x, chunk.y);
}
