// One army's attack on an army or a facility, with all that follows from it.
#pragma once

#include <vector>

#include "state/map/map_object.h"
#include "state/records/const/armies.h"

namespace BattleHelper {

/// A tactic, or with `ID_INVALID` a normal attack. The caller has checked the target and marked the army as
/// having acted. Waits; either side may be gone afterwards.
void doArmyAttack(DataArmy& army, MapObject target, GridXY targetXy, CONST::ZHANFAID tactic, bool ranged);

/// Draws the armies of the attacker's force that join his attack.
std::vector<DataArmy*> getAssitAttackArmy(const DataArmy& army, const DataArmy& target);

}  // namespace BattleHelper
