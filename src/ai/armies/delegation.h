// Armies that move by themselves.
#pragma once

#include "state/records/fwd.h"

namespace AIHelper {

/// Carries out the army's standing order for this turn. False when it has none. Waits.
bool armyDelegate(DataArmy& army);
/// A misled army marches for home. True when it has arrived and gone in. Waits.
bool armyLieBack(DataArmy& army);

/// Takes a new army that is still on its building's tile back in. False when it has left. Waits.
bool HackArmyNoPathAndIntoBuilding(DataArmy& army, DataBuilding& building);

}  // namespace AIHelper
