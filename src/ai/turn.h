// The computer's part of a turn, as the turn loop sees it.
#pragma once

#include "state/records/fwd.h"

namespace AI {

/// Surveys the running game's map, before its first turn. Waits.
void init();
/// Forgets it again.
void deInit();

/// Plays a computer force's turn. Waits, and stops early when the game ends.
void doAI(DataGroup& group);
/// The same for the legions that a player does not command himself.
void doPlayerSubgroup(DataGroup& group);

/// The garrison that the computer wanted there when it last planned.
int neededSoldiers(const DataBuilding& building);

}  // namespace AI
