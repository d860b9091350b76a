// The standing order that a legion follows when nobody gives it one.
#pragma once

#include "state/records/fwd.h"

namespace AIHelper {

/// Derives the order from the force's strategy, or after a succession from the new ruler's own ambition.
void refreshSubgroupFangzhen(DataSubGroup& legion, bool newmaster);

/// Gives a new order to a legion whose target force has fallen.
void refreshAISubgroupFangzhen_Shiligonglue(DataSubGroup& legion);

}  // namespace AIHelper
