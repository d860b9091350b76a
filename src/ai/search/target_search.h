// Choosing what an army with orders to attack or defend does this turn.
#pragma once

#include <optional>

#include "ai/search/candidate.h"

namespace AIHelper {

enum class BestTargetResultType { TARGET_NOT_EXIST, TARGET_NOT_REACH };

struct BestTargetResult {
    std::optional<ANALYSISOBJ> target{};
    BestTargetResultType resulttype = BestTargetResultType::TARGET_NOT_EXIST;  // why there is none
};

/// Scores what it could do about the nearest targets; the better its commander, the more he considers.
/// The answer is the same with or without threads. May wait.
BestTargetResult selectBestTarget(DataArmy& army);

/// The first enemy army or fire on the army's way to the safest tile next to the building.
std::optional<GridXY> checkBlocks(const DataArmy& army, const DataSheshi& dest);

}  // namespace AIHelper
