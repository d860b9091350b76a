// Winning officers over, one at a time or with their whole army.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

/// Whether a task of the force, of whatever kind, has this id as its target.
bool hasDengyongTask(int groupid, int heroid);

/// Rolls for the attempt, applies it and announces it; true on success. Waits.
/// `afterSearch`: the recruiter has just found the target.
bool tryDengyong(DataBuilding& building, DataHero& recruiter, DataHero& target, bool afterSearch);

/// The army disbands, and its officers set out with the recruiter to serve in the building. Waits.
void armyWork(DataArmy& army, DataBuilding& building, DataHero* recruiter);

}  // namespace LogicHelper
