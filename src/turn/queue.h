// The order in which the forces act. It is saved with the game, and its head is the force whose turn it is.
#pragma once

#include "state/records/fwd.h"

namespace TurnLoop {

/// The player's forces, the last first; then the computer's; then the bandits that are no active force.
void rebuildQueue();
/// Drops the forces that have fallen while they waited. Null when nobody is left to act.
DataGroup* headOfQueue();
void leaveQueue(const DataGroup& group);

}  // namespace TurnLoop
