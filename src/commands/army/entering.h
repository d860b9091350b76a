// An army that the player has marched onto a building.
#pragma once

#include "state/records/fwd.h"

namespace ArmyCmd {

/// Asks him, and then takes the building if it has no owner, or moves in. Waits. False when he declines.
bool enterBuilding(DataArmy& army, DataBuilding& building);

}  // namespace ArmyCmd
