// The grid of weapons, for the workshop and for a new army.
#pragma once

#include "state/records/const.h"
#include "state/records/fwd.h"

namespace ui_bingzhuang_set {

enum class MODE { SHENGCHAN, CHUZHEN_BZ, CHUZHEN_SHIP };

/// Waits. Gives `defaultWp` when the player goes back.
CONST::WEAPON Open(const DataBuilding& building, MODE mode, CONST::WEAPON defaultWp);

}  // namespace ui_bingzhuang_set
