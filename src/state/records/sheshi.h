// A facility: anything built on the map, from a farm or a tower to the walls of a city.
#pragma once

#include <string>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/const/places.h"
#include "state/records/fwd.h"
#include "state/records/record.h"

struct DataSheshi : Record {
    // Saved.
    int id = 0;
    int buildingid = 0;  // the city, gate or harbour that it stands for
    int type = 0;        // a CONST::SHESHITYPE
    int groupid = 0;
    int hp = 0;
    bool comp = false;  // it is finished
    GridXY xy;
    int angle = 0;           // of its model, in degrees
    std::vector<int> state;  // how badly each tile of range1 burns, 0..3
    bool used = false;       // it has produced something this turn
    std::string model;       // replaces the model of its type

    // Rebuilt after loading.
    const SheshiInfo* sheshiinfo = nullptr;
    DataBuilding* building = nullptr;
    DataGroup* group = nullptr;
    DataCity* area = nullptr;           // the city on whose land it stands
    DataTask* assoTask = nullptr;       // the task that occupies it
    std::vector<GridXY> range1;         // the tiles it covers
    std::vector<GridXY> range2;         // the tiles its effect reaches
    std::vector<GridXY> range2_plus_1;  // that ring, one tile further out
    std::vector<GridXY> reflect_range;  // the tiles it keeps clear of other facilities
    bool is_enemy_in_range2 = false;

    DataSheshi() = default;
    DataSheshi(int id, int buildingid, int type, int groupid, bool comp, GridXY xy);

    void setGroup(DataGroup* value);
    void setHp(int value);

    std::string Name() const;
    std::string NameUI() const;
    std::string DebugName() const;
    std::string ToString() const { return DebugName(); }

    TileData* tile() const;  // the tile of xy
    bool standsForBuilding() const {
        return type >= CONST::SHESHITYPE::CITY && type <= CONST::SHESHITYPE::HARBOR;
    }
    int MaxHp() const;
    bool isMaxHp() const { return hp == MaxHp(); }
    bool isFired() const;

    void fields(JsonFields& field);
};
