// Where an army may go, where it may stop, and what a tile costs it. Safe on any thread.
#pragma once

#include "state/map/grid_xy.h"
#include "state/map/tile.h"

/// Bits that lift movement rules.
namespace CALCL2OPTION {
inline constexpr int NONE = 0;
inline constexpr int IGNORE_FIRE = 1;
inline constexpr int IGNORE_ENEMY_ARMY = 2;
}  // namespace CALCL2OPTION

namespace MapData {

/// False for torrents, steep banks and cliffs, which no path enters whatever their rule says.
bool checkTerrain(CONST::TERRAIN terrain);

/// Whether the terrain admits the armies of this force (or of none).
bool Movable(const TileData& tile, const DataGroup* group);
bool Movable(GridXY xy, const DataGroup* group);

/// From 0 to `DixingInfo::kImpassable`.
int moveCost(const DataArmy& army, const TileData& tile);

/// Whether the army may end its move on the tile. Without an army only terrain and fire count.
bool canStay(const DataArmy* army, const TileData& tile, int options = CALCL2OPTION::NONE);
bool Stayable(GridXY xy, const DataArmy* army);

/// Whether the army may move through the tile. Without an army only the terrain counts.
bool canPass(const DataArmy* army, const TileData& tile, int options = CALCL2OPTION::NONE);

/// Whether entering the position ends the army's move, because an enemy stands next to it.
bool checkZoc(const DataArmy& army, GridXY xy);

}  // namespace MapData
