// Coalitions of forces: founding, joining, leaving and dissolving one.
#pragma once

#include "state/records/const/forces.h"
#include "state/records/fwd.h"

namespace LogicHelper {

/// Waits for the announcement. The target may be null.
DataAllyGroup& doAddLianhejun(DataGroup& leader, CONST::ALLYGROUP_FANGZHEN policy, DataGroup* target);
void doDelLianhejun(DataAllyGroup& coalition);

/// Whether the force is in no coalition and bound by no treaty.
bool canJoinLianhejun(const DataGroup& group);
/// And is not this coalition's target. The reason for a refusal is logged.
bool canJoinLianhejun(const DataGroup& group, const DataAllyGroup& coalition);
/// Changes nothing when the force may not join. Waits a frame.
void doJoinLianhejun(DataGroup& group, DataAllyGroup& coalition);
/// Its armies in the others' lands are stranded, and a leader takes the coalition with him. Waits.
void doQuitLianhejun(DataGroup& group, DataAllyGroup& coalition);

}  // namespace LogicHelper
