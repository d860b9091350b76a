// What a computer force decides as a whole, before its legions act.
#pragma once

#include "state/records/fwd.h"

namespace AI {

/// The strongest force turns on a weak ally that it hates, and the others band together against a player who
/// has grown strongest. Waits.
void doWaijiao(DataGroup& group);

/// Starts on a technique that the force can afford, in its safest city.
void doResearchTech(DataGroup& group);

}  // namespace AI
