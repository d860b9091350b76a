// The marks that facilities leave on tiles: footprints, keep-clear zones, and the reach of granaries and
// mints.
#pragma once

#include "state/records/fwd.h"

namespace MapData {

/// For a facility that has just been created and linked.
void addSheshi(DataSheshi& sheshi);
/// Once more when it is finished.
void postAddSheshi(const DataSheshi& sheshi);
/// Undoes both, before the record is removed.
void removeSheshi(const DataSheshi& sheshi);

/// Marks every facility of a linked game and lists the tiles of each area. It starts afresh at each call.
void updateAfterStoryLoaded();

}  // namespace MapData
