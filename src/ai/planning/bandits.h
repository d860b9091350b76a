// Bandits, who camp in the player's worst-governed lands and raid his cities from there.
#pragma once

#include "state/records/fwd.h"

namespace AI {

/// The whole turn of a bandit force that is not active. Waits.
void doRobberSubgroupAction(DataSubGroup& legion);

}  // namespace AI
