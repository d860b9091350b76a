// What the computer does with an officer it has taken.
#pragma once

#include "state/records/const/heroes.h"
#include "state/records/fwd.h"

namespace AIHelper {

/// Release, keep or kill. Winning him over is a separate attempt and never the answer here.
ZHANFU_RS armyProcZhanfu(const HeroList& captors, const DataHero& captive);

}  // namespace AIHelper
