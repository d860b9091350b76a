// Areas, provinces and regions, and what lies in them.
#pragma once

#include <span>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// The passable tiles of every area that these tiles touch.
std::vector<GridXY> GetAreaRangeByMoveRange(std::span<const GridXY> tiles);

std::vector<DataBuilding*> getBuildingsFromArea(int cityid);
std::vector<DataCity*> GetCityListFromZhou(int zhouid);
std::vector<DataCity*> GetCityListFromDifang(int difangid);

}  // namespace DataHelper
