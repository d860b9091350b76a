// The player's order to an army, from the choice of its destination to the end of its command.
#pragma once

#include "state/records/fwd.h"

namespace ArmyCmd {

/// Waits. False when he cancelled, and then the army is as it was.
/// `fromBuilding`: it has just been formed, must leave its building's tile, and cannot withdraw.
/// After a true result the army may be `removed()`.
bool onArmyClick(DataArmy& army, bool fromBuilding);

}  // namespace ArmyCmd
