/*
 * Moves a force's buildings, officers and armies between its legions, and sees that each legion
 * keeps a leader, officers and a building. `takeOver` picks records by the place they are based
 * on, `reassignMembers` by the legion they point to, which also catches those with no place. What
 * a dissolved legion had goes to legion 1. Changes only mark the force dirty; its totals are right
 * again after `DataHelper::updateMetadata`.
 */
#include "rules/effects/legions.h"

#include <algorithm>
#include <functional>

#include "ai/decisions/appointments.h"
#include "ai/decisions/legion_change.h"
#include "base/dbg.h"
#include "base/lists.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/formulas/totals.h"
#include "setup/lifecycle/forces.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace LogicHelper {
namespace {

using PlaceTest = std::function<bool(const DataSheshi&)>;

// Founds legion 1 if the force has none, so that there is somewhere to hand things to.
DataSubGroup& legion1Of(DataGroup& group) {
    DataSubGroup* legion = group.getSubGroup(CONST::SUBGROUP::ID_1);
    return legion ? *legion : *Datacenter::addSubGroup(group, CONST::SUBGROUP::ID_1);
}

std::vector<DataCity*> citiesOf(const DataSubGroup& legion) {
    return Datacenter::getCitys([&](const DataCity& city) { return city.inSb(legion); });
}

std::vector<DataBuilding*> buildingsOf(const DataSubGroup& legion) {
    return Datacenter::getBuildings([&](const DataBuilding& building) { return building.inSb(legion); });
}

// Hands the legion whatever its force has in the chosen places, or based on them.
void takeOver(DataSubGroup& legion, const DataSubGroup* from, const PlaceTest& isChosen) {
    // The present legion does not matter here, only the force and the base. Another force's
    // records in the same place are left alone.
    const auto concerned = [&](const auto& record) {
        return record.groupid == legion.groupid && record.sheshi && isChosen(*record.sheshi);
    };
    for (DataBuilding* building : Datacenter::getBuildings(concerned)) building->setSubGroup(&legion);
    for (DataHero* hero : Datacenter::getHeros(concerned)) {
        if (hero->isWork() || hero->isFulu()) hero->setSubGroup(&legion);
    }
    for (DataArmy* army : Datacenter::getArmys(concerned)) {
        // An army that is already there is passed over, so that its delegation is not reset for a
        // change that did not happen.
        if (army->subgroup == &legion) continue;
        army->setSubGroup(&legion);
        if (legion.group->isplayer) AIHelper::resetPlayerArmyDelegateBySbChange(*army, from, legion);
    }
    markDirty(legion.group);
}

// Every record of one legion, wherever it is, is entered under the other's present number.
void reassignMembers(const DataSubGroup& from, DataSubGroup& to) {
    // Only the address of `from` is compared, so this still works after that legion has been
    // removed from the force.
    const auto isMember = [&](const auto& record) { return record.subgroup == &from; };
    for (DataHero* hero : Datacenter::getHerosEx(isMember)) hero->setSubGroup(&to);
    for (DataBuilding* building : Datacenter::getBuildings(isMember)) building->setSubGroup(&to);
    for (DataArmy* army : Datacenter::getArmys(isMember)) army->setSubGroup(&to);
    markDirty(to.group);
}

void setCities(DataSubGroup& legion, const std::vector<DataCity*>& wanted) {
    // Listed once, before anything moves, since each handover changes the answer. With A and B
    // present and B and C wanted, A goes to legion 1, C joins, and B is not touched.
    const std::vector<DataCity*> present = citiesOf(legion);
    for (const DataCity* city : present) {
        if (!contains(wanted, city)) AddArea2SubGroup(*city, legion1Of(*legion.group));
    }
    for (const DataCity* city : wanted) {
        if (!contains(present, city)) AddArea2SubGroup(*city, legion);
    }
}

void copyPolicies(DataSubGroup& legion, const DataSubGroup& draft) {
    legion.fangzheng1 = draft.fangzheng1;
    legion.targetid1 = draft.targetid1;
    legion.fangzheng2 = draft.fangzheng2;
    legion.targetid2 = draft.targetid2;
}

// The loss of his seat, or a change of borders, can leave the ruler living in another legion.
void bringRulerIntoLegion1(const DataGroup& group) {
    // Counts only if he is serving and his home still belongs to this force. Otherwise there is no
    // seat to claim.
    DataBuilding* seat = group.master && group.master->isWork() ? homeOf(*group.master) : nullptr;
    if (seat && seat->group == &group && !seat->subgroup->isSub1()) claimForLegion1(*seat);
}

void dismissDeserted(DataSubGroup& legion) {
    Dbg::AICommonLog("{0}'s {1} dead", legion.group->DebugName(), legion.DebugName());
    if (legion.group->isplayer) announceAndDismissLegion(legion);
    else dismissLegion(legion);
}

void replaceLostLeader(DataSubGroup& legion) {
    // A leader who was captured, left service or now belongs to another legion is replaced. The
    // legion must have a serving officer, which `refreshGroupSubgroups` checks first, because the
    // new leader is used at once.
    if (legion.leader && legion.leader->isWork() && legion.leader->inSb(legion)) return;

    legion.setLeader(AIHelper::selectLeader(legion));
    Dbg::AICommonLog("{0}'s {1} reset new leader:{2}", legion.group->DebugName(), legion.DebugName(),
                     legion.leader->DebugName());
    if (legion.group->isplayer) say(*legion.leader, "TALK.JUNTUAN_SET_LEAD", legion.Id());
}

void promoteToLegion1(DataSubGroup& heir, DataSubGroup& fallen) {
    DataGroup& group = *heir.group;
    // The fallen legion goes first, so that the force never has two legions with number 1.
    Datacenter::removeSubGroup(group, fallen);
    heir.id = CONST::SUBGROUP::ID_1;
    // The heir's members already point to it, but were entered under its former number. They are
    // entered again now that its id has changed.
    reassignMembers(heir, heir);
    reassignMembers(fallen, heir);
    // The ruler leads legion 1 himself. The heir's own leader stays only when the force has no
    // ruler.
    heir.setLeader(group.master ? group.master : heir.leader);
}

}  // namespace

HeroList officersOf(const DataSubGroup& legion) {
    return Datacenter::getHeros([&](const DataHero& hero) { return hero.isWork() && hero.inSb(legion); });
}

void AddArea2SubGroup(const DataCity& city, DataSubGroup& legion) {
    // The former legion is read here, before `takeOver` changes the city's own record, because the
    // armies' delegation depends on where they came from.
    takeOver(legion, city.subgroup, [&](const DataSheshi& place) { return place.area == &city; });
}

void AddBuilding2SubGroup(DataBuilding& building, DataSubGroup& legion) {
    takeOver(legion, building.subgroup, [&](const DataSheshi& place) { return &place == building.sheshi; });
}

void claimForLegion1(DataBuilding& building) {
    DataSubGroup& legion = *building.subgroup;
    const DataCity* area = building.sheshi->area;
    const DataSheshi* leadersHome = legion.leader ? legion.leader->sheshi : nullptr;

    // A legion without a leader, or whose leader has no home, is dissolved whole as well.
    if (!leadersHome || leadersHome->area == area) dismissLegion(legion);
    else if (area) AddArea2SubGroup(*area, legion1Of(*building.group));
    else AddBuilding2SubGroup(building, legion1Of(*building.group));
}

void doApplySubGroup(DataGroup& group, const DataSubGroup& draft) {
    if (draft.isSub1()) return Log::error("can't directly oprate sb1:{0}", draft.id);

    DataSubGroup* legion = group.getSubGroup(draft.id);
    if (legion && draft.citys.empty()) return dismissLegion(*legion);
    if (!legion) legion = Datacenter::addSubGroup(group, draft.id);

    setCities(*legion, draft.citys);
    // Chosen only after the cities have changed hands, because their officers come and go with
    // them.
    legion->setLeader(AIHelper::selectLeader(*legion));
    copyPolicies(*legion, draft);
    markDirty(&group);
    DataHelper::updateMetadata();
}

void dismissLegion(DataSubGroup& legion) {
    // Makes a second call on the same legion do nothing, which callers that wait rely on.
    if (legion.removed() || legion.isSub1()) return;
    DataGroup& group = *legion.group;
    DataSubGroup& own = legion1Of(group);

    for (const DataCity* city : citiesOf(legion)) AddArea2SubGroup(*city, own);
    // Asked for after the cities have gone, so only buildings in areas held by other legions, or
    // in no area, are left.
    for (DataBuilding* outpost : buildingsOf(legion)) AddBuilding2SubGroup(*outpost, own);
    reassignMembers(legion, own);  // those held captive, or whose home has just fallen
    Datacenter::removeSubGroup(group, legion);
    DataHelper::updateMetadata();
}

void announceAndDismissLegion(DataSubGroup& legion) {
    showMessage("MSG.SUBGROUP_DISMISS", legion.group->NameUI(),
                legion.leader ? legion.NameUI() : legion.Id());
    // The message has waited, and the legion may have been dissolved meanwhile; this call then
    // does nothing.
    dismissLegion(legion);
}

void refreshGroupSubgroups(DataGroup& group) {
    if (group.removed()) return;
    // Comes before the loop because it can take an area from a legion or dissolve it, and the loop
    // must judge what is left.
    bringRulerIntoLegion1(group);
    for (DataSubGroup* legion : group.subgroups.list()) {
        if (legion->isSub1() || legion->removed()) continue;
        // Officers are tested by service, so a legion whose heroes are all captives counts as
        // deserted here.
        if (officersOf(*legion).empty() || buildingsOf(*legion).empty()) dismissDeserted(*legion);
        else replaceLostLeader(*legion);
    }
}

void checkAndRemoveSubgroup(DataGroup& group) {
    // Looser than the test in `refreshGroupSubgroups`: a single captive keeps the legion alive,
    // and its buildings do not count.
    const auto isEmpty = [](const DataSubGroup* legion) {
        return !legion->isSub1() &&
               Datacenter::getHeros([&](const DataHero& hero) { return hero.inSb(*legion); }).empty();
    };
    for (DataSubGroup* legion : filtered(group.subgroups.list(), isEmpty)) {
        showMessage("MSG.SUBGROUP_DISMISS", group.NameUI(), legion->id);
        dismissLegion(*legion);
    }
}

void subGroupDead(DataSubGroup& legion) {
    DataGroup& group = *legion.group;
    showMessage("MSG.SUBGROUP_DEAD", group.NameUI(), legion.NameUI());
    if (legion.removed()) return;

    if (legion.isSub1()) {
        // The first legion in the list that is not legion 1 inherits. If there is none, the fallen
        // legion 1 stays as it is.
        const auto heir = std::ranges::find_if_not(group.subgroups, &DataSubGroup::isSub1);
        if (heir != group.subgroups.end()) promoteToLegion1(**heir, legion);
        return;
    }
    reassignMembers(legion, legion1Of(group));
    Datacenter::removeSubGroup(group, legion);
    legion.setLeader(nullptr);
}

}  // namespace LogicHelper
