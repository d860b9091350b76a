// The shots that walls, towers and catapults take at the start of every turn. Both wait.
#pragma once

#include "state/records/fwd.h"

namespace BattleHelper {

void doSheshiAttackXun(DataSheshi& sheshi);
void doSheshiToushiAttackXun(DataSheshi& catapult);

}  // namespace BattleHelper
