// What an army's officers learn from battle, and the reckoning after a blow. Each operation may wait.
#pragma once

#include "state/map/map_object.h"
#include "state/records/const/armies.h"

namespace BattleHelper {

/// Merit for each of them. For attributes and weapons, see rules/effects/growth.h.
void AddExp(const DataArmy& army, int amount);

enum class Role { Attacker, Defender, Assisted };

/// For one strike, given or taken. `critical` counts for the attacker only.
void doAddAttackExp(const DataArmy& army, Role role, CONST::ZHANFAID tactic = CONST::ZHANFAID::ID_INVALID,
                    bool critical = false);
void doAddKillExp(const DataArmy& army, MapObject destroyed);

/// Rewards the victor and destroys the beaten army. The tactic bears on the chance of captives.
void claimVictory(DataArmy& victor, DataArmy& beaten, CONST::ZHANFAID tactic = CONST::ZHANFAID::ID_INVALID);
/// After a strike: the struck army learns from it, or with no soldiers left is claimed by the striker.
void settleBlow(DataArmy& striker, DataArmy& struck, CONST::ZHANFAID tactic = CONST::ZHANFAID::ID_INVALID);

}  // namespace BattleHelper
