#include "ai/armies/routes.h"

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

// An army already there has no way to go: an empty path is no route.
std::optional<Route> findRoute(GridXY dest, const std::vector<GridXY>& moveRange,
                               std::optional<TilePath> path) {
    if (!path) return std::nullopt;

    // The army stops in no building but the one it is bound for.
    const int goal = MapData::getTile(dest)->sheshiid;
    const auto canStopOn = [&](GridXY xy) {
        const int facility = MapData::getTile(xy)->sheshiid;
        return (facility == CONST::SHESHI::ID_INVALID || facility == goal) && contains(moveRange, xy);
    };
    const auto walkable =
        static_cast<std::size_t>(path->rend() - std::find_if(path->rbegin(), path->rend(), canStopOn));
    if (walkable == 0) return std::nullopt;
    return Route{std::move(*path), walkable};
}

}  // namespace

std::optional<Route> calcArmyPathToPosV2(const DataArmy& army, GridXY dest) {
    return findRoute(dest, MapData::getMoveRange(army), timedPath(army, dest, [&] {
                         return MapData::calcL2Path({.source = army.cxy, .dest = dest, .darmy = &army});
                     }));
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
    const std::scoped_lock lock(entry.searching);
    if (entry.known) {
        trace(Dbg::PathCalclog, "path calc cache targeted:{0}->{1}, len={2}", m_army.cxy, dest,
              entry.route ? entry.route->path.size() : 0);
        return entry.route;
    }
    entry.route = findRoute(dest, m_moveRange, timedPath(m_army, dest, [&] { return m_paths.to(dest); }));
    entry.known = true;
    return entry.route;
}

}  // namespace AIHelper
