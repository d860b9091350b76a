// Finding the roads between neighbouring cities, and cutting them into links at every building on the way.
#pragma once

namespace AIMap {

/// Links the graph's records. Only terrain and the buildings' places count. Waits.
void initNBABMapAsync();

}  // namespace AIMap
