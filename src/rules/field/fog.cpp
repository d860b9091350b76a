/*
 * Works the fog out on a copy with one flag per tile, then writes it back in one go, so the view
 * is told once, and only of tiles that differ in the end. A refresh starts from the present fog,
 * settles the cities' areas by their owners, and then clears what armies and facilities see.
 */
#include "rules/field/fog.h"

#include <span>
#include <vector>

#include "base/log.h"
#include "ports/map.h"
#include "rules/formulas/relation_levels.h"
#include "state/map/map_data.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

namespace LogicHelper {
namespace {

using CONST::SHARE_VIEW_LEVEL;
using Fog = std::vector<bool>;  // by the index of the tile

bool fogEnabled() { return Datacenter::curGame->setting.mapfog; }

Fog presentFog() {
    Fog fog;
    fog.reserve(MapData::grid.tiles.size());
    for (const TileData& tile : MapData::grid.tiles) fog.push_back(tile.fow > 0);
    return fog;
}

// The tiles must lie on the map, as each position indexes the flags directly.
void setFog(Fog& fog, std::span<const GridXY> tiles, bool fogged) {
    for (const GridXY xy : tiles) fog[MapData::indexOf(xy)] = fogged;
}

// Writes the fog to the tiles, and tells the view of those that changed.
void commitFog(const Fog& fog) {
    std::vector<GridXY> changed;
    for (std::size_t i = 0; i < fog.size(); ++i) {
        int& fow = MapData::grid.tiles[i].fow;
        if ((fow > 0) != fog[i]) changed.push_back(MapData::positionOf(i));
        fow = fog[i] ? 1 : 0;
    }
    ports::map().fogChanged(changed);
}

// Without an owner nothing is shared, so the area of a city that belongs to no force is fogged.
bool sharesView(const DataGroup* owner, const DataGroup& viewer, SHARE_VIEW_LEVEL level) {
    return owner && DataHelper::isAllyShareView(*owner, viewer, level);
}

}  // namespace

void resetGlobalFog(bool fogged) {
    if (fogEnabled()) commitFog(Fog(MapData::grid.tiles.size(), fogged));
}

void refreshGroupFog(const DataGroup& group) {
    if (!fogEnabled()) return;
    Log::warning("refresh fog:");
    Fog fog = presentFog();
    for (const DataCity* city : Datacenter::getCitys()) {
        // Cities come first because this step alone can cover tiles. An army standing in a hostile
        // area clears its surroundings afterwards; in the reverse order the city would hide them
        // again.
        setFog(fog, MapData::getCityViewXyList(city->id),
               !sharesView(city->group, group, SHARE_VIEW_LEVEL::FIX_SHESHI));
    }
    for (const DataArmy* army : Datacenter::getArmys()) {
        if (!sharesView(army->group, group, SHARE_VIEW_LEVEL::ARMY_SHESHI)) continue;
        setFog(fog, MapData::getRange(army->cxy, army->sight, true), false);
    }
    for (const DataSheshi* sheshi : Datacenter::getSheshis()) {
        // City areas were settled above.
        if (sheshi->type == CONST::SHESHITYPE::CITY) continue;
        if (!sharesView(sheshi->group, group, SHARE_VIEW_LEVEL::ARMY_SHESHI)) continue;
        setFog(fog, MapData::getRange(sheshi->xy, sheshi->sheshiinfo->sight(), true), false);
    }
    commitFog(fog);
}

void refreshFogByArmy(const DataArmy& army) { refreshGroupFog(*army.group); }

// A position off the map counts as clear.
bool isInFog(GridXY xy) {
    const TileData* tile = MapData::getTile(xy);
    return tile && tile->fow > 0;
}

}  // namespace LogicHelper
