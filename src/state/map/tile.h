// One tile of the big map. Tiles are not saved: every new or loaded game reads them from its scenario's map.
#pragma once

#include <vector>

#include "state/records/fwd.h"
#include "state/records/place_info.h"

/// The sides of a tile, as bits of `TileData::edgeMask`.
namespace AreaEdge {
inline constexpr int MASK_N = 1;
inline constexpr int MASK_NE = 2;
inline constexpr int MASK_SE = 4;
inline constexpr int MASK_S = 8;
inline constexpr int MASK_WS = 16;
inline constexpr int MASK_WN = 32;
}  // namespace AreaEdge

/// A force's facility lending its effect to a tile.
struct TileBuf {
    DataGroup* group = nullptr;
    DataSheshi* sheshi = nullptr;
};

struct TileData {
    /// What a search looks at comes first, within one cache line.
    const DixingInfo* dixingInfo = nullptr;  // the rule of `terrain`
    CONST::TERRAIN terrain = CONST::TERRAIN::CAODI;
    int cityid = 0;    // the area, named after its city
    int armyid = 0;    // the army standing here
    int sheshiid = 0;  // the facility whose footprint covers the tile
    int fired = 0;     // turns of fire left

    int fow = 0;            // above 0: hidden by the fog of war
    int indicator_idx = 0;  // the map view's highlight
    int risk = 0;           // the AI's estimate of danger
    int edgeMask = 0;       // the sides on which another area begins
    int textureIdx = 0;
    float height = 0;
    bool dev = false;  // domestic facilities may be built here

    int buf_gucang = 0;      // finished granaries in reach
    int buf_zaobichang = 0;  // finished mints in reach
    int buf_reflection = 0;  // facilities that keep the tile clear of buildings
    std::vector<TileBuf> bufs;

    DataCity* city = nullptr;  // of `cityid`

    bool kindOfWater() const { return terrain == CONST::TERRAIN::HE || terrain == CONST::TERRAIN::HAI; }
    bool kindOfLand() const { return !kindOfWater(); }
    /// Shallows and mountain trails, which only a force with the technique can enter.
    bool kinkOfNansuo() const {
        return terrain == CONST::TERRAIN::QIANTAN || terrain == CONST::TERRAIN::XIAOJING;
    }
    bool burning() const { return fired > 0; }
    /// Some kind of army can cross the terrain.
    bool passable() const { return dixingInfo && dixingInfo->Movable(); }
    /// A facility stands here that tolerates no other near it.
    bool Reflect() const;

    void printDebugInfo() const;
    void printAreaEdge() const;
};
