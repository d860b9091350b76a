// What can be seen of a facility's condition: whether it is finished, and how badly its tiles burn.
#pragma once

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace LogicHelper {

inline constexpr int kMaxBurnLevel = 3;

/// Finishes the facility and starts its effect on the tiles around. A finished one is left alone.
void setSheshiComp(DataSheshi& sheshi);

/// Raise or lower the burn level of one tile of the facility's footprint. Other tiles are ignored.
void addSheshiFire(DataSheshi& sheshi, GridXY xy, int levels);
void subSheshiFire(DataSheshi& sheshi, GridXY xy, int levels);

/// A quarter turn at random, for the `angle` of a new facility.
int RandomDir();

}  // namespace LogicHelper
