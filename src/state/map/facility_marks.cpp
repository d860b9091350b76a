/*
 * Keeps the marks on the map's tiles in step with the facilities. Footprints and keep-clear zones
 * count from creation, production bonuses from completion. The zones are counters, not flags,
 * because they may overlap, so each addition must be matched by one removal over the same range.
 */
#include "state/map/facility_marks.h"

#include "base/log.h"
#include "state/map/map_data.h"
#include "state/map/map_object.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace MapData {
namespace {

void markFootprint(const DataSheshi& sheshi, DataSheshi* mark) {
    for (const GridXY xy : sheshi.range1) setSheshi(xy, mark);
}

void countKeepClearZone(const DataSheshi& sheshi, int change) {
    for (const GridXY xy : sheshi.reflect_range) getTile(xy)->buf_reflection += change;
}

// A tile in reach of two granaries has buf_gucang 2; when one goes it drops to 1 and the tile
// still counts as in reach.
void countProductionBonus(const DataSheshi& sheshi, int change) {
    for (const GridXY xy : sheshi.range2) {
        if (sheshi.type == CONST::SHESHITYPE::GUCANG) getTile(xy)->buf_gucang += change;
        if (sheshi.type == CONST::SHESHITYPE::ZAOBICHANG) getTile(xy)->buf_zaobichang += change;
    }
}

void clearMarks() {
    for (TileData& tile : grid.tiles) {
        tile.sheshiid = tile.buf_reflection = tile.buf_gucang = tile.buf_zaobichang = 0;
    }
    for (Occupants& occupants : grid.occupants) occupants.sheshi = nullptr;
}

void listAreaTiles() {
    grid.arealist.clear();
    grid.area_movable_list.clear();
    for (std::size_t i = 0; i < grid.tiles.size(); ++i) {
        const TileData& tile = grid.tiles[i];
        // Tiles with city id 0 belong to no area and enter neither list.
        if (tile.cityid == 0) continue;
        grid.arealist[tile.cityid].push_back(positionOf(i));
        if (tile.passable()) grid.area_movable_list[tile.cityid].push_back(positionOf(i));
    }
}

}  // namespace

void addSheshi(DataSheshi& sheshi) {
    // A conflict is logged but does not stop the call: the new facility takes over the tiles of
    // its footprint.
    if (const DataSheshi* previous = DataHelper::getSheshiAtTile(sheshi.xy)) {
        Log::error("set sheshiid conflect at {0},cur={1},prev={2}", sheshi.xy.ToString(), sheshi.DebugName(),
                   previous->DebugName());
    }
    markFootprint(sheshi, &sheshi);
    countKeepClearZone(sheshi, +1);
}

void postAddSheshi(const DataSheshi& sheshi) { countProductionBonus(sheshi, +1); }

void removeSheshi(const DataSheshi& sheshi) {
    if (!DataHelper::getSheshiAtTile(sheshi.xy)) Log::error("no sheshi exist");
    markFootprint(sheshi, nullptr);
    // An unfinished facility was not counted here, and subtracting for it would push the counters
    // below zero.
    if (sheshi.comp) countProductionBonus(sheshi, -1);
    countKeepClearZone(sheshi, -1);
}

void updateAfterStoryLoaded() {
    // The counters are added to below, so without this a second call would double them.
    clearMarks();
    for (DataSheshi* sheshi : Datacenter::getSheshis()) {
        addSheshi(*sheshi);
        if (sheshi->comp) postAddSheshi(*sheshi);
    }
    listAreaTiles();
}

}  // namespace MapData
