// A city's domestic facilities and the plots they stand on.
#pragma once

#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/const/places.h"
#include "state/records/fwd.h"

enum class PlotFilter {
    All,
    Unused,  // neither built on nor occupied by an army
    Used,    // built on
};

namespace DataHelper {

bool isNeizhengSheshiFull(const DataCity& city);

/// As counted by the last `updateMetadata`.
int getNeizhengSheshiCount(const DataCity& city, const std::vector<int>& types, QUERY_SHESHI_COMPLETE which);
/// Those that are finished and have no task.
int getNeizhengSheshiFreeCount(const DataCity& city, const std::vector<int>& types);

std::vector<GridXY> getNeizhengXYList(const DataCity& city, PlotFilter filter);

}  // namespace DataHelper
