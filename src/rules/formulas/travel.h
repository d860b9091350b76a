// How long officers travel.
#pragma once

#include "state/records/fwd.h"

namespace DataHelper {

/// A turn for each city on the way, one within an area, and a year where no road leads.
int calcMoveXuns(const DataBuilding& source, const DataBuilding& dest);

}  // namespace DataHelper
