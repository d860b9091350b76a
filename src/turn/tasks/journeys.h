// Heroes travelling from one building to another.
#pragma once

#include "state/records/fwd.h"

namespace TaskHelper {

/// The heroes belong to `dest` at once and arrive when the task ends. It costs nothing.
void startMoveTask(DataBuilding& source, DataBuilding& dest, HeroList heroes, int groupid);

}  // namespace TaskHelper
