// The graph of cities, gates and harbours.
#pragma once

namespace AIMap {

/// Whether a road joins the buildings of these two facilities directly.
bool isNeighbour(int sheshiidA, int sheshiidB);

}  // namespace AIMap
