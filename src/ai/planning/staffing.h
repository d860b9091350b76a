// How a computer building finds, wins over and keeps officers.
#pragma once

#include "state/records/fwd.h"

namespace AI_NEIZHENG {

/// A city searches, and tries to take on whoever it finds. Waits.
void doSousuo(DataBuilding& building);

/// One attempt on the likeliest of the enemies' officers, the captives and the free heroes. Waits.
void doDengyong(DataBuilding& building);

/// Rewards the force's most valuable wavering officer; twice a year, two of them.
void doBaojiang(DataBuilding& building);

}  // namespace AI_NEIZHENG
