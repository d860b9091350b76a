// What a computer legion is given for nothing, once the first year is over.
#pragma once

#include "state/records/fwd.h"

namespace AI {

/// Command points for the legion, and stores for its cities at the front, by the game's difficulty.
void hack_resource(DataSubGroup& legion);

}  // namespace AI
