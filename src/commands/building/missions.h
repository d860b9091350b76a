// A building's commands of diplomacy and intrigue. Each waits, and is false when the player backs out and
// nothing has changed. A mission is decided only when its envoy arrives.
#pragma once

#include "state/records/fwd.h"

namespace BuildingCmd {

bool cmdQinshan(DataBuilding& building);   // a gift
bool cmdTongmeng(DataBuilding& building);  // an alliance
bool cmdTingzhan(DataBuilding& building);  // a cease-fire
bool cmdYuanjun(DataBuilding& building);   // reinforcements
/// Breaks an alliance, or leaves the coalition, at once.
bool cmdBingqi(DataBuilding& building);

bool cmdErhu(DataBuilding& building);    // set one force against another
bool cmdQuhu(DataBuilding& building);    // turn a governor
bool cmdLiuyan(DataBuilding& building);  // spread rumours

}  // namespace BuildingCmd
