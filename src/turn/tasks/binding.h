// Binding heroes to a task, and ending one.
#pragma once

#include "state/records/fwd.h"

namespace TaskHelper {

/// The hero must be on no other task.
void heroJoinTask(DataHero& hero, DataTask& task);
/// False when he was not on it.
bool heroLeaveTask(DataHero& hero, DataTask& task);

/// Frees its heroes and whatever it occupies, and removes it. The record stays readable.
void dismissTask(DataTask& task);

}  // namespace TaskHelper
