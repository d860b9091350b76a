// Where tiles and chunks lie in the world: x grows eastward, z northward, and a tile is two units wide.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "state/map/grid_xy.h"

/// The sizes of the terrain for a map of so many tiles.
struct Config {
    static constexpr float tilesize = 1.f;  // from one vertex to the next
    static constexpr int tilepieces = 3;    // vertices along a tile's edge
    static constexpr float heightstep = 1.f;
    static constexpr int chunk_size = 16;  // tiles along a chunk's edge
    static constexpr int kChunkSteps = chunk_size * (tilepieces - 1);

    int maptilewidth = 0;
    int maptileheight = 0;

    /// Of the running game's map.
    static Config current();

    engine::IVec2 chunks() const {
        return (engine::IVec2(maptilewidth, maptileheight) + chunk_size - 1) / chunk_size;
    }
    /// The squares between vertices. The extra row is for the even columns, which stand half a tile further
    /// north.
    engine::IVec2 quads() const { return chunks() * kChunkSteps + engine::IVec2(0, 1); }
    engine::IVec2 vertices() const { return quads() + 1; }
    int ChunkXY2Idx(engine::IVec2 chunk) const { return chunk.x + chunk.y * chunks().x; }
    /// What the tiles cover; whole chunks may reach further.
    engine::Vec2 worldSize() const;
};

inline constexpr float GridSize = Config::tilesize * (Config::tilepieces - 1);
inline constexpr float kWaterLevel = -0.26f;

engine::Vec3 GridToGPos(GridXY xy, float height = 0.f);
/// The result may be off the map.
GridXY GposToGrid(engine::Vec3 gpos);

/// The tile that a square of the vertex grid belongs to; beyond the map, the nearest one.
GridXY tileOfQuad(engine::IVec2 quad);

/// Chunk rows count from the south.
engine::IVec2 XY2Chunk(GridXY xy);
/// The tile at a column and row of a chunk, counted from its south-west corner. It may be off the map.
GridXY tileOfChunk(engine::IVec2 chunk, engine::IVec2 within);
constexpr int ChunkXYEncode(int cx, int cy) { return cx << 16 | (cy & 0xffff); }
int XY2ChunkId(GridXY xy);

inline engine::Vec2 onGround(engine::Vec3 point) { return {point.x, point.z}; }
