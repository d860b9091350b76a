// How a legion sees the map at the start of its turn. Only the graph's records change.
#pragma once

#include "ai/graph/ai_building.h"

namespace AI {

/// Rates every building's risk, then the legion's own buildings, then chooses whom to help and to attack.
void analysisSituation(DataSubGroup& legion);

void updateBuildingRisk(const DataSubGroup& legion, AIBuilding& ab);
/// Its officers' worth, the armies around it, and how near the front it lies.
void updateBuildingState(AIBuilding& ab);
/// The soldiers and weapons that its fighting officers could lead out.
void updateNeedInfo(AIBuilding& ab);

/// The strength in the field around a building.
struct Odds {
    int mine = 0;
    int enemy = 0;

    bool needHelp(float ownWeight = 1.0f) const { return mine * ownWeight < enemy; }
};

Odds checkAbNeedHelp(const AIBuilding& ab);

}  // namespace AI
