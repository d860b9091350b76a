// Which tactics go with a weapon, and which of them an army has the aptitude to use.
#pragma once

#include <array>

#include "state/records/const/armies.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// The weapon's three slots; `ID_INVALID` is an empty one.
std::array<CONST::ZHANFAID, 3> getZhanfa(CONST::WEAPON wp);

/// Fills the army's tactic slots. A tactic beyond its aptitude keeps its rule record but loses its id.
void calcZhanfa(DataArmy& army);

}  // namespace DataHelper
