// What passes between a building and the armies that leave it, enter it or are based on it.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

/// Charges the building for a new army's soldiers, stores and weapons, and puts its officers in the army.
void buildingRes2Army(DataBuilding& building, DataArmy& army);

/// Whether the army stands on the building or next to it. Bandits enter nothing.
bool canEnterBuilding(const DataArmy& army, const DataBuilding& building);

/// The army enters and is gone, with a line in the message list. May wait.
/// With `officersJoin` the building becomes its officers' home; without, they are back in their own.
void armyJoinBuilding(DataBuilding& building, DataArmy& army, bool officersJoin);
/// The same without the line, the new label and the wait.
void armyEnterBuildingAtom(DataBuilding& building, DataArmy& army, bool officersJoin);
/// Only hands over what the army has.
void armyRes2Building(DataBuilding& building, DataArmy& army, bool officersJoin);

/// Makes the building the home of the army, its officers and its captives.
void resetArmyBase(DataArmy& army, DataBuilding& building);

/// Leaves the building without owner, officers, captives or stores.
void emptyBuilding(DataBuilding& building);

}  // namespace LogicHelper
