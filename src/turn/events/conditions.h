// Whether a scenario's event may happen now.
#pragma once

#include "turn/events/triggers.h"

namespace EventHelper {

/// `params` are those of the trigger being fired. A condition that cannot be evaluated warns, and is not met.
bool isEventReady(const EventInfo& event, const TriggerParams& params);

}  // namespace EventHelper
