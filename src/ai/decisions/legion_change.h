// What becomes of an army's order when the player moves it to another legion.
#pragma once

#include "state/records/fwd.h"

namespace AIHelper {

/// An army that leaves his own command is sent home, and one that comes under it stops attacking by itself.
void resetPlayerArmyDelegateBySbChange(DataArmy& army, const DataSubGroup* from, const DataSubGroup& to);

}  // namespace AIHelper
