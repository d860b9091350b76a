/*
 * Answers questions of neighbourhood, direction and straight lines on the hexagonal map.
 * Directions are handled as places in a ring of six, and the lines are walked one neighbour at a
 * time with crossStep. Some functions test whether tiles are on the map or passable and others
 * work on bare positions, so check which kind a caller needs.
 */
#include "state/map/hex.h"

#include <algorithm>

#include "base/log.h"
#include "state/map/map_data.h"

namespace MapData {
namespace {

using enum CONST::MAP_DIR;

// The order runs round the tile, which puts opposites three places apart. It must match the order
// of getHexNeighborFixed6, because crossStep uses a place found here as an index there.
constexpr std::array kNeighborDirs{DOWN, RIGHT_DOWN, RIGHT_UP, UP, LEFT_UP, LEFT_DOWN};

// The place of a direction in neighbour order; one past the end for a value that is no direction.
std::size_t sideOf(CONST::MAP_DIR dir) {
    return static_cast<std::size_t>(std::ranges::find(kNeighborDirs, dir) - kNeighborDirs.begin());
}

bool isPassable(GridXY xy) {
    const TileData* tile = getTile(xy);
    return tile && tile->passable();
}

// Twice the north-south position of a tile's centre, which makes every centre a whole number.
int halfRows(GridXY xy) { return 2 * xy.y + (xy.x & 1); }

}  // namespace

Neighbors getHexNeighborRaw(GridXY xy) {
    Neighbors neighbors;
    for (const GridXY neighbor : getHexNeighborFixed6(xy)) {
        if (inMap(neighbor)) neighbors.push_back(neighbor);
    }
    return neighbors;
}

Neighbors getHexNeighbor(GridXY xy) {
    Neighbors neighbors;
    for (const GridXY neighbor : getHexNeighborFixed6(xy)) {
        if (isPassable(neighbor)) neighbors.push_back(neighbor);
    }
    return neighbors;
}

// Only dest has to be passable; source is not tested.
bool isHexNeighor(GridXY source, GridXY dest) {
    return std::ranges::count(getHexNeighborFixed6(source), dest) > 0 && isPassable(dest);
}

CONST::MAP_DIR calcGridDir(GridXY source, GridXY dest) {
    if (dest.x == source.x) return dest.y < source.y ? UP : DOWN;
    // Odd columns sit half a tile lower, so a neighbour in the same row is above an odd column and
    // below an even one: (3,5) to (4,5) is RIGHT_UP, (2,5) to (3,5) is RIGHT_DOWN.
    const bool upper = (source.x & 1) ? dest.y <= source.y : dest.y < source.y;
    if (dest.x > source.x) return upper ? RIGHT_UP : RIGHT_DOWN;
    return upper ? LEFT_UP : LEFT_DOWN;
}

CONST::MAP_DIR reverseDir(CONST::MAP_DIR dir) {
    const std::size_t side = sideOf(dir);
    if (side == kNeighborDirs.size()) {
        Log::error("err dir:{0}", static_cast<int>(dir));
        return UP;
    }
    // LEFT_UP is at place 4, and 4 + 3 wraps round to 1, RIGHT_DOWN.
    return kNeighborDirs[(side + 3) % 6];
}

GridXY crossStep(GridXY xy, CONST::MAP_DIR dir) {
    const std::size_t side = sideOf(dir);
    if (side == kNeighborDirs.size()) {
        Log::error("err dir");
        return xy;
    }
    // The result may lie off the map or be impassable.
    return getHexNeighborFixed6(xy)[side];
}

// From (2,5) to (4,4) the half rows 10 and 8 differ by 2, as the columns do, so it is a line; to
// (4,5) they differ by 0, so it is not.
bool inOneLine(GridXY source, GridXY dest) {
    // A diagonal climbs or falls half a row with each column.
    return source.x == dest.x || std::abs(halfRows(source) - halfRows(dest)) == std::abs(source.x - dest.x);
}

// The steps leave out source, and equal positions give an empty list. Blocked tiles do not stop
// the walk.
std::vector<GridXY> crossGridList(GridXY source, GridXY dest, int maxRange) {
    if (!inOneLine(source, dest)) return {dest};
    const CONST::MAP_DIR dir = calcGridDir(source, dest);
    std::vector<GridXY> steps;
    for (GridXY xy = source; xy != dest && std::ssize(steps) <= maxRange;) {
        xy = crossStep(xy, dir);
        steps.push_back(xy);
    }
    return steps;
}

std::vector<GridXY> crossGridDir(GridXY source, CONST::MAP_DIR dir, int range) {
    std::vector<GridXY> steps;
    for (GridXY xy = source; std::ssize(steps) < range;) {
        xy = crossStep(xy, dir);
        // The first blocked tile ends the line and is not part of it, so the list can be shorter
        // than range.
        if (!isPassable(xy)) break;
        steps.push_back(xy);
    }
    return steps;
}

}  // namespace MapData
