// Treasures changing hands.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

/// The item must have no owner.
void itemJoin(DataItem& item, DataHero& hero);
void itemLeave(DataItem& item);

/// Gives him the item, then waits for the scenario's events and script.
void doGetItem(DataHero& hero, DataItem& item);

}  // namespace LogicHelper
