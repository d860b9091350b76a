// A force leaving the game.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

/// Frees its officers, razes its works, abandons its buildings and removes it. Waits.
/// The check for the end of the game is the caller's.
void groupDead(DataGroup& group);

/// Dissolves the coalitions aimed at the force, and takes it out of its own. Waits.
void endCoalitionsOf(DataGroup& group);
/// Removes a force that has no heroes or buildings left, and the last traces of it.
void strikeOffForce(DataGroup& group);

}  // namespace LogicHelper
