/*
 * Answers what stands on a tile from the grid's occupant addresses, and a MapObject made from one
 * reads position and force from the live record, which must outlive it.
 */
#include "state/map/map_object.h"

#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/sheshi.h"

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
    const Occupants* occupants = MapData::getOccupants(xy);
    if (!occupants) return {};
    if (occupants->army) return occupants->army;
    // A null facility gives an object that tests false, the same as off the map.
    return occupants->sheshi;
}

DataArmy* getArmyAtTile(GridXY xy) {
    const Occupants* occupants = MapData::getOccupants(xy);
    return occupants ? occupants->army : nullptr;
}

DataSheshi* getSheshiAtTile(GridXY xy) {
    const Occupants* occupants = MapData::getOccupants(xy);
    return occupants ? occupants->sheshi : nullptr;
}

}  // namespace DataHelper
