// Something that stands on the map and can be attacked: an army or a facility.
#pragma once

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

/// Holds one of the two, or nothing.
class MapObject {
public:
    MapObject() = default;
    MapObject(DataArmy* army) : m_army(army) {}
    MapObject(DataSheshi* sheshi) : m_sheshi(sheshi) {}

    DataArmy* army() const { return m_army; }
    DataSheshi* sheshi() const { return m_sheshi; }

    explicit operator bool() const { return m_army != nullptr || m_sheshi != nullptr; }
    friend bool operator==(MapObject, MapObject) = default;

    GridXY xy() const;    // `GridXY::Invalid` for nothing
    int groupid() const;  // 0 for nothing

private:
    DataArmy* m_army = nullptr;
    DataSheshi* m_sheshi = nullptr;
};

namespace DataHelper {

/// The army on the tile, else its facility, else nothing.
MapObject getObjAtTile(GridXY xy);
DataArmy* getArmyAtTile(GridXY xy);
DataSheshi* getSheshiAtTile(GridXY xy);

}  // namespace DataHelper
