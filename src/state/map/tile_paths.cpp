// The search for an army's way across the tiles.
//
// Tiles are expanded in order of cost, first come first served among equals. A step's cost depends only on
// the tile entered, so the first route to reach a tile is its cheapest and no tile is ever queued twice.

#include <algorithm>
#include <array>

#include "base/dbg.h"
#include "base/log.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/map/paths.h"
#include "state/map/session.h"
#include "state/records/army.h"
#include "state/records/building.h"

namespace MapData {
namespace {

// Added to the terrain's cost, so that paths bend around whatever stands in the way.
constexpr int kFreeTileToll = 1;
constexpr int kOccupiedTileToll = 10;

constexpr int kNoTile = -1;

// The open tiles: one first-in-first-out list for each cost, chained through the session's nodes.
// No step costs more than the ring is long, so costs can share buckets.
class BucketQueue {
public:
    explicit BucketQueue(CalcSession& session) : m_session(session) {}

    bool empty() const { return m_size == 0; }

    // Queues a tile at `stepCost` more than the one popped last.
    void push(int tile, int stepCost) {
        Bucket& bucket = m_buckets[(m_cost + static_cast<std::size_t>(stepCost)) % kBuckets];
        node(tile).next = kNoTile;
        if (bucket.first == kNoTile) bucket.first = tile;
        else node(bucket.last).next = tile;
        bucket.last = tile;
        ++m_size;
    }

    int pop() {
        while (m_buckets[m_cost % kBuckets].first == kNoTile) ++m_cost;
        Bucket& bucket = m_buckets[m_cost % kBuckets];
        const int tile = bucket.first;
        bucket.first = node(tile).next;
        --m_size;
        return tile;
    }

private:
    static constexpr std::size_t kBuckets = 512;
    static_assert(kBuckets > DixingInfo::kImpassable + kOccupiedTileToll);

    struct Bucket {
        int first = kNoTile;
        int last = kNoTile;
    };

    CalcSession::Node& node(int tile) { return m_session[static_cast<std::size_t>(tile)]; }

    CalcSession& m_session;
    std::array<Bucket, kBuckets> m_buckets;
    std::size_t m_cost = 0;
    std::size_t m_size = 0;
};

bool mayPass(const CalcL2Param& param, const TileData& tile) {
    if (!checkTerrain(tile.terrain)) return false;
    if (param.darmy) return canPass(param.darmy, tile, param.options);
    return !(param.avoidNansuo && tile.kinkOfNansuo());
}

// The facility that covers the goal is no obstacle.
int stepCost(const CalcL2Param& param, const TileData& tile, int goalSheshi) {
    if (!param.darmy) return 1;
    const bool occupied = tile.armyid != 0 || (tile.sheshiid != 0 && tile.sheshiid != goalSheshi);
    return moveCost(*param.darmy, tile) + (occupied ? kOccupiedTileToll : kFreeTileToll);
}

TilePath traceBack(CalcSession& session, std::size_t start, std::size_t goal) {
    TilePath path;
    for (std::size_t tile = goal; tile != start; tile = static_cast<std::size_t>(session[tile].parent)) {
        path.push_back(positionOf(tile));
    }
    std::ranges::reverse(path);
    return path;
}

// `isUsable(index)` confines the search. The caller has found the goal fit to stay on.
template <class IsUsable>
std::optional<TilePath> search(const CalcL2Param& param, std::span<const GridXY> exclude, IsUsable isUsable) {
    const SessionLease session = takeCalcSession();
    if (Dbg::PathCalclog.on()) Dbg::PathCalclog("calc path common with session:{0}", session->ToString());
    for (const GridXY xy : exclude) {
        if (inMap(xy)) session->reach(indexOf(xy));
    }
    const std::size_t start = indexOf(param.source);
    const std::size_t goal = indexOf(param.dest);
    BucketQueue open(*session);
    session->reach(start);
    open.push(static_cast<int>(start), 0);

    while (!open.empty()) {
        const int current = open.pop();
        for (const GridXY xy : getHexNeighborFixed6(positionOf(static_cast<std::size_t>(current)))) {
            if (!inMap(xy) || session->reached(indexOf(xy))) continue;
            const std::size_t next = indexOf(xy);
            session->reach(next).parent = current;
            const TileData& tile = grid.tiles[next];
            if (!tile.passable() || !isUsable(next)) continue;
            if (next == goal) return traceBack(*session, start, goal);
            if (mayPass(param, tile))
                open.push(static_cast<int>(next), stepCost(param, tile, grid.tiles[goal].sheshiid));
        }
    }
    return std::nullopt;
}

std::optional<TilePath> searchRange(const CalcL2Param& param, std::span<const GridXY> range) {
    const SessionLease marks = takeCalcSession();
    for (const GridXY xy : range) {
        if (inMap(xy)) marks->reach(indexOf(xy));
    }
    return search(param, param.exclude, [&](std::size_t tile) { return marks->reached(tile); });
}

// The two areas, and those that border on both if they are no neighbours themselves or `extend` is set.
std::vector<int> areasBetween(const DataCity& from, const DataCity& to, bool extend) {
    if (&from == &to) return {from.id};
    std::vector<int> areas{from.id, to.id};
    if (!extend && from.isNbOf(to)) return areas;
    for (const DataCity* between : from.nbslist) {
        if (to.isNbOf(*between)) areas.push_back(between->id);
    }
    return areas;
}

bool inAreas(std::span<const int> areas, std::size_t tile) {
    return std::ranges::find(areas, grid.tiles[tile].cityid) != areas.end();
}

std::optional<TilePath> searchAreas(const CalcL2Param& param) {
    const DataCity* from = getTile(param.source)->city;
    const DataCity* to = getTile(param.dest)->city;
    if (!from || !to) {
        Log::warning("temp");  // a tile outside every area, which the scenario should not have
        return std::nullopt;
    }

    std::vector<int> areas = areasBetween(*from, *to, false);
    const auto usable = [&](std::size_t tile) { return inAreas(areas, tile); };
    if (std::optional<TilePath> path = search(param, param.exclude, usable)) return path;

    std::vector<int> wider = areasBetween(*from, *to, true);
    if (wider == areas && param.exclude.empty()) return std::nullopt;
    areas = std::move(wider);
    return search(param, {}, usable);
}

}  // namespace

// A walk over some areas towards goals that a given facility covers. It goes on only as far as its questions
// need, tile by tile as `search` goes, so every tile is reached from the same parent as in the search for it
// alone; there the goal ends the search, here the walk queues it as any other tile and may go on from it.
class PathTree::Walk {
public:
    Walk(const CalcL2Param& param, std::vector<int> areas, int goalSheshi)
        : m_param(param),
          m_areas(std::move(areas)),
          m_goalSheshi(goalSheshi),
          m_session(takeCalcSession()),
          m_open(*m_session) {
        m_session->reach(indexOf(param.source));
        m_open.push(static_cast<int>(indexOf(param.source)), 0);
    }

    bool serves(const std::vector<int>& areas, int goalSheshi) const {
        return m_areas == areas && m_goalSheshi == goalSheshi;
    }

    // The tiles of a path found are reached for good, so it is traced outside the lock.
    std::optional<TilePath> pathTo(std::size_t goal) {
        {
            const std::scoped_lock lock(m_lock);
            while (!m_session->reached(goal) && step()) {
            }
            if (!m_session->reached(goal)) return std::nullopt;
        }
        if (!grid.tiles[goal].passable() || !inAreas(m_areas, goal)) return std::nullopt;
        return traceBack(*m_session, indexOf(m_param.source), goal);
    }

private:
    // Reaches the next neighbour of the tile in hand, or takes the next tile from the queue. False when
    // nothing is left.
    bool step() {
        if (m_nextAround == m_around.size()) {
            if (m_open.empty()) return false;
            m_current = m_open.pop();
            m_around = getHexNeighborFixed6(positionOf(static_cast<std::size_t>(m_current)));
            m_nextAround = 0;
        }
        const GridXY xy = m_around[m_nextAround++];
        if (!inMap(xy) || m_session->reached(indexOf(xy))) return true;
        const std::size_t next = indexOf(xy);
        m_session->reach(next).parent = m_current;
        const TileData& tile = grid.tiles[next];
        if (tile.passable() && inAreas(m_areas, next) && mayPass(m_param, tile))
            m_open.push(static_cast<int>(next), stepCost(m_param, tile, m_goalSheshi));
        return true;
    }

    const CalcL2Param m_param;
    const std::vector<int> m_areas;
    const int m_goalSheshi;
    const SessionLease m_session;
    BucketQueue m_open;
    std::array<GridXY, 6> m_around{};
    std::size_t m_nextAround = m_around.size();
    int m_current = kNoTile;
    std::mutex m_lock;
};

PathTree::PathTree(const DataArmy& army) : m_army(army), m_source(army.cxy) {}
PathTree::~PathTree() = default;

std::optional<TilePath> PathTree::pathIn(GridXY dest, const std::vector<int>& areas) {
    const std::size_t goal = indexOf(dest);
    const int goalSheshi = grid.tiles[goal].sheshiid;
    Walk* walk = nullptr;
    {
        const std::scoped_lock lock(m_lock);
        for (const std::unique_ptr<Walk>& known : m_walks) {
            if (known->serves(areas, goalSheshi)) walk = known.get();
        }
        if (!walk)
            walk = m_walks.emplace_back(new Walk({.source = m_source, .darmy = &m_army}, areas, goalSheshi))
                       .get();
    }
    return walk->pathTo(goal);
}

std::optional<TilePath> PathTree::to(GridXY dest) {
    const GridXY source = m_source;
    if (!inMap(source) || !inMap(dest) || !canStay(&m_army, *getTile(dest), CALCL2OPTION::NONE))
        return std::nullopt;
    if (source == dest) return TilePath{};
    const DataCity* sourceCity = getTile(source)->city;
    const DataCity* destCity = getTile(dest)->city;
    if (!sourceCity || !destCity) {
        Log::warning("temp");
        return std::nullopt;
    }

    const std::vector<int> areas = areasBetween(*sourceCity, *destCity, false);
    if (std::optional<TilePath> path = pathIn(dest, areas)) return path;
    const std::vector<int> wider = areasBetween(*sourceCity, *destCity, true);
    if (wider == areas) return std::nullopt;
    return pathIn(dest, wider);
}

std::optional<TilePath> calcL2Path(const CalcL2Param& param) {
    if (!inMap(param.source) || !inMap(param.dest)) return std::nullopt;
    // An army's goal ignores the options. A search without an army surveys the roads, which a passing fire
    // on the goal does not cut when the options say so.
    const int goalOptions = param.darmy ? CALCL2OPTION::NONE : param.options;
    if (!canStay(param.darmy, *getTile(param.dest), goalOptions)) return std::nullopt;
    if (param.source == param.dest) return TilePath{};
    return param.range ? searchRange(param, *param.range) : searchAreas(param);
}

}  // namespace MapData
