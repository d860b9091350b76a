// Sending an army somewhere beyond this turn's march, to find its own way there.
#pragma once

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace ArmyCmd {

/// Asks the player, gives the standing order that the tile calls for, and waits for this turn's part of it.
/// False when no order fits the tile, he declines, or the army cannot set about it.
bool giveFarOrder(DataArmy& army, GridXY tile);

}  // namespace ArmyCmd
