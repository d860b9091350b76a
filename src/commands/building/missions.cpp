/*
 * Turns a dialog's answer into a running task, or into an immediate break with an ally. The
 * mission commands share one path: an empty answer ends the command before anything is touched;
 * otherwise the envoy's talk comes first and then the start of his task. The pointers in an answer
 * are dereferenced unchecked, so a dialog that answers must have filled them. cmdBingqi sends no
 * envoy and acts on the force directly.
 */
#include "commands/building/missions.h"

#include "base/translate.h"
#include "commands/building/departure.h"
#include "commands/menu_flow.h"
#include "ports/command_dialogs.h"
#include "ports/map.h"
#include "rules/effects/coalitions.h"
#include "rules/effects/treaties.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"
#include "turn/tasks/envoys.h"

namespace BuildingCmd {
namespace {

constexpr int kTurnsPerMonth = 3;

bool breakAlliance(DataGroup& force, const std::string& title) {
    // The relations are looked up on each call, so the list holds just the forces allied at this
    // moment.
    const std::vector<DataGroup*> allies = Datacenter::getGroups([&](const DataGroup& other) {
        return DataHelper::getGroupRelation(force.id, other.id) == CONST::GROUPRELATION::ALLIED;
    });
    DataGroup* ally = MenuFlow::pickOne(title, allies);
    if (ally) LogicHelper::doTongmengBingqi(force, *ally);
    return ally != nullptr;
}

bool leaveCoalition(DataGroup& force, const std::string& title) {
    // The list has a single row, but picking from it still lets the player back out.
    // force.allyGroup must not be null here, which cmdBingqi sees to.
    DataAllyGroup* coalition = MenuFlow::pickOne(title, std::vector{force.allyGroup});
    if (coalition) LogicHelper::doQuitLianhejun(force, *coalition);
    return coalition != nullptr;
}

}  // namespace

bool cmdQinshan(DataBuilding& building) {
    const auto mission = ports::commandDialogs().qinshan(building);
    if (!mission) return false;
    taskStartTalk(*mission->envoy);
    TaskHelper::startWJQinshan(*mission->envoy, *mission->group);
    return true;
}

bool cmdTongmeng(DataBuilding& building) {
    const auto mission = ports::commandDialogs().tongmeng(building);
    if (!mission) return false;
    taskStartTalk(*mission->envoy);
    TaskHelper::startWJTongmeng(*mission->envoy, *mission->group, mission->gold);
    return true;
}

bool cmdTingzhan(DataBuilding& building) {
    const auto mission = ports::commandDialogs().tingzhan(building);
    if (!mission) return false;
    taskStartTalk(*mission->envoy);
    // The dialog counts in months and the task in turns: 4 months are passed on as 4 * 3 = 12
    // turns.
    TaskHelper::startWJTingzhan(*mission->envoy, *mission->group, mission->gold,
                                mission->months * kTurnsPerMonth);
    return true;
}

bool cmdYuanjun(DataBuilding& building) {
    const auto mission = ports::commandDialogs().yuanjun(building);
    if (!mission) return false;
    taskStartTalk(*mission->envoy);
    TaskHelper::startWJYuanjun(*mission->envoy, *mission->helper, *mission->target);
    return true;
}

bool cmdBingqi(DataBuilding& building) {
    DataGroup& force = *building.group;
    const std::string title = Translate::Str("TITLE.SELECT_WAIJIAO_BINGQI");
    // The coalition comes first: while force.allyGroup is set, the player is offered the coalition
    // and not the list of allies.
    const bool broken = force.allyGroup ? leaveCoalition(force, title) : breakAlliance(force, title);
    // The break takes effect without a journey, so the armies' displays are renewed right here.
    // After backing out there is nothing to redraw.
    if (broken) ports::map().updateAllArmyHud();
    return broken;
}

bool cmdErhu(DataBuilding& building) {
    const auto plot = ports::commandDialogs().erhu(building);
    if (!plot) return false;
    taskStartTalk(*plot->hero);
    TaskHelper::startJLErhu(*plot->hero, *plot->dest, *plot->target);
    return true;
}

bool cmdQuhu(DataBuilding& building) {
    const auto plot = ports::commandDialogs().quhu(building);
    if (!plot) return false;
    taskStartTalk(*plot->hero);
    TaskHelper::startJLQuhu(*plot->hero, *plot->city);
    return true;
}

bool cmdLiuyan(DataBuilding& building) {
    const auto plot = ports::commandDialogs().liuyan(building);
    if (!plot) return false;
    taskStartTalk(*plot->hero);
    TaskHelper::startJLLiuyan(*plot->hero, *plot->building);
    return true;
}

}  // namespace BuildingCmd
