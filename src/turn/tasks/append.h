// The forms in which tasks keep their extra data in a saved game.
#pragma once

#include "state/records/fwd.h"
#include "state/records/task.h"

namespace TaskHelper {

/// The terms of a cease-fire, as JSON text. Anything else reads as no gold for no time.
std::string PackAppendData(const DataTaskAppendTingzhan& terms);
DataTaskAppendTingzhan UnPackAppendData(const LooseValue& append);

/// A building and its present owner in one number: the force above the low 16 bits, the facility in them.
int packHolding(const DataBuilding& building);
DataBuilding* buildingOfHolding(int packed);
constexpr int ownerOfHolding(int packed) { return packed >> 16; }

}  // namespace TaskHelper
