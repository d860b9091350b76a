// The tiles within some distance of a position, and those an army can reach this turn. Safe on any thread.
// A list starts with the centre and goes on in the order of a depth-first walk; callers rely on that order.
#pragma once

#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace MapData {

/// Within `radius` steps over passable tiles.
std::vector<GridXY> getRange(GridXY xy, int radius, bool includeSource);
/// From `min` to `max` steps over passable tiles.
std::vector<GridXY> getRangeEx(GridXY xy, int max, int min);

/// The same two as the crow flies.
std::vector<GridXY> getRangeCross(GridXY xy, int radius, bool includeSource);
std::vector<GridXY> getRangeCrossEx(GridXY xy, int max, int min);

/// Where the army can stop this turn, beginning with its own tile.
std::vector<GridXY> getMoveRange(const DataArmy& army);

struct CalcRangeParam {
    GridXY xy;
    int mp = 0;                       // the radius, or the army's movement points
    const DataArmy* darmy = nullptr;  // with an army, terrain costs and movement rules apply
    bool zoc = false;                 // with an army: zones of control end the move
    bool cross = false;               // without an army: impassable tiles count too
};

/// Empty when the start is off the map.
std::vector<GridXY> calcRange(const CalcRangeParam& param);

}  // namespace MapData
