// Where an army or an officer goes back to. Null when the force has no building left.
#pragma once

#include "state/records/fwd.h"

namespace AIHelper {

/// Home if the force still holds it, else the nearest building.
DataBuilding* selectBackBuilding(const DataArmy& army);
DataBuilding* selectBackBuilding(const DataHero& hero, int cityid);

/// The building nearest to the area's city, preferring those of the legion. The area and the legion may be 0.
DataBuilding* selectBackBuilding(int cityid, int groupid, int subgroupid);

}  // namespace AIHelper
