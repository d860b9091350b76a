// What the blows of a command are worth, with all that its tactic or stratagem does besides.
#pragma once

#include "ai/search/candidate.h"
#include "state/records/const/forces.h"

namespace AIHelper {

struct ExpectedLosses {
    int soldiers = 0;  // the target's
    int durability = 0;
    int own = 0;
    bool fatal = false;
};

/// Also notes the command's own term and factor in the candidate. Draws nothing, and is safe on any thread.
int calcDamageMetric(const DataArmy& army, const ExpectedLosses& losses, AI_BUILDING_STATE scene,
                     ANALYSISOBJ& candidate);

}  // namespace AIHelper
