// The food market of a city.
#pragma once

#include "state/records/fwd.h"

namespace DataHelper {

/// The price of food that the city's stores call for.
int calcShijia(const DataCity& city);
/// Draws the months in which merchants come: bit m - 1 for month m.
int calcShangrenMask(const DataCity& city);

/// How well he haggles: 1 for an average officer, in whole hundredths.
float calcTradeEffect(const DataHero& hero);
/// The gold that this food fetches.
int calcSellFood(const DataCity& city, int food, float effect);
/// The food that this gold buys, and the gold that this food costs at the same rate.
int calcBuyFood(const DataCity& city, int gold, float effect);
int calcBuyFoodNeed(const DataCity& city, int food, float effect);

}  // namespace DataHelper
