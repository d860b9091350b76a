// The lights that show whom an army's aura skills reach.
#pragma once

#include <span>

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace BuffHelper {

/// Shows nothing for an army without an aura. Null hides what is shown.
void showBuf(const DataArmy* army);
void showBuf(GridXY source_xy, std::span<const GridXY> dest_xylist);
void closeBuf();

}  // namespace BuffHelper
