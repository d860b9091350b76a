#include "ai/armies/routes.h"

#include <optional>

#include "ai/trace.h"
#include "base/lists.h"
#include "state/map/map_data.h"
#include "state/map/paths.h"
#include "state/map/ranges.h"
#include "state/map/tile.h"
#include "state/records/army.h"

namespace AIHelper {
namespace {

std::optional<Route> findRoute(const DataArmy& army, GridXY dest, const std::vector<GridXY>& moveRange,
                               std::optional<TilePath> path) {
    trace(Dbg::PathCalclog, "{0} calc path from {1} to {2}: get path len:{3}", army, army.cxy, dest,
          path ? countOf(*path) : -1);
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
    return findRoute(army, dest, MapData::getMoveRange(army),
                     MapData::calcL2Path({.source = army.cxy, .dest = dest, .darmy = &army}));
}

PathCache::PathCache(const DataArmy& army)
    : m_army(army), m_moveRange(MapData::getMoveRange(army)), m_paths(army) {}

PathCache::Entry& PathCache::entryFor(GridXY dest) {
    Shard& shard = m_shards[static_cast<std::size_t>(dest.x * 7 + dest.y) % kShards];
    const std::scoped_lock lock(shard.lock);
    return shard.entries[dest.Encode()];
}

const std::optional<Route>& PathCache::routeTo(GridXY dest) {
    Entry& entry = entryFor(dest);
    const std::scoped_lock lock(entry.searching);
    if (!entry.known)
        entry.route = dest == m_army.cxy ? Route{} : findRoute(m_army, dest, m_moveRange, m_paths.to(dest));
    entry.known = true;
    return entry.route;
}

}  // namespace AIHelper
