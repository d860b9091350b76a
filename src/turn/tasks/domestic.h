// Work at home that takes several turns: big weapons, research and construction.
// The caller has checked that it can be done and paid for, and gives heroes who are on no task.
#pragma once

#include "state/map/grid_xy.h"
#include "state/records/const/armies.h"
#include "state/records/const/forces.h"
#include "state/records/fwd.h"

namespace TaskHelper {

/// Occupies a free workshop, and throws std::logic_error without one. The caller has paid for everything.
/// The heroes join the work the cleverest first.
DataTask& startBingzhuangWpTask(DataCity& city, CONST::WEAPON wp, HeroList heroes);
/// These two charge the city, its legion and its force.
DataTask& startTechTask(DataCity& city, CONST::TECHID tech, const HeroList& heroes);
DataTask& startNeizhengSheshiTask(DataCity& city, GridXY xy, int type, const HeroList& heroes);

/// The gold that these heroes need for the research.
int researchCost(const TechInfo& tech, const HeroList& heroes);

// What the tick runs when their time is up. Construction's runs every turn. They wait.
void doTaskBingzhuangWp(DataTask& task);
void doTaskTechResearch(DataTask& task);
void doTaskDev(DataTask& task);

}  // namespace TaskHelper
