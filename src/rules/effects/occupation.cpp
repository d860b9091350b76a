/*
 * Hands a fallen building to the army that took it. The losing force and legion are noted first,
 * since the building's own record soon names the taker. Then its officers are sorted into cornered
 * and away, the building changes hands and is sacked, and the army moves in if it can. Only after
 * that are fates decided and the remaining officers and armies given a new base. Control can pass
 * to other tasks on the way.
 */
#include "rules/effects/occupation.h"

#include <algorithm>

#include "ai/decisions/homecoming.h"
#include "base/dbg.h"
#include "base/lists.h"
#include "base/random.h"
#include "base/tasks.h"
#include "ports/map.h"
#include "ports/questions.h"
#include "rules/effects/army_death.h"
#include "rules/effects/captives.h"
#include "rules/effects/garrison.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/legions.h"
#include "rules/effects/notices.h"
#include "rules/formulas/capture.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/totals.h"
#include "rules/tally.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/hero_place.h"
#include "state/store/lookups.h"
#include "turn/tasks/journeys.h"

namespace LogicHelper {
namespace {

constexpr int kPlunderDivisor = 4;  // a quarter of the stores is left
constexpr int kLeastOrderAfterSack = 10;
constexpr int kOrderAfterSackLimit = 40;
constexpr ProcZhanfuParam kEveryFate{
    .releaseEnable = true, .killEnable = true, .dengyongEnable = true, .fuluEnable = true};

// The officers of the fallen building who are in no army.
struct Defenders {
    HeroList cornered;
    HeroList away;
};

Defenders evictDefenders(DataBuilding& building) {
    Defenders defenders;
    for (DataHero* hero : building.getWorkHero()) {
        // Officers in an army are not at hand to be caught. They stay with it, and
        // `resettleArmies` deals with the army itself.
        if (hero->isCurInArmy()) continue;
        (hero->isCurInSourceSheshi() ? defenders.cornered : defenders.away).push_back(hero);
    }
    // Empties only the building's side. The officers' own records still name their force, legion
    // and home, which the later steps need.
    building.herolist.clear();
    building.setTaishou(nullptr);
    return defenders;
}

void abandon(DataBuilding& building) {
    DataGroup* loser = building.group;
    building.setGroup(nullptr);
    building.setSubGroup(nullptr);
    // Must follow the clearing above, so that the lost building no longer keeps a legion alive.
    if (loser) refreshGroupSubgroups(*loser);
}

void annex(DataBuilding& building, const DataHero& commander) {
    DataGroup& force = *commander.group;
    // Read before `setGroup` overwrites the former owner. Gates, harbours and cities that nobody
    // held are not counted.
    if (building.asCity() && building.group) ++Tally::captures;
    building.setGroup(&force);
    building.setSubGroup(commander.subgroup);

    if (const DataCity* area = building.sheshi->area) {
        // When the ruler himself takes a gate or harbour around a city that his force already has,
        // the area goes to legion 1. In other cases all that the force has in the area follows the
        // commander's legion.
        const bool rulersOutpost = !building.asCity() && area->group == &force && commander.isMaster();
        AddArea2SubGroup(*area,
                         rulersOutpost ? *force.getSubGroup(CONST::SUBGROUP::ID_1) : *commander.subgroup);
    }
    refreshGroupSubgroups(force);
}

void sack(DataBuilding& building) {
    building.setGold(building.gold / kPlunderDivisor);
    building.setFood(building.food / kPlunderDivisor);
    building.setSoldier(0);
    building.setQili(0);
    for (const CONST::WEAPON weapon : DataHelper::supportWeapon) building.weapons[weapon] /= kPlunderDivisor;
    if (DataCity* city = building.asCity()) {
        city->setBingyi(0);
        // Order can fall but never rise: with a roll of 25, a city at 70 drops to 25, while one at
        // 8 stays at 8.
        city->setZhian(std::min(city->zhian, Rng::rules().range(kLeastOrderAfterSack, kOrderAfterSackLimit)));
    }
}

DataBuilding* refugeOf(const DataSubGroup* legion) {
    return legion ? AIHelper::selectBackBuilding(CONST::CITY::ID_INVALID, legion->groupid, legion->id)
                  : nullptr;
}

void rollEscapes(Defenders& defenders, const DataArmy& army) {
    // Walks a copy, because those who escape are erased from the original list.
    for (DataHero* hero : HeroList(defenders.cornered)) {
        const float catchRate = DataHelper::calcCatchRateBySheshiDead(*hero, army);
        Log::warning("{0} catchrate:{1}", hero->DebugName(), catchRate);
        // The roll is for escape, so the rate is turned round: a catch rate of 0.75 leaves a
        // chance of 0.25 to get away.
        if (!DataHelper::isSucc(1 - catchRate)) continue;
        std::erase(defenders.cornered, hero);
        defenders.away.push_back(hero);
    }
}

// One busy with a task only changes his home: he is sent there when the task is over.
void flee(DataHero& hero, DataBuilding& refuge) {
    Log::info("{0} need back to {1}", hero.DebugName(), refuge.DebugName());
    // Found before his home is changed, because `whereaboutsOf` can fall back on the home and
    // would then name the refuge.
    DataBuilding& from = *whereaboutsOf(hero);
    heroResetSheshi(hero, *refuge.sheshi);
    if (!hero.task) TaskHelper::startMoveTask(from, refuge, {&hero}, hero.groupid);
}

void resettleOfficers(const HeroList& officers, DataBuilding* refuge) {
    for (DataHero* hero : officers) {
        if (refuge) flee(*hero, *refuge);
        else heroGoHome(*hero);
    }
}

void resettleArmies(const DataBuilding& fallen, const DataGroup& loser) {
    const std::vector<DataArmy*> armies = Datacenter::getArmys(
        [&](const DataArmy& army) { return army.group == &loser && army.sheshi == fallen.sheshi; });
    if (armies.empty()) return;

    // Chosen once, for the first army, and shared by all of them. If there is none, every army
    // based here is lost.
    DataBuilding* base = AIHelper::selectBackBuilding(*armies.front());
    for (DataArmy* army : armies) {
        if (base) resetArmyBase(*army, *base);
        else doArmyDead(*army);
    }
}

}  // namespace

HeroList armyOccupyBuilding(DataBuilding& building, DataArmy& army) {
    if (army.removed() || army.herolist.empty() || army.group == building.group) return {};
    MsgListAdd(army.subgroup, Translate::StrFormat("MSGLIST.ARMY_OCCUPY", army.NameUI(), building.NameUI()));
    Dbg::ArmyLog("{0} occupt {1}", army.DebugName(), building.DebugName());

    DataGroup* loser = building.group;
    const DataSubGroup* losersLegion = building.subgroup;
    const DataHero& commander = *army.herolist.front();
    const bool enters = canEnterBuilding(army, building);
    if (isPlayerLegion1(army.subgroup)) say(commander, "TALK.JUNSHI_OCCUP_CITY", building.NameUI());

    Defenders defenders = evictDefenders(building);
    if (army.isRobber()) abandon(building);
    else annex(building, commander);
    sack(building);
    if (enters) armyEnterBuildingAtom(building, army, true);
    building.sheshi->setHp(building.sheshi->MaxHp() / 2);
    ports::map().updateBuildingHud(building);
    tasks::breathe();

    initZhanfuState(defenders.cornered);
    // Escapes are rolled and fates chosen only if the army moves in. Otherwise the state set by
    // `initZhanfuState` stands.
    if (enters) {
        // Without a refuge nobody gets the chance to slip away.
        if (refugeOf(losersLegion)) rollEscapes(defenders, army);
        procZhanfu(building.getWorkHero(), defenders.cornered, kEveryFate);
    }
    // Looked up again, since the fates just decided may have changed what the legion still has.
    resettleOfficers(defenders.away, refugeOf(losersLegion));
    if (loser) resettleArmies(building, *loser);
    // Robbers are ruled out first, before the army's legion is used.
    if (!army.isRobber() && !army.subgroup->leader) refreshGroupSubgroups(*army.group);

    markDirty(loser);
    markDirty(army.group);
    DataHelper::updateMetadata();
    return defenders.cornered;
}

}  // namespace LogicHelper
