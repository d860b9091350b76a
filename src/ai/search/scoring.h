// The score of a command given from one tile: the march there, the damage done, and the danger of standing
// there.
#pragma once

#include "ai/search/candidate.h"
#include "state/records/const/forces.h"

namespace AIHelper {

/// Fills in the candidate's score. `scene` is the state of the army's home. Draws nothing.
void scoreCandidate(DataArmy& army, AI_BUILDING_STATE scene, ANALYSISOBJ& candidate);

/// A bonus for arriving this turn, or else a loss for every tile of the way.
int calcMoveMetric(const Route& route, AI_BUILDING_STATE scene);

}  // namespace AIHelper
