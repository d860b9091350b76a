/*
 * Calls heroes to one building, with a MOVE task for each, since they may set out from different
 * places and need different numbers of turns.
 */
#include "turn/tasks/summons.h"

#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/formulas/travel.h"
#include "setup/lifecycle/tasks.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"
#include "turn/tasks/crew.h"

namespace TaskHelper {

void startZhaohuanTask(DataBuilding& dest, const HeroList& heroes) {
    dest.subgroup->setMp(dest.subgroup->mp - Cfg::MP::ZHAOHUAN);
    LogicHelper::doStartYidong(dest, heroes);
    for (DataHero* hero : heroes) {
        // Measured from where he is now, not from his home, since doStartYidong has already run.
        const int turns = DataHelper::calcMoveXuns(*LogicHelper::whereaboutsOf(*hero), dest);
        assign(Datacenter::newTask(CONST::TASKTYPE::MOVE, dest.groupid, dest.sheshi->id, turns, 0), {hero});
    }
    LogicHelper::markDirty(dest.group);
}

}  // namespace TaskHelper
