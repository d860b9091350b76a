// The one rule by which records made during a game get their ids.
#pragma once

namespace Datacenter {

/// Memory runs out long before the ids do.
int lowestFreeId(int first, auto isTaken) {
    int id = first;
    while (isTaken(id)) ++id;
    return id;
}

}  // namespace Datacenter
