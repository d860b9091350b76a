/*
 * Moves a city, a legion or a whole force to another force, new or existing. Each operation first
 * checks that it makes sense, then collects the officers and buildings concerned into a `Share`.
 * This has to come early, because the later steps rewrite the very fields by which they were
 * found. The share next lays down posts, errands and armies under the old force, and only then are
 * its officers, buildings and works given to the receiving legion. What remains of the old force
 * or legion is tidied up before the closing check for the end of the game.
 */
#include "rules/effects/defection.h"

#include <algorithm>

#include "ai/decisions/appointments.h"
#include "base/lists.h"
#include "base/log.h"
#include "ports/map.h"
#include "rules/effects/army_death.h"
#include "rules/effects/ending.h"
#include "rules/effects/force_fall.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/legions.h"
#include "rules/effects/notices.h"
#include "rules/effects/offices.h"
#include "rules/formulas/totals.h"
#include "setup/lifecycle/forces.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/hero_place.h"
#include "state/store/lookups.h"
#include "state/text/descriptions.h"
#include "turn/tasks/binding.h"

using CONST::HEROSTATE;

namespace LogicHelper {
namespace {

// The part of a force that changes sides.
struct Share {
    DataGroup& force;
    HeroList heroes;
    std::vector<DataBuilding*> buildings;
    // Widens the searches for tasks, armies and works from the listed officers and buildings to
    // all that the force owns.
    bool wholeForce = false;
    bool founding = false;  // it becomes a force of its own

    bool hasCity(const DataCity* city) const { return contains(buildings, city); }
};

Share shareOf(DataCity& city) {
    // Only serving officers whose place is this city go with it.
    const auto livesThere = [&](const DataHero& hero) { return hero.isWork() && hero.sheshi == city.sheshi; };
    return {*city.group, Datacenter::getHeros(livesThere), {&city}};
}

Share shareOf(DataSubGroup& legion) {
    // Service is not asked for, so captives can be included; handOverOfficers tells the states
    // apart.
    const auto isMember = [&](const auto& record) { return record.inSb(legion); };
    return {*legion.group, Datacenter::getHeros(isMember), Datacenter::getBuildings(isMember)};
}

Share shareOf(DataGroup& group) {
    const auto isMember = [&](const auto& record) { return record.group == &group; };
    return {group, Datacenter::getHeros(isMember), Datacenter::getBuildings(isMember), true};
}

void resignPosts(const Share& share) {
    for (DataHero* hero : share.heroes) {
        share.force.setGuanzhi(*hero, CONST::GUANZHI::NONE);
        if (hero->isAdvser()) share.force.setJunshi(nullptr);
        // His legion must still be the old one here, so this precedes the handover.
        if (hero->isLeader()) hero->subgroup->setLeader(nullptr);
    }
}

// Those who were on the road are home at once: nothing else would bring them there.
void callOff(DataTask& task) {
    // Copied, because the officers are needed after the task is dismissed.
    const HeroList heroes = task.herolist;
    TaskHelper::dismissTask(task);
    for (DataHero* hero : heroes) {
        if (DataBuilding* home = homeOf(*hero)) doEndYidong(*home, {hero});
    }
}

// Work on a facility changes sides with it. Every other errand ends.
void handOverTasks(const Share& share, DataGroup& receiver, std::string_view logPrefix) {
    // One defector is enough: if one of three officers on an errand changes sides, it ends for all
    // three.
    const auto isConcerned = [&](const DataTask& task) {
        const auto defects = [&](const DataHero* hero) { return contains(share.heroes, hero); };
        return task.groupid == share.force.id &&
               (share.wholeForce || std::ranges::any_of(task.herolist, defects));
    };
    for (DataTask* task : Datacenter::getTasks(isConcerned)) {
        if (task->type == CONST::TASKTYPE::DEV || task->type == CONST::TASKTYPE::SHENGCHANBINGZHUANG) {
            setLink(task->group, task->groupid, &receiver);
        } else {
            if (!logPrefix.empty()) Log::warning("{0} dismiss task={1}", logPrefix, task->type);
            callOff(*task);
        }
    }
}

void disbandArmies(const Share& share) {
    // Armies are matched by the building they belong to, not by where they stand.
    const auto isConcerned = [&](const DataArmy& army) {
        return army.group == &share.force &&
               (share.wholeForce || contains(share.buildings, army.sheshi->building));
    };
    for (DataArmy* army : Datacenter::getArmys(isConcerned)) freeArmy(*army);
}

void handOverOfficers(const Share& share, DataSubGroup& legion, std::string_view logPrefix) {
    for (DataHero* hero : share.heroes) {
        if (!hero->isWork() && !hero->isFulu()) continue;  // his army has been disbanded
        if (share.founding) Log::warning("{0} hero={1}", logPrefix, hero->DebugName());
        hero->setGroup(legion.group);
        hero->setSubGroup(&legion);
        // A captive keeps his state, by which releaseOwnOfficers finds him afterwards.
        if (hero->isWork()) hero->state = HEROSTATE::YIBAN;
    }
}

void handOverPlaces(const Share& share, DataSubGroup& legion) {
    for (DataBuilding* building : share.buildings) {
        building->setGroup(legion.group);
        building->setSubGroup(&legion);
        ports::map().updateBuildingHud(*building);
    }
    // Works follow the area they stand in. Those of other forces in the same area keep their
    // owner, and FIXED ones are left out of this search.
    const auto isConcerned = [&](const DataSheshi& facility) {
        return facility.group == &share.force && facility.sheshiinfo->classs != CONST::SHESHICLASS::FIXED &&
               (share.wholeForce || share.hasCity(facility.area));
    };
    for (DataSheshi* facility : Datacenter::getSheshis(isConcerned)) {
        if (share.founding) Log::warning("ex_sheshi{0}", facility->DebugName());
        facility->setGroup(legion.group);
    }
}

// Captive and captor may now be of one force.
void releaseOwnOfficers(const DataGroup& group) {
    // This can arise in two ways: the share brings a captive whom the receiver holds, or it brings
    // a building that holds one of the receiver's officers. So both handovers must be finished
    // first.
    const auto isHeldByHisOwn = [&](const DataHero& hero) {
        return hero.isFulu() && hero.group == &group && hero.sheshi && hero.sheshi->group == &group;
    };
    for (DataHero* hero : Datacenter::getHerosEx(isHeldByHisOwn)) {
        // Looked up before heroLeave takes him away. He then serves where he was held, even if his
        // legion is another.
        DataBuilding& prison = *homeOf(*hero);
        heroLeave(*hero, false, hero->subgroup != prison.subgroup);
        heroJoin(*hero, prison, servingStateOf(*hero));
    }
}

// The share lays down its posts, errands and armies. Without a prefix, the errands that end are not logged.
void giveUp(const Share& share, DataGroup& receiver, std::string_view logPrefix) {
    Log::warning(ui_helper::herolist2str(share.heroes));
    // These steps find their records through the old force, so they must run before settle changes
    // it.
    resignPosts(share);
    handOverTasks(share, receiver, logPrefix);
    disbandArmies(share);
}

// Its officers, buildings and works join the legion.
void settle(const Share& share, DataSubGroup& legion, std::string_view logPrefix) {
    handOverOfficers(share, legion, logPrefix);
    handOverPlaces(share, legion);
    releaseOwnOfficers(*legion.group);
    markDirty(&share.force);
    markDirty(legion.group);
}

void handOver(const Share& share, DataSubGroup& legion, std::string_view logPrefix = {}) {
    giveUp(share, *legion.group, logPrefix);
    settle(share, legion, logPrefix);
}

void found(DataGroup& group, Share& share, std::string_view logPrefix) {
    DataSubGroup* legion = group.getSubGroup(CONST::SUBGROUP::ID_1);
    // From now on a second founding with this force is refused.
    group.active = true;
    share.founding = true;
    handOver(share, legion ? *legion : *Datacenter::addSubGroup(group, CONST::SUBGROUP::ID_1), logPrefix);
}

void chooseFounder(DataGroup& group, DataHero* wanted) {
    // He must already belong to the new force, so the choice comes after the handover.
    const bool qualifies = wanted && wanted->isWork() && wanted->group == &group;
    DataHero* founder = qualifies ? wanted : AIHelper::selectMaster(group, nullptr);
    if (founder) enthrone(group, *founder);
}

bool isRulersSeat(const DataCity& city) {
    // The caller must have made sure that the city has a force.
    return city.group->master && city.group->master->sheshi == city.sheshi;
}

bool canLeave(const DataSubGroup& legion) {
    const DataHero* ruler = legion.group->master;
    // A ruler may be in a legion other than legion 1, and then that legion stays too.
    return !legion.removed() && !legion.isSub1() && !(ruler && ruler->inSb(legion));
}

bool canReceive(const DataGroup& receiver, const DataGroup& from) {
    return &receiver != &from && receiver.active && !receiver.removed() && !from.removed();
}

// Keep this the last step of an operation, since code after it may not run.
void conclude() {
    DataHelper::updateMetadata();
    GameEnd = checkGameOverOrWin();
}

}  // namespace

void doCityNewGroup(DataCity& city, DataGroup& newgroup, DataHero* newmaster) {
    if (!city.group || isRulersSeat(city) || newgroup.active) return;

    Share share = shareOf(city);
    found(newgroup, share, "city independence");
    chooseFounder(newgroup, newmaster);
    refreshGroupSubgroups(share.force);
    conclude();
}

void doSubgroupNewGroup(DataSubGroup& subgroup, DataGroup& newgroup, DataHero* newmaster) {
    if (!canLeave(subgroup) || newgroup.active) return;

    Share share = shareOf(subgroup);
    found(newgroup, share, "duli");
    // The share was taken before the armies disbanded, so it still lists the officers whom this
    // made free heroes. They return to service at their homes, which must exist.
    for (DataHero* hero : share.heroes) {
        if (hero->state == HEROSTATE::ZAIYE) heroWork(*hero, *homeOf(*hero));
    }
    for (const DataBuilding* building : share.buildings) {
        if (building->asCity()) Log::warning("duli area={0}", building->id);
    }
    Datacenter::removeSubGroup(share.force, subgroup);
    // Comes after the return to service, so that those officers can be chosen as well.
    chooseFounder(newgroup, newmaster);
    conclude();
}

void doCityTouxiang(DataCity& city, DataGroup& newgroup, DataSubGroup& newsubgroup) {
    if (!city.group || !canReceive(newgroup, *city.group)) return;
    if (isRulersSeat(city))
        return Log::warning("master:{0} at touxaing city:{1}", city.group->DebugName(), city.DebugName());

    const Share share = shareOf(city);
    handOver(share, newsubgroup);
    refreshGroupSubgroups(share.force);
    // Chosen after the handover, so that the newcomers count.
    newsubgroup.setLeader(AIHelper::selectLeader(newsubgroup));
    conclude();
}

void doSubGroupTouxiang(DataGroup& group, DataSubGroup& subgroup, DataGroup& newgroup,
                        DataSubGroup& newsubgroup) {
    // canReceive refuses a receiver that is the same force, so passing from legion 2 to legion 3
    // at home needs this case of its own.
    const bool mergesAtHome = &newgroup == &group && &newsubgroup != &subgroup && !group.removed();
    if (!canLeave(subgroup) || !(mergesAtHome || canReceive(newgroup, group))) return;

    handOver(shareOf(subgroup), newsubgroup);
    Datacenter::removeSubGroup(group, subgroup);
    conclude();
}

void doGroupTouxiang(DataGroup& group, DataGroup& newgroup, int newsbid) {
    if (!canReceive(newgroup, group)) return;

    const Share share = shareOf(group);
    giveUp(share, newgroup, "touxiang");
    endCoalitionsOf(group);
    DataSubGroup* legion = newgroup.getSubGroup(newsbid);
    settle(share, legion ? *legion : *newgroup.getSubGroup(CONST::SUBGROUP::ID_1), "touxiang");
    strikeOffForce(group);
    conclude();
}

}  // namespace LogicHelper
