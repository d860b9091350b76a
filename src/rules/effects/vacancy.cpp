/*
 * Notes a hero's army, legion and ruler as pointers before he goes, then repairs what his going
 * left open, his army first.
 */
#include "rules/effects/vacancy.h"

#include "rules/effects/legions.h"
#include "rules/effects/succession.h"
#include "rules/formulas/army_attributes.h"
#include "state/records/army.h"
#include "state/records/group.h"
#include "state/records/hero.h"

namespace LogicHelper {

Vacancy vacancyOf(const DataHero& hero) {
    return {hero.curarmy, hero.subgroup, hero.group ? hero.group->master : nullptr};
}

void fillVacancy(const Vacancy& vacancy) {
    const auto& [army, legion, ruler] = vacancy;
    if (army && !army->removed()) DataHelper::calcArmyAttr(*army);
    if (!legion || !legion->group->active) return;
    // Succession comes first: a missing leader is looked at only while the force still has a
    // master.
    if (!legion->group->master) onDead(legion, ruler);
    else if (!legion->leader) refreshGroupSubgroups(*legion->group);
}

}  // namespace LogicHelper
