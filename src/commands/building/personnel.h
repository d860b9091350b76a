// A building's commands about officers. Each waits, and is false when the player backs out and nothing has
// changed.
#pragma once

#include "state/records/fwd.h"

namespace BuildingCmd {

bool cmdYidong(DataBuilding& building);        // move
bool cmdZhaohuan(DataBuilding& building);      // summon
bool cmdSousuo(DataBuilding& building);        // search
bool cmdDengyong(DataBuilding& building);      // recruit
bool cmdBaojiang(DataBuilding& building);      // reward
bool cmdShouyumoshou(DataBuilding& building);  // pass a treasure on

}  // namespace BuildingCmd
