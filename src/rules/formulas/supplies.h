// What armies in the field eat, and what hunger costs them.
#pragma once

#include <vector>

#include "state/records/fwd.h"

namespace DataHelper {

/// At least 1.
int calcArmyNeedFood(int soldiers, int xuns, bool isTransport);
/// The turns that the food lasts, a part ration counted; 0 without soldiers.
int calcArmyXunsByFood(int soldiers, int food, bool isTransport);
/// Draws the soldiers who desert this leader's starving army.
int calcArmySoldierEscape(const DataHero& leader, int max);

int calcSoldierFromArmylist(const std::vector<DataArmy*>& armies);

}  // namespace DataHelper
