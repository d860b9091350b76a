// Calling heroes to a building.
#pragma once

#include "state/records/fwd.h"

namespace TaskHelper {

/// Each travels by himself. The building's legion pays once for all.
void startZhaohuanTask(DataBuilding& dest, const HeroList& heroes);

}  // namespace TaskHelper
