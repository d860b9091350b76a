// A jump-point search over the tiles, for comparing with the game's own search. Only the developers' cases
// use it.
#pragma once

#include <optional>

#include "state/map/paths.h"

namespace MapData {

/// The same question as calcL2Path without an army: every step costs 1, and `range`, `exclude` and the
/// options are not looked at. The result lists the steps after the start up to the goal.
std::optional<TilePath> calcL2PathJPS(const CalcL2Param& param);

}  // namespace MapData
