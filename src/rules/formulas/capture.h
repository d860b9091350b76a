// Who and what is taken from a beaten army or a fallen building.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// Draws the officer who may be captured. Null when none can be.
DataHero* calcCatchDestHero(const DataArmy& winner, const DataArmy& beaten);
/// The chance that he is; it may exceed 1. The scenario's script may decide either chance.
float calcCatchRate(const DataArmy& winner, const DataArmy& beaten, const DataHero& hero,
                    CONST::ZHANFAID tactic);
float calcCatchRateBySheshiDead(const DataHero& hero, const DataArmy& winner);

/// Draws one of the items that its officers hold. Null when they have none.
DataItem* calcLueduoRandomItem(const DataArmy& beaten);

/// Draws the fate of a handful of men in the area of a strong enemy city.
CONST::PULISH_1SOLDIER calcPulish1Soldier(const DataArmy& army);

}  // namespace DataHelper
