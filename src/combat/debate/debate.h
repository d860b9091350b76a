// A debate between two heroes, from the greeting to the return to the map.
#pragma once

#include "state/records/fwd.h"

namespace SzManager {

/// Waits for the debate, which changes only the heroes' health. The result is 1 or 2 for the winner, and 0
/// when the turns run out. During another debate or a duel it is refused, with result 0.
int StartSZ(DataHero& hero1, DataHero& hero2);

}  // namespace SzManager
