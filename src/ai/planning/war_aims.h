// Which of its buildings a legion helps, and which building of another force it marches on.
#pragma once

#include "ai/graph/ai_map.h"

namespace AI {

/// An attack that is under way keeps its target.
void updateAttackTarget(const DataSubGroup& legion);

/// The buildings that the legion's order points at, its own among them.
AIBuildingList getTargetList(const DataSubGroup& legion);

}  // namespace AI
