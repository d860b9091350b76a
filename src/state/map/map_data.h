// The tile grid of the game in play, and the lists of tiles that make up each city's area.
// Only the main thread writes the grid, and never while it waits for a search on another thread.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/map/tile.h"
#include "state/records/fwd.h"

/// What stands on a tile, by address. It is kept in step with the tile's `armyid` and `sheshiid` by
/// `MapData::setArmy` and `MapData::setSheshi`, and asking it touches neither the tile nor the tables of
/// records.
struct Occupants {
    DataArmy* army = nullptr;
    DataSheshi* sheshi = nullptr;  // whose footprint covers the tile
};

struct MapGrid {
    using AreaLists = std::map<int, std::vector<GridXY>>;  // by area id; each list by column, then row

    int width = 0;
    int height = 0;
    std::vector<TileData> tiles;       // column after column
    std::vector<Occupants> occupants;  // in the order of `tiles`
    AreaLists neizhenglist;            // development tiles
    AreaLists arealist;                // all tiles; filled by `updateAfterStoryLoaded`
    AreaLists area_movable_list;       // passable tiles; likewise
};

namespace MapData {

/// Moving a grid keeps pointers to its tiles valid, so a failed load can swap the old one back in.
inline MapGrid grid;

inline int MapWidth() { return grid.width; }
inline int MapHeight() { return grid.height; }

inline bool inMap(GridXY xy) { return xy.x >= 0 && xy.x < grid.width && xy.y >= 0 && xy.y < grid.height; }

/// The place of a position in `grid.tiles`, and back. The position must be on the map.
inline std::size_t indexOf(GridXY xy) {
    return static_cast<std::size_t>(xy.x) * static_cast<std::size_t>(grid.height) +
           static_cast<std::size_t>(xy.y);
}
inline GridXY positionOf(std::size_t index) {
    return {static_cast<int>(index) / grid.height, static_cast<int>(index) % grid.height};
}

/// Null off the map.
inline TileData* getTile(GridXY xy) { return inMap(xy) ? &grid.tiles[indexOf(xy)] : nullptr; }
inline const Occupants* getOccupants(GridXY xy) { return inMap(xy) ? &grid.occupants[indexOf(xy)] : nullptr; }

/// Replaces the grid with blank tiles that have no terrain rule yet.
void init(int width, int height);

bool isMapFormatVerSupport(int format);

/// Replaces the grid with the scenario's map. The current game's cities and terrain rules must exist.
/// Throws std::runtime_error and keeps the old grid if the format, size, data or a terrain is unusable.
void initWithArray(const MapInfo& mapinfo);

/// An area's development tiles, its passable tiles, and all its tiles. Empty for an unknown area.
const std::vector<GridXY>& getNeizhengList(int cityid);
const std::vector<GridXY>& getCityXyList(int cityid);
const std::vector<GridXY>& getCityViewXyList(int cityid);

/// Write only the tile's marks, or clear them with null. To move an army, use `LogicHelper::setArmyPos`; a
/// facility's marks are set by `addSheshi` and `removeSheshi`.
void setArmy(GridXY xy, DataArmy* army);
void setSheshi(GridXY xy, DataSheshi* sheshi);

}  // namespace MapData
