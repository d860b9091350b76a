// The numbers that rise from the map while the world is updated.
#pragma once

#include "state/map/grid_xy.h"
#include "state/records/const/armies.h"

namespace TurnLoop {

/// Does not wait: an update queues all its numbers, and then waits for them together.
void queueNumber(GridXY xy, int amount, CONST::FLYNUMBERTYPE type);
void waitForNumbers();

/// Waits for this one number.
void playNumber(GridXY xy, int amount, CONST::FLYNUMBERTYPE type);

}  // namespace TurnLoop
