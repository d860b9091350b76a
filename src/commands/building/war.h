// A building's commands of war. Each waits, and is false when the player backs out and nothing has changed.
#pragma once

#include "state/records/fwd.h"

namespace BuildingCmd {

bool cmdXunlian(DataBuilding& building);    // drill
bool cmdZhanzheng(DataBuilding& building);  // send out an army
bool cmdYunshu(DataBuilding& building);     // send out a transport

}  // namespace BuildingCmd
