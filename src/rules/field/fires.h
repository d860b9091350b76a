// Fire on the map, counted in the turns a tile still burns. The tile, the saved map status and the flames
// in view are kept in step. Positions off the map are ignored.
#pragma once

#include "state/map/grid_xy.h"

namespace LogicHelper {

/// For events and scripts: any number of turns.
void setFire(GridXY xy, int turns);
/// For battle: up to `Cfg::FIRE::MAX_FIRE_TURNS` in all.
void addFire(GridXY xy, int turns);
/// Waits for the flames to die down if that puts the fire out.
void subFire(GridXY xy, int turns);

}  // namespace LogicHelper
