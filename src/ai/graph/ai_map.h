// The graph of cities, gates and harbours over which the computer plans. It belongs to the game that was
// running at `init`: for any other it is empty. Buildings are named by the ids of their facilities.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ai/graph/ai_building.h"

using AIBuildingList = std::vector<AIBuilding*>;

namespace AIMap {

/// Surveys the running game's map. Waits.
void init();
void deInit();

/// Null for a facility that stands for no building.
AIBuilding* getAIBuilding(int sheshiid);

/// Cities, then harbours, then gates.
AIBuildingList getAIBuildings(const std::function<bool(const AIBuilding&)>& filter = {});
AIBuildingList getAbListFromDifang(int difangid);
AIBuildingList getAbListFromZhou(int zhouid);
AIBuildingList getAbListFromGroup(int groupid);
AIBuildingList getAbListFromSb(const DataSubGroup& legion);

/// Null unless a road leads straight from the one to the other.
const ABLink* getABLink(int sheshiidA, int sheshiidB);
bool isNeighbour(int sheshiidA, int sheshiidB);

/// The tiles of the plain roads on the route with the fewest stages that avoids other forces' buildings.
std::optional<std::vector<GridXY>> calcABPath(const DataSheshi& source, const DataSheshi& dest,
                                              const DataGroup* group);

void PrintAIBuildingInfo(const DataBuilding& building);

}  // namespace AIMap
