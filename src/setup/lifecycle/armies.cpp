/*
 * Creates and removes army records and keeps their officers' whereabouts in step. Both ways of
 * founding an army end in `muster`, which fills in the record before the script and then the
 * observers hear of it; removal tells them in the same order, after the record has left the table.
 */
#include "setup/lifecycle/armies.h"

#include "ports/script.h"
#include "setup/lifecycle/free_ids.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/hero_place.h"

namespace Datacenter {
namespace {

constexpr int kFreshMorale = 100;

// A static inside the function is built on first use, so an observer that is itself a global
// object can register before `main`, whatever order the files are initialised in.
std::vector<ArmyObserver*>& observers() {
    static std::vector<ArmyObserver*> observers;
    return observers;
}

DataArmy& muster(DataSheshi& home, DataSubGroup* legion, int morale, const HeroList& heroes) {
    const int id = genArmyId();
    DataArmy& army = curGame->armys.add(id);
    army.id = id;
    army.setGroup(home.group);
    army.setSubGroup(legion);
    army.setSheshi(&home);
    army.cxy = home.xy;
    army.setQili(morale);
    army.setHerolist(heroes);
    for (DataHero* hero : army.herolist) setHeroCurInArmy(*hero, army);

    ports::script().AddArmy(army);
    for (ArmyObserver* observer : observers()) observer->OnAddArmy(army);
    return army;
}

}  // namespace

DataArmy& newDataArmy(DataBuilding& building, const HeroList& heroes) {
    return muster(*building.sheshi, building.subgroup, building.qili, heroes);
}

DataArmy& newDataArmy(DataSheshi& camp, const HeroList& heroes) {
    return muster(camp, camp.group->getSubGroup(CONST::SUBGROUP::ID_1), kFreshMorale, heroes);
}

void removeDataArmy(DataArmy& army) {
    if (army.removed()) return;  // its id may be another army's by now
    curGame->armys.remove(army.id);
    for (DataHero* hero : army.herolist) setHeroCurInSheshi(*hero, hero->sheshi);

    ports::script().DelArmy(army.id);
    for (ArmyObserver* observer : observers()) observer->OnDelArmy(army);
}

int genArmyId() {
    // With 1, 2 and 4 in use the next army gets 3.
    return lowestFreeId(1, [](int id) { return curGame->armys.contains(id); });
}

ArmyObserver::ArmyObserver() { observers().push_back(this); }

// No observer may be created or destroyed from within a callback, since both change the list being
// looped over.
ArmyObserver::~ArmyObserver() { std::erase(observers(), this); }

}  // namespace Datacenter
