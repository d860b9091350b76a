// An agent's arrival in a foreign land. Each ends his task, waits for the outcome, and sends him home.
// The mission is called off when its target is no longer what it was.
#pragma once

#include "state/records/fwd.h"

namespace TaskHelper {

/// Recruiting.
void doTaskDengyong(DataTask& task);
/// Setting two forces against each other, turning a governor, spreading rumours.
void doJLErhu(DataTask& task);
void doJLQuhu(DataTask& task);
void doJLLiuyan(DataTask& task);

}  // namespace TaskHelper
