// The results of a strategist's intrigues. Each waits; `succ` is the caller's verdict.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

/// Rumours shake the loyalty of the building's officers.
void doLiuyan(DataHero& hero, const DataBuilding& building, bool succ);
/// The city's governor founds a force of his own. This may end the game, and then never returns.
void doQuhu(DataHero& hero, DataCity& city, bool succ);
/// Two forces are set against each other.
void doErhu(DataHero& hero, const DataGroup& against, const DataGroup& target, bool succ);

}  // namespace LogicHelper
