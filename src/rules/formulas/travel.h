// How long officers travel.
#pragma once

struct DataBuilding;

namespace DataHelper {

// A turn for each city on the way, one within an area, and a year where no road leads.
int calcMoveXuns(const DataBuilding& source, const DataBuilding& dest);

}  // namespace DataHelper
