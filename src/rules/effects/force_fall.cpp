/*
 * Takes a force apart from the outside in: offices, tasks, works, armies, buildings, officers,
 * coalitions, and last the record itself. The pieces are found by the force's id, so it must stay
 * valid until the end. The force remains registered while the coalitions end and the script is
 * told, and only `strikeOffForce` removes it.
 */
#include "rules/effects/force_fall.h"

#include "base/log.h"
#include "ports/map.h"
#include "ports/script.h"
#include "rules/effects/army_death.h"
#include "rules/effects/coalitions.h"
#include "rules/effects/facilities.h"
#include "rules/effects/garrison.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/effects/offices.h"
#include "setup/lifecycle/forces.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/lookups.h"
#include "state/text/descriptions.h"
#include "turn/tasks/binding.h"

namespace LogicHelper {
namespace {

// The filter copies the id and works on any record with a `groupid`, from tasks and armies to the
// entries of a reinforcement list.
auto belongsTo(const DataGroup& group) {
    return [id = group.id](const auto& record) { return record.groupid == id; };
}

// Those in enemy hands stay captives, now of no force.
void dismissOfficers(const HeroList& heroes) {
    for (DataHero* hero : heroes) {
        if (hero->isWork()) heroGoHome(*hero);
        hero->setGroup(nullptr);
        hero->setSubGroup(nullptr);
    }
}

}  // namespace

void groupDead(DataGroup& group) {
    if (group.removed()) return;
    showMessage("MSG.GROUP_DEAD", group.NameUI());

    // Gathered before anything is taken apart: emptying a building sends its officers into the
    // wild without a force, and a later search by id would miss them.
    const HeroList heroes = Datacenter::getHerosEx(belongsTo(group));
    Log::warning(ui_helper::herolist2str(heroes));
    vacateAllOffices(group);
    for (DataTask* task : Datacenter::getTasks(belongsTo(group))) TaskHelper::dismissTask(*task);
    demolishWorks(Datacenter::getSheshis(belongsTo(group)));
    for (DataArmy* army : Datacenter::getArmys(belongsTo(group))) freeArmy(*army);
    for (DataBuilding* building : Datacenter::getBuildings(belongsTo(group))) {
        emptyBuilding(*building);
        // The label is redrawn after the building has lost its owner and stores.
        ports::map().updateBuildingHud(*building);
    }
    // Most of the work may be done by now; this catches officers who still serve and clears the
    // force of those who do not.
    dismissOfficers(heroes);

    endCoalitionsOf(group);
    ports::script().Handle_OnGroupDead(group.id);
    strikeOffForce(group);
}

void endCoalitionsOf(DataGroup& group) {
    const auto isAimedAtIt = [&](const DataAllyGroup& coalition) { return coalition.targetid == group.id; };
    for (DataAllyGroup* coalition : Datacenter::getAllyGroups(isAimedAtIt)) {
        showMessage("MSG.ALLYGROUP_DEL_BY_TARGETDOWN", coalition->NameUI());
        doDelLianhejun(*coalition);
    }
    // Its own coalition is only left here, while those aimed at it are dissolved above.
    if (group.allyGroup) doQuitLianhejun(group, *group.allyGroup);
}

void strikeOffForce(DataGroup& group) {
    // What `demolishWorks` spared, being neither military nor domestic, stays on the map without
    // an owner.
    for (DataSheshi* remnant : Datacenter::getSheshis(belongsTo(group))) remnant->setGroup(nullptr);
    // Buildings of every force are searched, as its reinforcements may be listed at another's.
    for (DataBuilding* building : Datacenter::getBuildings())
        std::erase_if(building->yuanjunlist, belongsTo(group));
    Datacenter::removeGroup(group);
}

}  // namespace LogicHelper
