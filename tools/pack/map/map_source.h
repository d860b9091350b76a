// The map as content/map describes it: two text grids, of terrain and of areas, and the places on them.
#pragma once

#include <filesystem>
#include <vector>

#include "pack/map/places.h"
#include "pack/rules/legend.h"
#include "state/map/grid_xy.h"

namespace pack {

struct SourceTile : Ground {
    int area = 0;  // a city's id, or 0 in the wilderness
};

struct MapSource {
    Places places;
    int width = 0;
    int height = 0;
    std::vector<SourceTile> tiles;     // column by column
    std::vector<SourceLine> areaRows;  // where each row stands in areas.txt

    bool contains(GridXY xy) const { return xy.x >= 0 && xy.x < width && xy.y >= 0 && xy.y < height; }
    int indexOf(GridXY xy) const { return xy.x * height + xy.y; }
    const SourceTile& at(GridXY xy) const { return tiles[indexOf(xy)]; }
    // Every position, in the order of `tiles`.
    std::vector<GridXY> positions() const;
};

inline GridXY positionOf(const Place& place) { return {place.x, place.y}; }

MapSource readMap(const std::filesystem::path& folder, const Legend& legend);

}  // namespace pack
