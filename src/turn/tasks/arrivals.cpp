/*
 * Ends journeys and starts the way back. A journey's task is dismissed before anything else is
 * done with its travellers, because a hero may join a new task only when he is on no other. Both a
 * lost destination and a finished errand lead to goBack, which picks a building for the force or,
 * failing that, releases the heroes.
 */
#include "turn/tasks/arrivals.h"

#include "ai/decisions/homecoming.h"
#include "base/log.h"
#include "base/tasks.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "state/map/tile.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/lookups.h"
#include "state/text/descriptions.h"
#include "turn/tasks/binding.h"
#include "turn/tasks/journeys.h"

namespace TaskHelper {
namespace {

// Null when it is no longer their force's.
DataBuilding* destinationOf(const DataTask& task) {
    // The owner is compared with the first traveller's present force, not with the task's, so the
    // task must still have its crew when this is called.
    DataBuilding* destination = Datacenter::getSheshiBuilding(task.targetid);
    return destination && destination->groupid == task.herolist.front()->groupid ? destination : nullptr;
}

void turnBack(DataTask& task) {
    // A copy, because dismissing the task empties its list. The task's other fields can still be
    // read afterwards.
    const HeroList travellers = task.herolist;
    dismissTask(task);
    DataBuilding* lost = Datacenter::getSheshiBuilding(task.targetid);
    DataBuilding* home = LogicHelper::homeOf(*travellers.front());
    // If either building is missing, the travellers are merely off the task and no new journey
    // begins.
    if (lost && home) goBack(*lost, *home, travellers, task.groupid);
}

bool isAtLeisure(const DataHero& hero) { return hero.isWork() && !hero.task && !hero.isCurInArmy(); }

}  // namespace

void onTaskMove(DataTask& task) {
    if (!destinationOf(task)) turnBack(task);
}

void doTaskMove(DataTask& task) {
    if (DataBuilding* destination = destinationOf(task)) {
        const HeroList travellers = task.herolist;
        dismissTask(task);
        LogicHelper::doEndYidong(*destination, travellers);
        // Read after doEndYidong, so the message goes to the legion he belongs to once he has
        // arrived.
        const DataHero& first = *travellers.front();
        if (LogicHelper::isPlayerLegion1(first.subgroup))
            LogicHelper::MsgListAdd(first.subgroup, Translate::StrFormat("MSGLIST.HERO_MOVE", first.NameUI(),
                                                                         destination->NameUI()));
    } else {
        turnBack(task);
    }
    tasks::breathe();
}

void goBack(DataBuilding& from, DataBuilding& to, const HeroList& heroes, int groupid) {
    if (Datacenter::getGroup(groupid)) {
        const int area = from.sheshi->tile()->cityid;
        // The intended building is used only while the force still owns it; otherwise one is
        // sought from the area where the journey starts.
        DataBuilding* refuge =
            to.groupid == groupid ? &to : AIHelper::selectBackBuilding(area, groupid, to.subgroupid);
        if (refuge) return startMoveTask(from, *refuge, heroes, groupid);
        Log::warning("{0} at {1} cant get backbuilding", ui_helper::herolist2str(heroes), from.DebugName());
    }
    for (DataHero* hero : heroes) LogicHelper::heroGoHome(*hero);
}

void sendHome(DataHero& envoy, DataBuilding* from, int groupid) {
    DataBuilding* home = LogicHelper::homeOf(envoy);
    // Without a starting point the journey begins at his own home. A hero who has meanwhile taken
    // a task or joined an army is left alone, and so is one without a home.
    if (home && isAtLeisure(envoy)) goBack(from ? *from : *home, *home, {&envoy}, groupid);
}

void recallStranded() {
    const auto isStranded = [](const DataHero& hero) {
        return isAtLeisure(hero) && !hero.isCurInSourceSheshi() && !hero.isRobber();
    };
    for (DataHero* hero : Datacenter::getHeros(isStranded))
        sendHome(*hero, LogicHelper::whereaboutsOf(*hero), hero->groupid);
}

}  // namespace TaskHelper
