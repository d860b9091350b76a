// Moving a legion's officers to where they are wanted.
#pragma once

#include "ai/graph/ai_map.h"

namespace AI {

/// After the first year: sends one fighter, or else one administrator, from the building with the most to
/// spare to the one that is shortest.
void doHeroEqualize(DataSubGroup& legion, const AIBuildingList& buildings);

}  // namespace AI
