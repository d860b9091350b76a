/*
 * Keeps a hero's ties consistent when he changes place, state or side. Nearly every move is
 * `heroLeave` followed by `heroJoin`: the first strips posts, rolls, army and task, the second
 * sets the state, home and whereabouts and enrols him again. A hero's home (`sheshi`) and his
 * present place (`curarmy` or `cursheshi`) are separate, and a journey changes the first at its
 * start and the second at its end. As leaving clears both, callers read what they still need
 * beforehand.
 */
#include "rules/effects/hero_moves.h"

#include <algorithm>

#include "ai/decisions/appointments.h"
#include "base/lists.h"
#include "base/log.h"
#include "rules/effects/legions.h"
#include "rules/effects/notices.h"
#include "setup/linking/link_records.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/hero_place.h"
#include "state/store/lookups.h"
#include "turn/tasks/binding.h"

using CONST::HEROSTATE;

namespace LogicHelper {
namespace {

// A ruler who leaves his force leaves his legion without a leader, whoever held the post.
void layDownRoles(DataHero& hero, bool changeGroup, bool changeSubgroup) {
    if (hero.isMaster()) {
        if (changeGroup && hero.subgroup) hero.subgroup->setLeader(nullptr);
    } else if (hero.isLeader() && (changeGroup || changeSubgroup)) {
        // Any other leader gives up the post on leaving either the legion or the force. A ruler
        // who only changes legions is left alone above.
        hero.subgroup->setLeader(nullptr);
    }
    // Offices belong to the force, so a move within it keeps them.
    if (!changeGroup || !hero.group) return;

    if (hero.isMaster()) hero.group->setMaster(nullptr);
    if (hero.isAdvser()) hero.group->setJunshi(nullptr);
    hero.group->setGuanzhi(hero, CONST::GUANZHI::NONE);
}

void strikeFromRolls(DataBuilding& building, DataHero& hero) {
    // Leaves the seat empty; `heroLeave` and `heroResetSheshi` then see to a successor.
    if (building.taishou == &hero) building.setTaishou(nullptr);
    building.herolist.erase(hero.id);
    for (HeroList* roll : {&building.fululist, &building.weifaxianlist, &building.zaiyeherolist})
        std::erase(*roll, &hero);
}

void leaveArmy(DataHero& hero) {
    if (!hero.curarmy) return;
    // He may be in the army as captive or as officer, so both are tried.
    std::erase(hero.curarmy->fululist, &hero);
    hero.curarmy->removeHero(hero);
}

void leaveTask(DataHero& hero) {
    DataTask* task = hero.task;
    if (!task) return;
    TaskHelper::heroLeaveTask(hero, *task);
    // A task ends with its last hero; with others left, it goes on.
    if (task->heroidlist.empty()) TaskHelper::dismissTask(*task);
}

void receiveRuler(const DataHero& ruler, DataBuilding& building) {
    DataSubGroup& legion = *building.subgroup;
    // A computer's legion picks its leader anew when the ruler arrives. For the player the
    // building is brought into the first legion instead, unless it is there already.
    if (!ruler.group->isplayer) legion.setLeader(AIHelper::selectLeader(legion));
    else if (!legion.isSub1()) claimForLegion1(building);
}

}  // namespace

void heroLeave(DataHero& hero, bool changeGroup, bool changeSubgroup) {
    // Read before his home is cleared below; the rolls and the choice of a governor still need it.
    DataBuilding* home = homeOf(hero);
    markDirty(hero.group);
    // Needs his force and legion, so it comes before they are cleared.
    layDownRoles(hero, changeGroup, changeSubgroup);
    if (home) strikeFromRolls(*home, hero);
    leaveArmy(hero);

    hero.setSheshi(nullptr);
    Datacenter::setHeroCurInSheshi(hero, nullptr);
    if (changeGroup) {
        hero.setGroup(nullptr);
        hero.setSubGroup(nullptr);
    }
    leaveTask(hero);
    // He is off the rolls by now, so the successor is sought among those who remain. His state is
    // still the old one, and the departure of a captive or a wild hero changes no governor.
    if (home && hero.isWork() && !home->taishou) appointGovernor(*home);
}

void heroJoin(DataHero& hero, DataBuilding& building, HEROSTATE state, MapObject cur) {
    // The count of his captivity starts at zero only for a new captive; one who is passed from
    // captor to captor keeps it.
    if (state == HEROSTATE::FULU && !hero.isFulu()) hero.fulu_xuns = 0;
    hero.state = state;
    hero.setSheshi(building.sheshi);
    // Without `cur` he is in the building itself. With it he belongs to the building but is still
    // with an army or at another facility.
    if (cur.army()) Datacenter::setHeroCurInArmy(hero, *cur.army());
    else Datacenter::setHeroCurInSheshi(hero, cur ? cur.sheshi() : building.sheshi);

    Datacenter::enrolAtHome(hero);
    // A captive carried by an army is on two lists: at his home base and with the army.
    if (hero.isFulu() && cur.army()) cur.army()->fululist.push_back(&hero);
    // Only those who serve take on the building's force and legion; for captives and wild heroes
    // neither is set here.
    if (hero.isWork()) {
        hero.setGroup(building.group);
        hero.setSubGroup(building.subgroup);
        // One who is still on his way does not prompt a new choice of governor until he arrives.
        if (hero.isCurInSourceSheshi()) appointGovernor(building);
        if (hero.isMaster()) receiveRuler(hero, building);
    }
    markDirty(hero.group);
}

void heroGoWild(DataHero& hero) {
    // He turns up in the wild at his home, or else where he happens to be. With neither, he only
    // changes state and is on no roll.
    DataBuilding* home = homeOf(hero) ? homeOf(hero) : whereaboutsOf(hero);
    heroLeave(hero, true, true);
    if (home) heroJoin(hero, *home, HEROSTATE::ZAIYE);
    else hero.state = HEROSTATE::ZAIYE;
}

void heroGoHome(DataHero& hero) { heroGoWild(hero); }

void heroWork(DataHero& hero, DataBuilding& building) {
    heroLeave(hero, true, true);
    heroJoin(hero, building, HEROSTATE::YIBAN);
}

void fulu2Army(DataHero& hero, DataArmy& army) {
    DataBuilding* base = army.sheshi ? army.sheshi->building : nullptr;
    // Both flags are false, so a captive still counts as one of his own force. The same holds in
    // `fulu2Building`.
    heroLeave(hero, false, false);
    // If the army's base has no building, the city of the area becomes his home on record.
    heroJoin(hero, base ? *base : areaOf(army), HEROSTATE::FULU, &army);
}

void fulu2Building(DataHero& hero, DataBuilding& building) {
    heroLeave(hero, false, false);
    // Leaving strikes him only from the rolls of his home, so an entry here means he was listed at
    // a building that was not his home. It is logged, and he is added regardless.
    if (contains(building.fululist, &hero))
        Log::error("hero{0} already in fululist of {1}", hero.DebugName(), building.DebugName());
    heroJoin(hero, building, HEROSTATE::FULU);
}

void heroResetSheshi(DataHero& hero, DataSheshi& sheshi) {
    if (DataBuilding* old = homeOf(hero)) {
        // Noted first, as striking him from the rolls also takes the post from him.
        const bool governed = old->taishou == &hero;
        strikeFromRolls(*old, hero);
        if (governed) appointGovernor(*old);
    }
    hero.setSheshi(&sheshi);
    Datacenter::enrolAtHome(hero);
    if (!hero.isWork() || !sheshi.building) return;  // a captive's legion is not his captor's

    hero.setSubGroup(sheshi.building->subgroup);
    appointGovernor(*sheshi.building);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as leaving changes the lists a hero is in
void doStartYidong(DataBuilding& dest, HeroList heroes) {
    for (DataHero* hero : heroes) {
        hero->acted = true;
        if (!hero->curarmy && !hero->cursheshi) Log::error("{0} err cur place", hero->DebugName());
        // Must be read before he leaves. He belongs to the destination from now on, but stays here
        // until `doEndYidong`; if no place is known, he counts as arrived at once.
        const DataBuilding* here = whereaboutsOf(*hero);
        heroLeave(*hero, false, hero->subgroup != dest.subgroup);
        heroJoin(*hero, dest, hero->state, here ? here->sheshi : nullptr);
    }
    markDirty(dest.group);
}

void doEndYidong(DataBuilding& dest, const HeroList& heroes) {
    for (DataHero* hero : heroes) Datacenter::setHeroCurInSheshi(*hero, dest.sheshi);
    // Now that they are present, the newcomers can be weighed for the post.
    appointGovernor(dest);
    markDirty(dest.group);
}

void setHeroActed(const HeroList& heroes, bool acted) {
    for (DataHero* hero : heroes) hero->acted = acted;
}

void appointGovernor(DataBuilding& building) { building.setTaishou(AIHelper::selectTaishou(building)); }

HEROSTATE servingStateOf(const DataHero& hero) {
    return hero.isMaster() ? HEROSTATE::MASTER : HEROSTATE::YIBAN;
}

DataBuilding* homeOf(const DataHero& hero) { return hero.sheshi ? hero.sheshi->building : nullptr; }

// An army in the field comes first and gives the city of its area, then the building he is in,
// then his home. Null if none of these is known.
DataBuilding* whereaboutsOf(const DataHero& hero) {
    if (hero.curarmy) return &areaOf(*hero.curarmy);
    return hero.cursheshi && hero.cursheshi->building ? hero.cursheshi->building : homeOf(hero);
}

DataCity& areaOf(const DataSheshi& sheshi) {
    if (sheshi.area) return *sheshi.area;
    // Facilities without an area go to the nearest city, so there must be at least one city.
    return *std::ranges::min(Datacenter::getCitys(), {},
                             [&](const DataCity* city) { return city->sheshi->xy.distanceFrom(sheshi.xy); });
}

DataCity& areaOf(const DataArmy& army) {
    const TileData* tile = army.tile();
    // The ground under the army decides. Only where it belongs to no city does the area of its
    // base count, and then the army must have a base.
    return tile && tile->city ? *tile->city : areaOf(*army.sheshi);
}

}  // namespace LogicHelper
