// An envoy's audience at a foreign court. Each ends his task, waits for the talks, and sends him home.
#pragma once

#include "state/records/fwd.h"

namespace TaskHelper {

/// A gift, a cease-fire, an alliance. Gold that is not accepted goes back to his home.
void doQinshan(DataTask& task);
void doTingzhan(DataTask& task);
void doTongmeng(DataTask& task);
/// A request for reinforcements.
void doWJYuanjun(DataTask& task);

}  // namespace TaskHelper
