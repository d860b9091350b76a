#include "state/map/map_object.h"

#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

GridXY MapObject::xy() const {
    if (m_army) return m_army->cxy;
    return m_sheshi ? m_sheshi->xy : GridXY::Invalid;
}

int MapObject::groupid() const {
    if (m_army) return m_army->groupid;
    return m_sheshi ? m_sheshi->groupid : CONST::GROUP::ID_INVALID;
}

namespace DataHelper {

MapObject getObjAtTile(GridXY xy) {
    if (DataArmy* army = getArmyAtTile(xy)) return army;
    return getSheshiAtTile(xy);
}

DataArmy* getArmyAtTile(GridXY xy) {
    const TileData* tile = MapData::getTile(xy);
    return tile && tile->armyid != 0 ? Datacenter::getArmy(tile->armyid) : nullptr;
}

DataSheshi* getSheshiAtTile(GridXY xy) {
    const TileData* tile = MapData::getTile(xy);
    return tile && tile->sheshiid != 0 ? Datacenter::getSheshi(tile->sheshiid) : nullptr;
}

}  // namespace DataHelper
