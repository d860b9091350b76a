// The geometry of the hexagonal grid: neighbours, directions and straight lines.
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/const/places.h"

/// Up to six positions, held without allocating.
class Neighbors {
public:
    void push_back(GridXY xy) { m_positions[m_size++] = xy; }

    const GridXY* begin() const { return m_positions.data(); }
    const GridXY* end() const { return m_positions.data() + m_size; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    GridXY operator[](std::size_t index) const { return m_positions[index]; }

private:
    std::array<GridXY, 6> m_positions;
    std::size_t m_size = 0;
};

namespace MapData {

/// South, south-east, north-east, north, north-west, south-west, on the map or not. Every search tries
/// neighbours in this order, so it decides between equally good routes.
constexpr std::array<GridXY, 6> getHexNeighborFixed6(GridXY xy) {
    const auto [x, y] = xy;
    const int south = y + (x & 1);  // the row of the southern neighbours in the next columns
    return {{{x, y + 1}, {x + 1, south}, {x + 1, south - 1}, {x, y - 1}, {x - 1, south - 1}, {x - 1, south}}};
}

/// Those of them on the map.
Neighbors getHexNeighborRaw(GridXY xy);
/// Those on the map and passable.
Neighbors getHexNeighbor(GridXY xy);
/// Whether `dest` is a passable neighbour of `source`.
bool isHexNeighor(GridXY source, GridXY dest);

CONST::MAP_DIR calcGridDir(GridXY source, GridXY dest);
CONST::MAP_DIR reverseDir(CONST::MAP_DIR dir);
/// The neighbour in that direction, on the map or not.
GridXY crossStep(GridXY xy, CONST::MAP_DIR dir);

/// Whether `dest` lies on one of the three straight lines through `source`.
bool inOneLine(GridXY source, GridXY dest);
/// The steps from `source` to `dest`, at most `maxRange + 1` of them. Just `dest` if they are not in line.
std::vector<GridXY> crossGridList(GridXY source, GridXY dest, int maxRange);
/// Up to `range` steps in one direction, as far as the map is passable.
std::vector<GridXY> crossGridDir(GridXY source, CONST::MAP_DIR dir, int range);

/// The number of steps between two positions, over any tiles, on the map or not.
inline int hexDistance(GridXY a, GridXY b) {
    // As axial coordinates: odd columns lie half a row lower.
    const int dq = b.x - a.x;
    const int dr = (b.y - (b.x - (b.x & 1)) / 2) - (a.y - (a.x - (a.x & 1)) / 2);
    return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

/// Columns plus rows apart: a cheap estimate, not the number of steps.
inline int Distance(GridXY a, GridXY b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

}  // namespace MapData
