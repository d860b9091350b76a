/*
 * Adds the income of two point pools, command points legion by legion and technique points once
 * per force. No record is kept of a grant already made, so a second call in the same turn pays
 * again.
 */
#include "turn/world/points.h"

#include "rules/formulas/command_points.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/store/lookups.h"

namespace TurnLoop {

void updateGroupMp() {
    for (const DataGroup* group : Datacenter::getGroups()) {
        for (DataSubGroup* legion : group->subgroups)
            legion->setMp(legion->mp + DataHelper::calcMpAdd(*legion));
    }
}

void updateGroupSP() {
    constexpr auto kGivesPoints = CONST::ITEMATTR::TURN_ADD_SP;
    const HeroList holders = Datacenter::getHeros(
        [](const DataHero& hero) { return hero.isWork() && hero.hasItemAttr(kGivesPoints); });
    for (DataGroup* group : Datacenter::getGroups()) {
        int best = 0;
        for (const DataHero* holder : holders) {
            if (holder->group == group) best = std::max(best, holder->getItemAttrVal(kGivesPoints));
        }
        // The best value counts, not the sum: holders of 5 and 8 add 8, and a force with no holder
        // adds 0.
        group->setSp(group->sp + best);
    }
}

}  // namespace TurnLoop
