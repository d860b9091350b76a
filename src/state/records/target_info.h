// One thing that an army's command may be aimed at.
#pragma once

#include <string>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/map/map_object.h"

struct TargetInfo {
    MapObject target{};  // nothing when the command aims at a bare tile
    GridXY pos{};
    std::vector<DataArmy*> friends{};    // joint attack: the armies that join in
    std::vector<DataArmy*> associate{};  // discord: the armies that the target may be turned against
    std::vector<int> associateTypes{};   // building: the facility types that fit the tile

    std::string ToString() const;
};

using TargetList = std::vector<TargetInfo>;
