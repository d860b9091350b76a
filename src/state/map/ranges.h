// The tiles within some distance of a position, and those an army can reach this turn. Safe on any thread.
// A list starts with the centre and goes on in the order of a depth-first walk; callers rely on that order.
#pragma once

#include <algorithm>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/records/fwd.h"

namespace MapData {

/// Within `radius` steps over passable tiles.
std::vector<GridXY> getRange(GridXY xy, int radius, bool includeSource);
/// From `min` to `max` steps over passable tiles.
std::vector<GridXY> getRangeEx(GridXY xy, int max, int min);

/// The same two as the crow flies.
std::vector<GridXY> getRangeCross(GridXY xy, int radius, bool includeSource);
std::vector<GridXY> getRangeCrossEx(GridXY xy, int max, int min);

/// Whether `test` holds for a position of `getRangeCrossEx(xy, max, min)`, asked in no particular order.
/// Quicker than the list, for a question that does not care about the order.
template <class Test>
bool anyAsTheCrowFlies(GridXY xy, int max, int min, Test test) {
    for (int x = std::max(xy.x - max, 0); x <= std::min(xy.x + max, grid.width - 1); ++x) {
        for (int y = std::max(xy.y - max - 1, 0); y <= std::min(xy.y + max + 1, grid.height - 1); ++y) {
            const int steps = hexDistance(xy, {x, y});
            if (steps >= min && steps <= max && test(GridXY{x, y})) return true;
        }
    }
    return false;
}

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
