// Where an army can build, and what it can repair.
#pragma once

#include "state/records/fwd.h"
#include "state/records/target_info.h"

namespace ArmyCmd {

/// The free tiles around `centre`, each with the facilities that fit there as its `associateTypes`.
/// Asks the scenario's script, so for the main thread only.
TargetList checkShezhi(const DataArmy& army, GridXY centre);
/// The force's damaged or unfinished military works around `centre`.
TargetList checkXiubu(const DataArmy& army, GridXY centre);

}  // namespace ArmyCmd
