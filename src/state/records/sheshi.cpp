/*
 * Works out what is asked of one facility: its names, its tile, its full strength and whether it
 * burns. MaxHp reads sheshiinfo, so that link must be set before setHp is called, which limits the
 * strength by it.
 */
#include "state/records/sheshi.h"

#include <algorithm>

#include "base/format.h"
#include "base/numeric.h"
#include "state/map/map_data.h"
#include "state/map/tile.h"
#include "state/records/basic_rules.h"
#include "state/records/building.h"
#include "state/records/cfg/colors.h"
#include "state/records/group.h"
#include "state/records/place_info.h"

DataSheshi::DataSheshi(int id, int buildingid, int type, int groupid, bool comp, GridXY xy)
    : id(id), buildingid(buildingid), type(type), groupid(groupid), comp(comp), xy(xy) {}

void DataSheshi::setGroup(DataGroup* value) { setLink(group, groupid, value); }

void DataSheshi::setHp(int value) { hp = keepWithin(value, 0, MaxHp()); }

std::string DataSheshi::Name() const { return building ? building->Name() : sheshiinfo->Name(); }

std::string DataSheshi::NameUI() const { return colored(Cfg::COLORS::SHESHI, Name()); }

std::string DataSheshi::DebugName() const {
    return strFormat("{0}:{1},{2},groupid={3}", id, Name(), xy.ToString(), groupid);
}

TileData* DataSheshi::tile() const { return MapData::getTile(xy); }

// Only the FIXED class looks beyond its type's hp. There a positive maxhp of the building's own
// record wins; with no building, or a maxhp of 0, the value is calculated.
int DataSheshi::MaxHp() const {
    if (sheshiinfo->classs != CONST::SHESHICLASS::FIXED) return sheshiinfo->hp;
    if (building && building->buildingfix->maxhp > 0) return building->buildingfix->maxhp;
    return DataHelper::calcFixSheshiMaxHp(*this);
}

// Fire counts from either side: a level above 0 in state, or a burning map tile under range1. With
// both lists empty the answer is false.
bool DataSheshi::isFired() const {
    return std::ranges::any_of(state, [](int level) { return level > 0; }) ||
           std::ranges::any_of(range1, [](GridXY cell) { return MapData::getTile(cell)->fired > 0; });
}
