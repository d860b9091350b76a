// Whether a scenario's event may happen now.
#pragma once

#include "turn/events/triggers.h"

namespace EventHelper {

/// Whether it is written in a version of the format that this build understands.
bool isSupported(const EventInfo& event);
bool hasRunsLeft(const EventInfo& event);

/// `params` are those of the trigger being fired. A condition that cannot be evaluated warns, and is not met.
bool isEventReady(const EventInfo& event, const TriggerParams& params);

}  // namespace EventHelper
