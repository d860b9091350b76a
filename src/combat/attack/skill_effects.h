// What skills and technologies add to an attack on an army. Each does nothing for an army without them.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/fwd.h"

namespace BattleHelper {

/// Spearmen carry off food before any blow falls.
void raidFood(DataArmy& army, DataArmy& target);
/// A fearsome attacker costs the target morale, hit or miss.
void drainMorale(const DataArmy& army, DataArmy& target);
/// A hot-tempered army gains morale when a tactic is tried on it.
void rouseAnger(DataArmy& target);
/// Some of the soldiers that the target lost join the attacker.
void winOverSoldiers(DataArmy& army, int damage);

/// After a successful tactic on land: a charge may scatter a weaker army, and a brute may batter an officer.
void scatterByCharge(const DataArmy& army, DataArmy& target, CONST::ZHANFAID tactic);
void batterOfficer(const DataArmy& army, const DataArmy& target, CONST::ZHANFAID tactic);

}  // namespace BattleHelper
