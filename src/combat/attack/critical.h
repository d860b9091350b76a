// Whether a blow is a critical hit.
#pragma once

#include "state/map/map_object.h"
#include "state/records/const/armies.h"
#include "state/records/const/skills.h"

struct CHECK_CRITICAL_RS {
    bool critical = false;
    CONST::SKILLID skillid{};  // the skill that made it so; none for luck or a technology
};

namespace BattleHelper {

/// Draws only when no skill settles it.
CHECK_CRITICAL_RS checkCritical(const DataArmy& army, MapObject target, CONST::ZHANFAID tactic, bool ranged);
/// Whether a skill makes a ship's successful tactic critical after all.
bool isCriticalAfloat(const DataArmy& army, const DataArmy& target, CONST::ZHANFAID tactic);

}  // namespace BattleHelper
