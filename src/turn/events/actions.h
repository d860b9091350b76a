// Playing the actions of a scenario's event: its boxes, talks and menus, and the order they come in.
#pragma once

#include "state/records/fwd.h"

namespace EventHelper {

/// Waits until the last action is over. A malformed action throws, and ends the event there.
void playEvent(const EventInfo& event);

}  // namespace EventHelper
