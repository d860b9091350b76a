// Whether an army that is not yet raised would find a place to fight from, and on which element.
#pragma once

#include "state/records/army.h"

namespace AIHelper {

enum class TESTCANATTACK_RS { LAND_BATTLE, WATER_BATTLE, NONE };

/// One soldier on the building's tile, of whom the game knows nothing.
DataArmy newTestArmy(DataBuilding& home, DataHero& leader, CONST::WEAPON land, CONST::WEAPON water);

/// Judges by the road between its home and the building of that facility. Without one, it is a land battle.
TESTCANATTACK_RS testCanAttackV2(const DataArmy& army, int targetid);

/// Judges by the army's own way to the first place that it can reach.
TESTCANATTACK_RS testCanAttackV1(const DataArmy& army, CONST::ARMYDELEGATE order, int targetid);

}  // namespace AIHelper
