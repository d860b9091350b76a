// The cheapest way from one tile to another, and from one city to another. Safe on any thread.
// A path lists the steps after the start up to the goal, so it is empty when the two are the same.
// Of equally cheap paths, the one found first in neighbour order wins.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/map/movement.h"

class CalcSession;

using TilePath = std::vector<GridXY>;

struct CalcL2Param {
    GridXY source;
    GridXY dest;
    const DataArmy* darmy = nullptr;  // without one, every step costs 1
    /// The tiles that the path may use. Without it: the areas of both ends and those between them.
    std::optional<std::span<const GridXY>> range = {};
    /// Tiles to keep off. Without a `range` they are used after all if there is no other way.
    std::span<const GridXY> exclude = {};
    bool avoidNansuo = false;  // without an army: keep off shallows and mountain trails
    int options = CALCL2OPTION::NONE;
};

/// A search over any graph whose nodes have integer ids.
struct CalcCommonParam {
    int source = 0;
    int dest = 0;
    std::function<std::vector<int>(int node)> fun_getneigb;  // in the order to try them
    std::function<bool(int node)> fun_canstay = {};          // asked of the goal; unset admits it
    std::function<bool(int node)> fun_canpass = {};          // asked of the others; unset admits all
    std::function<int(int node)> fun_movecost = {};          // of entering, not negative; unset is 1
};

namespace MapData {

/// Nothing if the army may not stay on the goal, whatever the options say, or cannot get there.
std::optional<TilePath> calcL2Path(const CalcL2Param& param);

/// The ways of one army from where it stands, each as `calcL2Path` finds it without a range, exclusions or
/// options, for the many questions of one search while nothing on the map changes. Instead of a search for
/// each goal it keeps one walk for each set of areas, which goes on from where it stopped as far as the
/// next goal needs. Safe on any thread.
class PathTree {
public:
    explicit PathTree(const DataArmy& army);
    ~PathTree();

    std::optional<TilePath> to(GridXY dest);

private:
    class Walk;

    std::optional<TilePath> pathIn(GridXY dest, const std::vector<int>& areas);

    const DataArmy& m_army;
    const GridXY m_source;
    std::mutex m_lock;
    std::vector<std::unique_ptr<Walk>> m_walks;
};

/// The ids of the cities on the way with the fewest hops.
std::optional<std::vector<int>> calcL1Path(int sourceCityId, int destCityId);

/// The caller takes the session and gives it back; the path log names it as the search begins.
std::optional<std::vector<int>> calcPathCommon(const CalcSession& session, const CalcCommonParam& param);

}  // namespace MapData
