// The towers and platforms with which a computer city guards the road to its strongest neighbour.
#pragma once

#include <optional>

#include "ai/graph/ai_building.h"

namespace AI_JUNSHI {

/// A rich city with no plot left repairs one of them, or else builds one, or else improves its towers. Waits.
void checkAndBuildArmyBuilding(const AIBuilding& ab);

struct BuildingSite {
    GridXY xy;
    int path_len = 0;  // about how many tiles it lies from the city
};

/// Draws a place on that road, and gives the free tile nearest to it.
std::optional<BuildingSite> findPositionToBuildArmyBuilding(const AIBuilding& ab, const SheshiInfo& kind);

/// An army that is under orders to work on it, or null.
DataArmy* getArmyForBuildSheshi(const DataSheshi& sheshi);

}  // namespace AI_JUNSHI
