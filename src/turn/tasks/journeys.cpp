#include "turn/tasks/journeys.h"

#include "rules/effects/hero_moves.h"
#include "rules/formulas/travel.h"
#include "setup/lifecycle/tasks.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"
#include "turn/tasks/crew.h"

namespace TaskHelper {

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as leaving changes the lists a hero is in
void startMoveTask(DataBuilding& source, DataBuilding& dest, HeroList heroes, int groupid) {
    const int turns = DataHelper::calcMoveXuns(source, dest);
    DataTask& task = Datacenter::newTask(CONST::TASKTYPE::MOVE, groupid, dest.sheshi->id, turns, 0);
    LogicHelper::doStartYidong(dest, heroes);
    assign(task, heroes);
}

}  // namespace TaskHelper
