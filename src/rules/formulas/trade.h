// The food market of a city.
#pragma once

#include "state/records/fwd.h"

namespace DataHelper {

/// The price of food that the city's stores call for.
int calcShijia(const DataCity& city);
/// Draws the months in which merchants come: bit m - 1 for month m.
int calcShangrenMask(const DataCity& city);

}  // namespace DataHelper
