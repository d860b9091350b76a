// The search for an army's way across the tiles.
//
// Tiles are expanded in order of cost, first come first served among equals. A step's cost depends only on
// the tile entered, so the first route to reach a tile is its cheapest and no tile is ever queued twice.

#include <algorithm>
#include <array>

#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/map/paths.h"
#include "state/map/session.h"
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

int stepCost(const CalcL2Param& param, const TileData& tile, const TileData& goal) {
    if (!param.darmy) return 1;
    const bool occupied = tile.armyid != 0 || (tile.sheshiid != 0 && tile.sheshiid != goal.sheshiid);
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
                open.push(static_cast<int>(next), stepCost(param, tile, grid.tiles[goal]));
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

std::optional<TilePath> searchAreas(const CalcL2Param& param) {
    const DataCity* from = getTile(param.source)->city;
    const DataCity* to = getTile(param.dest)->city;
    if (!from || !to) return std::nullopt;

    std::vector<int> areas = areasBetween(*from, *to, false);
    const auto inAreas = [&](std::size_t tile) {
        return std::ranges::find(areas, grid.tiles[tile].cityid) != areas.end();
    };
    if (std::optional<TilePath> path = search(param, param.exclude, inAreas)) return path;

    std::vector<int> wider = areasBetween(*from, *to, true);
    if (wider == areas && param.exclude.empty()) return std::nullopt;
    areas = std::move(wider);
    return search(param, {}, inAreas);
}

}  // namespace

std::optional<TilePath> calcL2Path(const CalcL2Param& param) {
    if (!inMap(param.source) || !inMap(param.dest)) return std::nullopt;
    const int goalOptions = param.darmy ? CALCL2OPTION::NONE : param.options;
    if (!canStay(param.darmy, *getTile(param.dest), goalOptions)) return std::nullopt;
    if (param.source == param.dest) return TilePath{};
    return param.range ? searchRange(param, *param.range) : searchAreas(param);
}

}  // namespace MapData
