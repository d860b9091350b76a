// How dangerous each tile of the area is in which an army is to fight.
#pragma once

#include "state/records/fwd.h"

namespace AIHelper {

/// Enemy armies raise the `risk` of the tiles around them, and friendly ones lower it.
void updateTargetAreaRisk(const DataArmy& army);

}  // namespace AIHelper
