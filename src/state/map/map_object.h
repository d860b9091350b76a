// Something that stands on the map and can be attacked: an army or a facility.
#pragma once

#include "state/map/grid_xy.h"

struct DataArmy;
struct DataSheshi;

// Holds one of the two, or nothing.
class MapObject {
public:
    MapObject() = default;
    MapObject(DataArmy* army) : army_(army) {}
    MapObject(DataSheshi* sheshi) : sheshi_(sheshi) {}

    DataArmy* army() const { return army_; }
    DataSheshi* sheshi() const { return sheshi_; }

    explicit operator bool() const { return army_ != nullptr || sheshi_ != nullptr; }
    friend bool operator==(MapObject, MapObject) = default;

    GridXY xy() const;    // `GridXY::Invalid` for nothing
    int groupid() const;  // 0 for nothing

private:
    DataArmy* army_ = nullptr;
    DataSheshi* sheshi_ = nullptr;
};

namespace DataHelper {

// The army on the tile, else its facility, else nothing.
MapObject getObjAtTile(GridXY xy);
DataArmy* getArmyAtTile(GridXY xy);
DataSheshi* getSheshiAtTile(GridXY xy);

}  // namespace DataHelper
