// What can be built, where, and how fast it is built and repaired.
#pragma once

#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/const/forces.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// The kinds of facility that a city can develop, and that an army can raise, under the present game's rules.
std::vector<const SheshiInfo*> getSupportNeizhengSheshiList();
std::vector<const SheshiInfo*> getSupportJunshiSheshiList();
std::vector<int> getSupportNeizhengSheshiIdList();
std::vector<int> getSupporJunshiSheshiIdList();

/// Whether the rules know what this technique does.
bool isTechSupport(CONST::TECHID tech);

/// Whether the tile is free, of the right terrain, and far enough from other facilities.
bool isSheshiCanBuildAt(const SheshiInfo& kind, GridXY xy);

/// The durability that these officers add in a turn, and the turns they need for the whole facility.
int calcSheshiBuildSpeed(const HeroList& heroes);
int calcSheshiBuildXuns(const SheshiInfo& kind, const HeroList& heroes);

/// The durability that a building's officers repair in a turn.
int calcBuildingHpRecovery(const DataBuilding& building);

}  // namespace DataHelper
