// Armies raising and repairing facilities. Both operations mark the army as having acted, and wait.
#pragma once

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace BattleHelper {

/// Pays for a new facility, does a first turn's work, and leaves the army under orders to finish it.
void doShezhi(DataArmy& army, int sheshitype, GridXY xy);
/// One turn's work on a damaged or unfinished facility.
void doXiubu(DataArmy& army, DataSheshi& sheshi);

}  // namespace BattleHelper
