// Skills that an army shares with its neighbours.
#pragma once

#include "state/records/const/skills.h"
#include "state/records/fwd.h"

namespace BattleHelper {

/// Whether the army has the skill, or a friend in good order within range has. The computer's reach further.
bool inSkillRangeOf(const DataArmy& army, CONST::SKILLID skill, int range);

}  // namespace BattleHelper
