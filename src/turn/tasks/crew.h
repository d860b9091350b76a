// Putting heroes on a new task, and taking an envoy off his finished one.
#pragma once

#include "state/records/fwd.h"

namespace TaskHelper {

/// They join the task, and that is their action for this turn.
void assign(DataTask& task, const HeroList& heroes);
/// Dismisses the task and returns its first hero.
DataHero& releaseEnvoy(DataTask& task);

}  // namespace TaskHelper
