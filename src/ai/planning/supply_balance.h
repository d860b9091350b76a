// Sharing a legion's stores among its buildings, at once and without transports.
#pragma once

#include "ai/graph/ai_map.h"

namespace AI {

/// Shares out all gold and food by garrison, then shifts one batch of weapons and one of soldiers.
void doResourceEqualize(const DataSubGroup& legion, const AIBuildingList& buildings);

}  // namespace AI
