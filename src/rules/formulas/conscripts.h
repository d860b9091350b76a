// The growth of a city's pool of men fit for conscription.
#pragma once

#include "state/records/fwd.h"

namespace DataHelper {

int calcBingyiAddPerXun(const DataCity& city);
int calcBingyiMax(const DataCity& city);

}  // namespace DataHelper
