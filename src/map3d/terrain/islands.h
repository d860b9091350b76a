// Connected forests and mountain ranges. Each has one kind of tree or rock, so that it looks of a piece.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/const/places.h"

class Random;

struct IsLandGroup {
    int islandid = 0;  // from 1
    CONST::TERRAIN terrain = CONST::TERRAIN::INVALID;
    std::string_view tree{};  // of a forest: its sprite in the tree atlas
    int channel = 0;          // of a range: its rock in the terrain atlas
};

class Islands {
public:
    static constexpr std::array kHillChannels{15, 19, 21, 22, 23};

    /// Groups the tiles of the running game's map.
    static Islands calcIslands(Random& random);

    /// Null for a tile that is neither forest nor mountain.
    const IsLandGroup* at(GridXY xy) const;

private:
    void fillIsland(GridXY start, const IsLandGroup& island);

    std::vector<IsLandGroup> m_groups;
    std::vector<int> m_island;  // the island's id, by the index of the tile
};
