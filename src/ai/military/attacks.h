// Sending armies to attack a building or an army, or to defend a building of the force.
#pragma once

#include "ai/graph/ai_building.h"
#include "state/map/map_object.h"

namespace AI_JUNSHI {

/// Raises one army after another, each of which makes its first move, until enough are on their way or the
/// building runs short. Waits.
void doAttackV2(AIBuilding& ab, MapObject target);

}  // namespace AI_JUNSHI
