/*
 * Answers from the store at each call: an army lives if its id is still found, and the rosters
 * filter the store's heroes by force id and state.
 */
#include "rules/formulas/rosters.h"

#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/store/lookups.h"

namespace DataHelper {

bool isArmyAlive(int armyid) { return Datacenter::getArmy(armyid) != nullptr; }

HeroList getHerosWork(const DataGroup& group) {
    return Datacenter::getHeros(
        [&](const DataHero& hero) { return hero.groupid == group.id && hero.isWork(); });
}

HeroList getHerosAlive(const DataGroup& group) {
    return Datacenter::getHeros(
        [&](const DataHero& hero) { return hero.groupid == group.id && hero.isAppear(); });
}

}  // namespace DataHelper
