// The death of heroes, and what becomes of a force that has lost its ruler, its officers or its cities.
//
// Note a dying hero's legion and ruler first, call `doHeroDead`, and then `onDead` once for each legion.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

/// Takes him out of play; his items stay in the nearest building. A hero dies only once.
void heroDead(DataHero& hero);
/// The same, and waits for the script to hear of it.
void doHeroDead(DataHero& hero);

/// The force falls, or gets a new ruler, or has its legions put in order. Waits, and may end the game.
/// Without a legion, or for a force that is gone, nothing happens.
void onDead(DataSubGroup* legion, const DataHero* oldMaster);
/// The same without succession.
void onDeadV2(DataSubGroup* legion, const DataHero* oldMaster);
/// Only lets a force fall that has no city or no officer left.
void onLost(DataGroup& group);

}  // namespace LogicHelper
