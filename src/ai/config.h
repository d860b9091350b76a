// The tuning and the switches that every planner reads.
#pragma once

#include "state/records/ai_cfg.h"
#include "state/records/const/forces.h"
#include "state/records/setting.h"

namespace AI {

/// Those of the running game's rules, and of its scenario.
const AICfg& cfg();
const AIMetric& metric();
const DataStoryCfg& storyCfg();

/// The entry of a table that has one for each state of a building.
int byState(const auto& table, AI_BUILDING_STATE state) { return table.at(static_cast<std::size_t>(state)); }

/// Whether the computer may spread its searches over several threads.
bool usesThreads();

}  // namespace AI
