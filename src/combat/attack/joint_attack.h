// Several armies striking one enemy as a single blow.
#pragma once

#include "state/records/fwd.h"

namespace BattleHelper {

/// `order` is an entry of `ArmyCmd::checkQigong`; its `friends` join in and are marked as having acted.
/// Waits.
void doQigong(DataArmy& army, DataArmy& target, const TargetInfo& order);

}  // namespace BattleHelper
