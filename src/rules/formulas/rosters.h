// Who is still in the game, read from the store rather than from a force's cached lists.
#pragma once

#include "state/records/fwd.h"

namespace DataHelper {

/// Ids are reused at once: code that holds the army itself should ask it whether it was removed.
bool isArmyAlive(int armyid);

/// The force's serving officers.
HeroList getHerosWork(const DataGroup& group);
/// Those and its officers in captivity.
HeroList getHerosAlive(const DataGroup& group);

}  // namespace DataHelper
