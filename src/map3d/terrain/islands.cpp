/*
 * Groups touching tiles of the same terrain, forest or mountain, by flood fill and gives each
 * group one random look. A tile stores its group's id, with 0 for none, and `at` turns the id back
 * into the group.
 */
#include "map3d/terrain/islands.h"

#include "base/log.h"
#include "base/random.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"

using CONST::TERRAIN;

namespace {

constexpr std::string_view kTreeKinds[] = {
    "tree_1", "tree_2", "tree_3", "bamboo_1", "bamboo_2", "bamboo_3", "bamboo_4", "bamboo_5", "bamboo_6",
    "pine_1", "pine_2", "pine_3", "pine_4",   "pine_5",   "pine_6",   "pine_7",   "pine_8"};

}  // namespace

Islands Islands::calcIslands(Random& random) {
    Islands islands;
    islands.m_island.resize(MapData::grid.tiles.size());
    int forests = 0;
    for (std::size_t i = 0; i < islands.m_island.size(); ++i) {
        const TERRAIN terrain = MapData::grid.tiles[i].terrain;
        // A tile that an earlier fill reached is passed over, so a group draws from the random
        // sequence once, at its first tile in index order.
        if (islands.m_island[i] != 0 || (terrain != TERRAIN::SEN && terrain != TERRAIN::YA)) continue;
        IsLandGroup island{static_cast<int>(islands.m_groups.size()) + 1, terrain};
        if (terrain == TERRAIN::SEN) island.tree = random.pick(kTreeKinds);
        else island.channel = random.pick(kHillChannels);
        forests += terrain == TERRAIN::SEN;
        // The reference into `m_groups` holds during the fill, which adds no groups.
        islands.fillIsland(MapData::positionOf(i), islands.m_groups.emplace_back(island));
    }
    Log::warning("+++++++{0} tree islands found & {1} hill islands found", forests,
                 static_cast<int>(islands.m_groups.size()) - forests);
    return islands;
}

void Islands::fillIsland(GridXY start, const IsLandGroup& island) {
    std::vector<GridXY> reached{start};
    m_island[MapData::indexOf(start)] = island.islandid;
    // Counts by index because the list grows inside the loop. Tiles are marked when they are
    // added, so none is queued twice.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const GridXY neighbour : MapData::getHexNeighborRaw(reached[next])) {
            int& id = m_island[MapData::indexOf(neighbour)];
            if (id != 0 || MapData::getTile(neighbour)->terrain != island.terrain) continue;
            id = island.islandid;
            reached.push_back(neighbour);
        }
    }
}

const IsLandGroup* Islands::at(GridXY xy) const {
    const int id = MapData::inMap(xy) ? m_island[MapData::indexOf(xy)] : 0;
    // Ids start at 1, so island 3 is `m_groups[2]`.
    return id == 0 ? nullptr : &m_groups[static_cast<std::size_t>(id - 1)];
}
