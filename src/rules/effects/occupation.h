// Facilities falling in battle, and cities, gates and harbours changing hands. Both operations wait.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

/// The facility's durability is gone. A building is taken by the army, if there is one, with all that
/// follows: captives, succession, the fall of a force, the end of the game. Any other facility is destroyed.
void doSheshiDead(DataSheshi& sheshi, DataArmy* army);

/// Hands the building to the army's force and plunders it; the army moves in when it stands near enough.
/// Returns the officers taken there, whose fates are decided. The caller carries them out with `applyZhanfu`.
HeroList armyOccupyBuilding(DataBuilding& building, DataArmy& army);

}  // namespace LogicHelper
