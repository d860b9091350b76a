// A normal attack on an army: the strike, the reply, a second strike, and the neighbours' help.
#pragma once

#include "combat/attack/strike.h"

namespace BattleHelper {

/// Waits; either army may be gone afterwards.
void exchangeBlows(DataArmy& army, DataArmy& target, Blow blow);

}  // namespace BattleHelper
