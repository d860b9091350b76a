/*
 * Finds a shortest tile path by jumping along straight lines and queueing only the tiles where a
 * turn may be needed. calcL2PathJPS runs a best-first search over these jump points; jump and
 * jumpStraight find them, asking Search whether a tile may be entered. When the goal is taken from
 * the queue, the links back to the start are followed and unfold fills in the tiles between. No
 * state outlives a call.
 */
#include "devtools/harness/jump_paths.h"

#include <cstdlib>
#include <map>
#include <queue>
#include <vector>

#include "base/log.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/map/movement.h"
#include "state/map/tile.h"

namespace MapData {
namespace {

constexpr int kDirections = 6;
// Indices into getHexNeighborFixed6: north, north-east, south-east, south, south-west, north-west.
constexpr int kLineOrder[kDirections] = {3, 2, 1, 0, 5, 4};

struct Search {
    // Held by reference, so the parameters must outlive the search.
    const CalcL2Param& param;

    bool passable(GridXY xy) const {
        // Beyond the map getTile gives null, which counts as a wall and so ends every line at the
        // border.
        const TileData* tile = getTile(xy);
        return tile && checkTerrain(tile->terrain) && !(param.avoidNansuo && tile->kinkOfNansuo());
    }
};

GridXY step(GridXY xy, int direction) {
    return getHexNeighborFixed6(xy)[static_cast<std::size_t>(direction)];
}

// Adding the six before the remainder keeps the result from 0 to 5: turn(0, -1) is 5 % 6 = 5,
// where -1 % 6 would be -1.
int turn(int direction, int by) { return (direction + by + kDirections) % kDirections; }

// A wall beside the line that ends just here opens a way that the line alone would not find.
bool hasForcedNeighbor(const Search& search, GridXY from, GridXY at, int direction) {
    for (const int side : {-1, 1}) {
        const int aside = turn(direction, side);
        // For direction 0 and side 1, the tile at direction 1 from `from` is blocked, but the one
        // at direction 1 from `at` is open. The equally short way around through the blocked tile
        // is gone, so the line must stop at `at` to turn there.
        if (!search.passable(step(from, aside)) && search.passable(step(at, aside))) return true;
    }
    return false;
}

std::optional<GridXY> jumpStraight(const Search& search, GridXY from, int direction) {
    // `from` has to take the old tile before `at` moves on, as the neighbour test compares two
    // successive tiles.
    for (GridXY at = step(from, direction); search.passable(at); from = at, at = step(at, direction)) {
        if (at == search.param.dest || hasForcedNeighbor(search, from, at, direction)) return at;
    }
    return std::nullopt;
}

// Along one line, stopping also where a line at either side of it reaches something: the two neighbouring
// directions together reach every tile.
std::optional<GridXY> jump(const Search& search, GridXY from, int direction) {
    for (GridXY at = step(from, direction); search.passable(at); from = at, at = step(at, direction)) {
        if (at == search.param.dest || hasForcedNeighbor(search, from, at, direction)) return at;
        for (const int side : {-1, 1}) {
            // What is returned is the tile of the turn, not what the side line found; that is
            // found again when this tile is expanded.
            if (jumpStraight(search, at, turn(direction, side))) return at;
        }
    }
    return std::nullopt;
}

// The jump points lie on straight lines, so the tiles between two follow one direction.
TilePath unfold(const std::vector<GridXY>& points) {
    TilePath path;
    for (std::size_t i = 1; i < points.size(); ++i) {
        GridXY at = points[i - 1];
        while (at != points[i]) {
            // On a straight line just one neighbour is nearer to the next point, so taking the
            // nearest follows the line. The first point is not added; a single point gives an
            // empty path.
            int best = 0;
            for (int direction = 1; direction < kDirections; ++direction) {
                if (hexDistance(step(at, direction), points[i]) < hexDistance(step(at, best), points[i]))
                    best = direction;
            }
            at = step(at, best);
            path.push_back(at);
        }
    }
    return path;
}

}  // namespace

std::optional<TilePath> calcL2PathJPS(const CalcL2Param& param) {
    Log::info("calc path JPS with session:");
    const TileData* goal = getTile(param.dest);
    // The start only has to exist, while the goal must also be a tile where one can stay. Equal
    // start and goal give an empty path, not nullopt.
    if (!goal || !canStay(nullptr, *goal) || !getTile(param.source)) return std::nullopt;
    const Search search{param};

    using Entry = std::pair<int, int>;  // estimate, key of the tile
    // std::greater puts the smallest estimate on top; equal estimates are ordered by the tile's
    // key.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::map<int, int> cost;
    std::map<int, GridXY> cameFrom;
    // Packs a tile into one int: (3, 5) becomes 196613, and division and remainder give 3 and 5
    // back. This holds for x from 0 to 32767 and y from 0 to 65535.
    const auto keyOf = [](GridXY xy) { return xy.x * 65536 + xy.y; };
    const auto fromKey = [](int key) { return GridXY{key / 65536, key % 65536}; };

    cost[keyOf(param.source)] = 0;
    open.push({hexDistance(param.source, param.dest), keyOf(param.source)});
    while (!open.empty()) {
        const GridXY at = fromKey(open.top().second);
        open.pop();
        // The distance never exceeds the real cost at 1 a step, so the first time the goal comes
        // off the queue its path is a shortest one.
        if (at == param.dest) {
            std::vector<GridXY> points{at};
            while (points.back() != param.source) points.push_back(cameFrom.at(keyOf(points.back())));
            return unfold({points.rbegin(), points.rend()});
        }
        for (const int direction : kLineOrder) {
            const std::optional<GridXY> next = jump(search, at, direction);
            if (!next) continue;
            const int reached = cost.at(keyOf(at)) + hexDistance(at, *next);
            const auto known = cost.find(keyOf(*next));
            // Only a strictly cheaper way is taken, so the start keeps its cost of 0 and gets no
            // link, which ends the walk back. Outdated queue entries stay and find nothing cheaper
            // when their turn comes.
            if (known != cost.end() && known->second <= reached) continue;
            cost[keyOf(*next)] = reached;
            cameFrom[keyOf(*next)] = at;
            open.push({reached + hexDistance(*next, param.dest), keyOf(*next)});
        }
    }
    return std::nullopt;
}

}  // namespace MapData
