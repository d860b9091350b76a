// Moving an army for the computer, where the player can see it. Every operation waits.
#pragma once

#include <span>

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace AIHelper {

/// As far towards the tile as the army gets this turn. False when it cannot move that way at all.
bool doArmyTryToMoving(DataArmy& army, GridXY dest);

/// Along a path that it can walk this turn.
void doArmyTryToMovingFollowPath(DataArmy& army, std::span<const GridXY> path);

/// Brings the tile into view, if the player wants to watch the others and may see it.
void watchAI(GridXY xy);

}  // namespace AIHelper
