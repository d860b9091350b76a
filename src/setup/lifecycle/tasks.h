// The records of officers' tasks.
#pragma once

#include "state/records/const.h"
#include "state/records/fwd.h"

namespace Datacenter {

DataTask& newTask(CONST::TASKTYPE type, int groupid, int targetid, int prexuns, int afterxuns);
/// Frees the task's officers. Its id is not given out again before `flushTask`.
void removeTask(DataTask& task);
void flushTask();

/// The lowest free id.
int genTaskId();

}  // namespace Datacenter
