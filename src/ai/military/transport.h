// Transports to the one city that a legion has been told to build up.
#pragma once

#include "ai/graph/ai_building.h"

namespace AI_JUNSHI {

/// Whether that is the legion's order.
bool suppliesOneCity(const DataSubGroup& legion);

/// Sends what this city can spare: soldiers and weapons, or gold and food. Waits.
void doTrans(const AIBuilding& ab);

/// What is worth moving of a stock: nothing unless both the spare amount and the room reach `least`.
int calcTransAmount(int stock, int keep, int least, int room, int most);

}  // namespace AI_JUNSHI
