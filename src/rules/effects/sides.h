// Who is on which side, and what stands in an area. Options are the side bits of `GET_OBJ_OPTION`.
#pragma once

#include <span>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace LogicHelper {

bool isAllied(int groupA, int groupB);
/// Also during a cease-fire.
bool isEnemy(int groupA, int groupB);
inline bool isMyside(int groupA, int groupB) { return groupA == groupB; }

/// Whether the army stands on a facility, which ought to be one of its own buildings; and on this one.
bool isOnFixSheshi(const DataArmy& army);
bool isOnFixSheshi(const DataArmy& army, const DataSheshi& sheshi);

/// Whether an enemy army is within the building's outer range.
bool isEnemyInL2Range(const DataBuilding& building);
/// Stores that answer in every building's `is_enemy_in_range2`.
void updateAllIsEnemyInRange2();

std::vector<DataArmy*> getArmyInArea(const DataCity& city, int option);
std::vector<DataArmy*> getArmyInArea(std::span<const GridXY> tiles, const DataGroup& group, int option);
std::vector<DataSheshi*> getSheshiInArea(const DataCity& city, int option);
std::vector<DataSheshi*> getSheshiInArea(std::span<const GridXY> tiles, const DataGroup& group, int option);
/// The area's gates and harbours, whoever holds them.
std::vector<DataBuilding*> getBuildingInArea(const DataCity& area, bool containCity);

}  // namespace LogicHelper
