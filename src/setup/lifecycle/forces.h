// Forces, legions and coalitions that are founded and dissolved during a game.
#pragma once

#include "state/records/const/forces.h"
#include "state/records/fwd.h"

namespace Datacenter {

/// A force with legion 1 and neutral relations to all others. The caller gives it a master, cities and a
/// colour, and makes it active.
DataGroup& addGroup();
/// Removes the force and its relations. Whatever else belongs to it is the caller's business.
void removeGroup(DataGroup& group);

/// Null if the force has a legion of that number already.
DataSubGroup* addSubGroup(DataGroup& group, int id);
void removeSubGroup(DataGroup& group, DataSubGroup& legion);

/// A coalition for one year, as yet without members.
DataAllyGroup& addAllyGroup(DataGroup& leader, CONST::ALLYGROUP_FANGZHEN policy, DataGroup* target);
/// The members' `allyGroup` is the caller's to clear.
void removeAllyGroup(DataAllyGroup& coalition);

/// The lowest free ids.
int genCustomGroupId();
int genAllyGroupId();

}  // namespace Datacenter
