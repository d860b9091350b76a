// A building's commands of war. Each waits, and is false when the player backs out and nothing has changed.
#pragma once

#include "state/records/fwd.h"

struct ArmyChoice;

namespace BuildingCmd {

bool cmdXunlian(DataBuilding& building);    // drill
bool cmdZhanzheng(DataBuilding& building);  // send out an army
bool cmdYunshu(DataBuilding& building);     // send out a transport

/// Gives the army the officers, weapons, soldiers and supplies of the choice, and works out its strength. The
/// dialogs try each choice out on their draft this way.
void equip(DataArmy& army, const ArmyChoice& choice);

}  // namespace BuildingCmd
