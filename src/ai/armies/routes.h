// An army's way to a tile, and how much of it the army can walk this turn.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/map/paths.h"
#include "state/records/fwd.h"

namespace AIHelper {

struct Route {
    std::vector<GridXY> path{};  // empty when the army stays where it stands
    std::size_t walkable = 0;

    std::span<const GridXY> thisTurn() const { return std::span(path).first(walkable); }
    std::vector<GridXY> later() const {
        return {path.begin() + static_cast<std::ptrdiff_t>(walkable), path.end()};
    }
    bool arrives() const { return walkable == path.size(); }
};

/// Nothing when there is no way, or the army cannot get any further along it, or is there already.
std::optional<Route> calcArmyPathToPosV2(const DataArmy& army, GridXY dest);

/// The routes of one army while nothing on the map moves. Each is searched once, by whichever thread asks
/// first; the path log tells each search, and each answer given again from the cache, but not the answer
/// that a thread waited for while another searched. As for `calcArmyPathToPosV2`, there is none to the
/// army's own tile.
class PathCache {
public:
    explicit PathCache(const DataArmy& army);

    const std::optional<Route>& routeTo(GridXY dest);

    /// How many asks have waited for another thread's search of the same way.
    int waits() const { return m_waits.load(); }

private:
    struct Entry {
        std::mutex searching;  // held by the thread that searches
        std::atomic<bool> known = false;
        std::optional<Route> route;
    };

    // The entries are spread over shards, each behind a lock of its own, so that threads seldom wait for
    // each other to look one up.
    struct Shard {
        std::mutex lock;
        std::map<int, Entry> entries;
    };
    static constexpr std::size_t kShards = 64;

    Entry& entryFor(GridXY dest);

    const DataArmy& m_army;
    const std::vector<GridXY> m_moveRange;
    MapData::PathTree m_paths;
    std::array<Shard, kShards> m_shards;
    std::atomic<int> m_waits = 0;
};

}  // namespace AIHelper
