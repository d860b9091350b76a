// The links of facilities and buildings.
#include "setup/linking/link_records.h"
#include "state/map/map_data.h"
#include "state/map/ranges.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace Datacenter {
namespace {

void measureRanges(DataSheshi& sheshi) {
    const SheshiInfo& kind = *sheshi.sheshiinfo;
    const int radius = sheshi.type == CONST::SHESHITYPE::CITY ? 1 : 0;

    sheshi.range1 = MapData::getRange(sheshi.xy, radius, true);
    // One entry per tile of `range1`, so that range must be measured first.
    sheshi.state.resize(sheshi.range1.size());
    // Both bounds must be set for the kind to have these ranges. With `range3` 1 and `range2` 3 a
    // city, whose radius is 1, gets the bounds 2 and 4, then 3 and 5 for `range2_plus_1`; any
    // other type gets 1 and 3, then 2 and 4.
    if (kind.range2 != 0 && kind.range3 != 0) {
        sheshi.range2 = MapData::getRangeEx(sheshi.xy, kind.range3 + radius, kind.range2 + radius);
        sheshi.range2_plus_1 =
            MapData::getRangeEx(sheshi.xy, kind.range3 + radius + 1, kind.range2 + radius + 1);
    }
    if (kind.range1 > 0) sheshi.reflect_range = MapData::getRange(sheshi.xy, kind.range1, false);
}

void linkCity(DataCity& city) {
    // The scenario must have an entry for the city, as it is read at once; neighbours that do not
    // exist are skipped.
    city.buildingfix = city.cityinfo = curGame->story->cityfix.find(city.id);
    for (const int id : city.cityinfo->nbs) {
        if (DataCity* neighbour = getCity(id)) city.nbslist.push_back(neighbour);
    }
    city.zhouInfo = getZhouInfo(city.cityinfo->zhouid);
    city.devlist = MapData::getNeizhengList(city.id);
    for (const int type : getSheshiTypes()) city.s_sheshicount_all[type] = city.s_sheshicount_comp[type] = 0;
}

// Needs `gate.sheshi`, which `linkSheshi` sets. The gate counts as horizontal unless the tile at y
// - 1 is GUANSUO terrain, and so also at the map's edge, where there is no such tile.
void linkStation(DataStation& gate) {
    gate.buildingfix = curGame->story->stationfix.find(gate.id);
    const TileData* north = MapData::getTile({gate.sheshi->xy.x, gate.sheshi->xy.y - 1});
    gate.HorizantalDirection = !north || north->terrain != CONST::TERRAIN::GUANSUO;
}

}  // namespace

// Needs the map, since the area comes from the tile beneath. Serves both loading and `newSheshi`;
// a facility without a building record is allowed.
void linkSheshi(DataSheshi& sheshi) {
    sheshi.building = getSheshiBuilding(sheshi.id);
    sheshi.setGroup(getGroup(sheshi.groupid));
    sheshi.sheshiinfo = getSheshiInfo(sheshi.type);
    sheshi.area = sheshi.tile()->city;

    if (sheshi.building) sheshi.building->sheshi = &sheshi;
    // The area lists just its DEV facilities, and linking one twice would list it twice.
    if (sheshi.area && sheshi.sheshiinfo->classs == CONST::SHESHICLASS::DEV) {
        sheshi.area->neizhengSheshilist.push_back(&sheshi);
    }
    measureRanges(sheshi);
}

void linkBuilding(DataBuilding& building) {
    building.setTaishou(getHero(building.taishouid));
    building.group = getGroup(building.groupid);
    building.subgroup = building.group ? building.group->getSubGroup(building.subgroupid) : nullptr;
    for (const CONST::WEAPON weapon : DataHelper::supportWeapon)
        building.weapons.set(weapon, building.stockOf(weapon));

    // The casts rely on each CITY being a `DataCity` and each STATION a `DataStation`; whatever is
    // neither is looked up among the harbours.
    switch (building.sheshiType()) {
        case CONST::SHESHITYPE::CITY: return linkCity(static_cast<DataCity&>(building));
        case CONST::SHESHITYPE::STATION: return linkStation(static_cast<DataStation&>(building));
        default: building.buildingfix = curGame->story->harborfix.find(building.id);
    }
}

}  // namespace Datacenter
