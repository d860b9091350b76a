// What an army's commands may be aimed at from where it stands.
#pragma once

#include "state/records/fwd.h"

namespace ArmyCmd {

/// Fills all the army's `pre_` lists. The list of a command that it cannot use is left empty.
void fillTargetLists(DataArmy& army);

bool knowsSorcery(const DataArmy& army);
bool knowsThunder(const DataArmy& army);

}  // namespace ArmyCmd
