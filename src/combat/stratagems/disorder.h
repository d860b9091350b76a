// The two ways in which one army throws another into disorder. Both wait.
#pragma once

#include "state/records/fwd.h"

namespace BattleHelper {

/// A false report: `dest` turns for home.
void applyWeibao(DataArmy& source, DataArmy& dest);
/// Confusion: `dest` stands helpless.
void applyRaoluan(DataArmy& source, DataArmy& dest);

}  // namespace BattleHelper
