// How many entries each container of the running game holds: the tables of records, the lists that each
// record keeps, the marks of the tiles, the computer's survey of the map and what the scenario's script
// holds. A game saved and loaded again must come back with the same sizes, save for what a load rebuilds on
// purpose.
#pragma once

#include "base/json.h"

namespace sim {

/// An object of counts, by name, in a fixed order.
Json containerSizes();

/// The names whose counts differ, each with the two counts.
Json sizesThatDiffer(const Json& before, const Json& after);

}  // namespace sim
