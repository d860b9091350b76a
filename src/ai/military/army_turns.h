// Letting computer armies carry out their orders. Every operation waits.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/fwd.h"

namespace AI_JUNSHI {

/// One army's turn, with the camera on it if the player wants to watch.
void doArmyAction(DataArmy& army);

/// Where the end of the game stops a legion's armies: after any army, or only after one that has acted.
enum class ArmyTurnEnd { AfterEveryArmy, AfterAnArmyThatActed };

/// The turns of the legion's armies that have yet to act; false when the end of the game cut them short.
bool doArmyActions(const DataSubGroup& legion, ArmyTurnEnd end);

/// Gives a new army its order, and plays its first turn. The sender has logged why it goes.
void sendOut(DataArmy& army, CONST::ARMYDELEGATE order, int targetid);

/// The same, but an army that is still there and still on the building's tile after its turn has found no way
/// out: it goes back into the building, and then the answer is false. One that its turn removed has gone.
bool sendOutOf(DataBuilding& building, DataArmy& army, CONST::ARMYDELEGATE order, int targetid);

}  // namespace AI_JUNSHI
