// What the computer does with an officer it has taken.
#pragma once

#include <vector>

#include "state/records/const/heroes.h"

struct DataHero;

namespace AIHelper {

// Release, keep or kill. Winning him over is a separate attempt and never the answer here.
ZHANFU_RS armyProcZhanfu(const std::vector<DataHero*>& captors, const DataHero& captive);

}  // namespace AIHelper
