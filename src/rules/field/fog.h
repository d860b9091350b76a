// The fog of war, kept on the tiles for the force whose view is shown. Without the fog option nothing here
// has any effect.
#pragma once

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace LogicHelper {

void resetGlobalFog(bool fogged);

/// Shows the force its own and its close allies' areas, and what their armies and outposts can see.
/// Tiles outside every area stay clear once seen.
void refreshGroupFog(const DataGroup& group);
void refreshFogByArmy(const DataArmy& army);
/// Whether the fog hides the tile, and so what stands on it, from the force whose view is shown.
bool isInFog(GridXY xy);

}  // namespace LogicHelper
