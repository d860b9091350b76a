// The shots that buildings and towers fire once a turn. Both operations wait.
#pragma once

#include "state/records/fwd.h"

namespace BattleHelper {

/// Arrows: a tower shoots at every enemy in its ring, a building at the weakest, and may drop rocks too.
void doSheshiAttackXun(DataSheshi& sheshi);
/// A catapult tower shoots at every enemy in its ring.
void doSheshiToushiAttackXun(DataSheshi& sheshi);

}  // namespace BattleHelper
