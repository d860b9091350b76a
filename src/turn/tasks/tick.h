// The passing of time for the heroes' tasks.
#pragma once

#include "state/records/fwd.h"

namespace TaskHelper {

/// Once a turn. Tasks that are created meanwhile have their first turn the next time. Waits.
void doTasks();
/// Counts the task down, and completes it when its time is up.
void doTask(DataTask& task);

}  // namespace TaskHelper
