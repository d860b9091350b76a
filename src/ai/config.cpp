/*
 * Reads the stores on each call and keeps no copy.
 */
#include "ai/config.h"

#include "base/preference.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/rule_lookups.h"

namespace AI {

const AICfg& cfg() { return Datacenter::getAICfg(); }

const AIMetric& metric() { return cfg().metric.value(); }

// Needs a running game with a story; there is no fallback.
const DataStoryCfg& storyCfg() { return Datacenter::curGame->story->cfg; }

bool usesThreads() { return Preference::MultiThreadingEnable(); }

}  // namespace AI
