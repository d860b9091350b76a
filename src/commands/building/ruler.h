// The commands that concern the building's whole force. Each waits, and is false when the player backs out
// and nothing has changed.
#pragma once

#include "state/records/fwd.h"

namespace BuildingCmd {

bool cmdJuntuan(DataBuilding& building);  // legions
bool cmdSetAdvisor(DataBuilding& building);
bool cmdGuanzhi(DataBuilding& building);  // offices
bool cmdJieyi(DataBuilding& building);    // sworn brothers
bool cmdJieyin(DataBuilding& building);   // a marriage
bool cmdLiufang(DataBuilding& building);  // exile
/// Asks for the fate of each of the building's prisoners. Always true.
bool cmdChuliFulu(DataBuilding& building);
/// Lists the officers in the building. Always false.
bool cmdShowhero(DataBuilding& building);

}  // namespace BuildingCmd
