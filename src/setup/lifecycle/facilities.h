// The records of facilities that are built and razed during a game.
// Rules go through `LogicHelper::addSheshi` and `removeSheshi`, which also mark the tiles and tell the view.
#pragma once

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace Datacenter {

/// Linked, and not yet finished.
DataSheshi& newSheshi(int groupid, GridXY xy, int type);
void deleteSheshi(DataSheshi& sheshi);

/// The lowest free id.
int genSheshiId();

}  // namespace Datacenter
