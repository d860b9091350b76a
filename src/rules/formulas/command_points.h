// The command points that a legion gains each turn, and what a building charges for a command.
#pragma once

#include "state/records/fwd.h"

namespace DataHelper {

int calcMpAdd(const DataSubGroup& legion);

/// The cost of a military, scheming, personnel or diplomatic command. No building gives a discount.
inline int calcJunshiMp(const DataBuilding&, int cost) { return cost; }
inline int calcJilueMp(const DataBuilding&, int cost) { return cost; }
inline int calcRencaiMp(const DataBuilding&, int cost) { return cost; }
inline int calcWaijiaoMp(const DataBuilding&, int cost) { return cost; }

}  // namespace DataHelper
