#include "ai/armies/routes.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "ai/trace.h"
#include "base/lists.h"
#include "base/stopwatch.h"
#include "state/map/map_data.h"
#include "state/map/paths.h"
#include "state/map/ranges.h"
#include "state/map/tile.h"
#include "state/records/army.h"

namespace AIHelper {
namespace {

// The way that `search` finds, told in the path log with the time it took.
std::optional<TilePath> timedPath(const DataArmy& army, GridXY dest,
                                  const std::function<std::optional<TilePath>()>& search) {
    const auto start = Misc::StartTime();
    std::optional<TilePath> path = search();
    if (Dbg::PathCalclog.on())
        trace(Dbg::PathCalclog, "{0} calc path from {1} to {2}: get path len:{3}, with {4} ms", army,
              army.cxy, dest, path ? std::to_string(path->size()) : "null", Misc::DeltaTime(start));
    return path;
}

// Where the army may stop on its way: in its move range, and in no building but the one it is bound for.
class Stops {
public:
    Stops(GridXY dest, const std::vector<GridXY>& moveRange)
        : m_goal(MapData::getTile(dest)->sheshiid), m_moveRange(moveRange) {}

    bool any() const {
        return std::ranges::any_of(m_moveRange, [&](GridXY xy) { return outsideOtherBuildings(xy); });
    }
    bool at(GridXY xy) const { return outsideOtherBuildings(xy) && contains(m_moveRange, xy); }

private:
    bool outsideOtherBuildings(GridXY xy) const {
        const int facility = MapData::getTile(xy)->sheshiid;
        return facility == CONST::SHESHI::ID_INVALID || facility == m_goal;
    }

    const int m_goal;
    const std::vector<GridXY>& m_moveRange;
};

// An army that can stop nowhere on its way is not searched a way for, and an army already there has none.
std::optional<Route> findRoute(const DataArmy& army, GridXY dest, const std::vector<GridXY>& moveRange,
                               const std::function<std::optional<TilePath>()>& search) {
    const Stops stops(dest, moveRange);
    if (!stops.any()) return std::nullopt;
    std::optional<TilePath> path = timedPath(army, dest, search);
    if (!path) return std::nullopt;
    const auto lastStop = std::find_if(path->rbegin(), path->rend(), [&](GridXY xy) { return stops.at(xy); });
    const auto walkable = static_cast<std::size_t>(path->rend() - lastStop);
    if (walkable == 0) return std::nullopt;
    return Route{std::move(*path), walkable};
}

}  // namespace

std::optional<Route> calcArmyPathToPosV2(const DataArmy& army, GridXY dest) {
    return findRoute(army, dest, MapData::getMoveRange(army),
                     [&] { return MapData::calcL2Path({.source = army.cxy, .dest = dest, .darmy = &army}); });
}

PathCache::PathCache(const DataArmy& army)
    : m_army(army), m_moveRange(MapData::getMoveRange(army)), m_paths(army) {
    trace(Dbg::PathCalclog, "path calc cache init!");
}

PathCache::Entry& PathCache::entryFor(GridXY dest) {
    Shard& shard = m_shards[static_cast<std::size_t>(dest.x * 7 + dest.y) % kShards];
    const std::scoped_lock lock(shard.lock);
    return shard.entries[dest.Encode()];
}

const std::optional<Route>& PathCache::routeTo(GridXY dest) {
    Entry& entry = entryFor(dest);
    const auto hit = [&]() -> const std::optional<Route>& {
        trace(Dbg::PathCalclog, "path calc cache targeted:{0}->{1}, len={2}", m_army.cxy, dest,
              entry.route ? entry.route->path.size() : 0);
        return entry.route;
    };
    if (entry.known) return hit();

    std::unique_lock searching(entry.searching, std::try_to_lock);
    if (!searching.owns_lock()) {
        // Another thread is searching this way: its answer serves here too, unannounced.
        ++m_waits;
        searching.lock();
        if (entry.known) return entry.route;
    } else if (entry.known) {
        return hit();
    }
    entry.route = findRoute(m_army, dest, m_moveRange, [&] { return m_paths.to(dest); });
    entry.known = true;
    return entry.route;
}

}  // namespace AIHelper
