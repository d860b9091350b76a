/*
 * Starts the errands that send a single hero to another force. Each start function describes its
 * errand in an Errand and hands it to dispatch, which charges the legion and the building, creates
 * the task with its travel time and binds the envoy to it. What must be remembered until arrival
 * goes into the task's target id and append value, where the handlers in missions.cpp read it
 * back. Nothing here tests whether the points or the gold suffice, so the caller must have made
 * sure.
 */
#include "turn/tasks/envoys.h"

#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/formulas/travel.h"
#include "setup/lifecycle/tasks.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/hero_place.h"
#include "turn/tasks/append.h"
#include "turn/tasks/crew.h"

namespace TaskHelper {
namespace {

using CONST::TASKTYPE;

struct Errand {
    TASKTYPE type;
    const DataBuilding* destination;  // null: no way to travel
    int targetid;
    // Its meaning depends on the type: a place, an amount, a packed pair or the id of a force.
    LooseValue append = {};
    int commandPoints;
    int gold = 0;
};

DataTask& dispatch(DataHero& envoy, DataBuilding& from, const Errand& errand) {
    from.subgroup->setMp(from.subgroup->mp - errand.commandPoints);
    from.setGold(from.gold - errand.gold);
    LogicHelper::markDirty(from.group);

    // A null destination, as courtOf gives for a force without a ruler, makes 0 turns instead of a
    // distance.
    const int turns = errand.destination ? DataHelper::calcMoveXuns(from, *errand.destination) : 0;
    DataTask& task = Datacenter::newTask(errand.type, from.groupid, errand.targetid, turns, 0);
    task.append = errand.append;
    assign(task, {&envoy});
    return task;
}

// The envoy must have a home, as that building is charged and the journey starts there.
DataTask& dispatch(DataHero& envoy, const Errand& errand) {
    return dispatch(envoy, *LogicHelper::homeOf(envoy), errand);
}

}  // namespace

DataBuilding* courtOf(const DataGroup* group) {
    return group && group->master ? LogicHelper::homeOf(*group->master) : nullptr;
}

// The caller names the paying building here, while the other errands take the envoy's home. The
// target's curid goes into append: doTaskDengyong compares it on arrival and gives up if he has
// moved.
DataTask& startDengyongTask(DataBuilding& building, DataHero& recruiter, const DataHero& target) {
    DataTask& task = dispatch(recruiter, building,
                              {.type = TASKTYPE::DENGYONG,
                               .destination = LogicHelper::homeOf(target),
                               .targetid = target.id,
                               .append = target.curid,
                               .commandPoints = Cfg::MP::DENGYONG});
    // The recruiter's place becomes the target's sheshi already now, not on arrival.
    if (target.sheshi) Datacenter::setHeroCurInSheshi(recruiter, target.sheshi);
    return task;
}

DataTask& startWJQinshan(DataHero& envoy, const DataGroup& host) {
    return dispatch(envoy, {.type = TASKTYPE::WJ_QINSHAN,
                            .destination = courtOf(&host),
                            .targetid = host.id,
                            .commandPoints = Cfg::MP::QINSHAN,
                            .gold = Cfg::GOLD::QINSHAN});
}

// The gold is used twice: it is charged to the envoy's home now, and packed with the number of
// turns, as a task has only one append value to carry both.
DataTask& startWJTingzhan(DataHero& envoy, const DataGroup& host, int gold, int xuns) {
    return dispatch(envoy, {.type = TASKTYPE::WJ_TINGZHAN,
                            .destination = courtOf(&host),
                            .targetid = host.id,
                            .append = PackAppendData({.gold = gold, .xuns = xuns}),
                            .commandPoints = Cfg::MP::TINGZHANXIEYI,
                            .gold = gold});
}

DataTask& startWJTongmeng(DataHero& envoy, const DataGroup& host, int gold) {
    return dispatch(envoy, {.type = TASKTYPE::WJ_TONGMENG,
                            .destination = courtOf(&host),
                            .targetid = host.id,
                            .append = gold,
                            .commandPoints = Cfg::MP::TONGMENG,
                            .gold = gold});
}

// The journey goes to the ally's building given here, not to his court. Both buildings pass
// through packHolding so that each fits into one number.
DataTask& startWJYuanjun(DataHero& envoy, const DataBuilding& ally, const DataBuilding& enemy) {
    return dispatch(envoy, {.type = TASKTYPE::WJ_YUANJUN,
                            .destination = &ally,
                            .targetid = packHolding(ally),
                            .append = packHolding(enemy),
                            .commandPoints = Cfg::MP::YAOQINGYUANJUN});
}

DataTask& startJLErhu(DataHero& agent, const DataGroup& host, const DataGroup& target) {
    return dispatch(agent, {.type = TASKTYPE::JL_ERHU,
                            .destination = courtOf(&host),
                            .targetid = host.id,
                            .append = target.id,
                            .commandPoints = Cfg::MP::ERHUJINSHI});
}

// Records the city's owner at departure. If the city has changed hands by the time the agent
// arrives, doJLQuhu calls the scheme off.
DataTask& startJLQuhu(DataHero& agent, const DataCity& city) {
    return dispatch(agent, {.type = TASKTYPE::JL_QUHU,
                            .destination = &city,
                            .targetid = city.id,
                            .append = city.groupid,
                            .commandPoints = Cfg::MP::QUHUTUNLANG});
}

// The target is the id of the building's sheshi, not the building's own, because doJLLiuyan looks
// it up by that id.
DataTask& startJLLiuyan(DataHero& agent, const DataBuilding& building) {
    return dispatch(agent, {.type = TASKTYPE::JL_LIUYAN,
                            .destination = &building,
                            .targetid = building.sheshi->id,
                            .append = building.groupid,
                            .commandPoints = Cfg::MP::LIUYAN});
}

}  // namespace TaskHelper
