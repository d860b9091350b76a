// The parting word of an officer who sets out on a task.
#pragma once

#include "state/records/fwd.h"

namespace BuildingCmd {

/// Waits.
void taskStartTalk(const DataHero& hero);

}  // namespace BuildingCmd
