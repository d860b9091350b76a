// The scenario events that are written in BASIC. Each answers a trigger with a function of that name.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "state/records/fwd.h"

namespace EventHelper2 {

/// Gives each active event of the running game an interpreter. A script that does not load warns, and stays
/// out.
void LoadStoryEvents();

/// Those that are enabled and have runs left.
std::vector<EventInfo*> GetActiveEventInfoList(const std::function<bool(const EventInfo&)>& filter = {});
std::vector<EventInfo*> GetActiveEvnetInfoListByTriger(std::string_view triger);

/// Runs every "on_month" function, counting the run. One that fails warns, and the others still run.
void OnMonth();

}  // namespace EventHelper2
