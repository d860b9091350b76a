/*
 * Ends agreements between forces when their time is up. Cease-fires and promises of reinforcement
 * count down a number of their own, while coalitions are asked for their remaining months.
 */
#include "turn/world/agreements.h"

#include "ai/decisions/legion_policy.h"
#include "base/dbg.h"
#include "rules/effects/coalitions.h"
#include "rules/effects/notices.h"
#include "rules/effects/treaties.h"
#include "state/records/building.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

namespace TurnLoop {
namespace {

// In the scenario of the great league, its members give up their crusade when it breaks up.
constexpr int kLeagueScenario = 2;
// Compared with the targetid1 of the members' legions.
constexpr int kLeagueEnemy = 6;

void endCeasefire(DataRelation& relation) {
    const DataGroup& a = *relation.groupa;
    const DataGroup& b = *relation.groupb;
    if (a.isplayer || b.isplayer)
        LogicHelper::showMessage("MSG.WJ_0_AND_1_QUIT_STOPWAR", a.NameUI(), b.NameUI());
    // Set before the two calls, so that both already find the relation back to normal. They cover
    // one direction each.
    relation.state = CONST::RELATIONSTATE::NORMAL;
    LogicHelper::doRelationChange(a, b);
    LogicHelper::doRelationChange(b, a);
}

void endCrusade(const DataGroup* member) {
    if (!member || member->isplayer) return;
    for (DataSubGroup* legion : member->subgroups) {
        // Only legions aimed at the league's enemy get a new policy; the others keep theirs.
        if (legion->fangzheng1 == CONST::SB_FANGZHEN::SHILIGONGLUE && legion->targetid1 == kLeagueEnemy)
            AIHelper::refreshSubgroupFangzhen(*legion, false);
    }
}

void dissolve(DataAllyGroup& coalition) {
    LogicHelper::showMessage("MSG.ALLYGROUP_DEL_BY_TIMEOUT", coalition.Name());
    // A copy, because the coalition's own list cannot be relied on once it has been deleted.
    const std::vector<int> members = coalition.membergroupids;
    LogicHelper::doDelLianhejun(coalition);
    if (Datacenter::curGame->storyid != kLeagueScenario) return;
    for (const int member : members) endCrusade(Datacenter::getGroup(member));
}

}  // namespace

void updateWaijiaoXun() {
    for (DataRelation* relation : Datacenter::getRelations()) {
        if (relation->removed() || relation->state != CONST::RELATIONSTATE::STOPWAR) continue;
        // Tested before it is lowered: a cease-fire at 2 goes to 1, then to 0, and ends at the
        // third update.
        if (relation->stopwar_time > 0) --relation->stopwar_time;
        else endCeasefire(*relation);
    }
}

void updateAllyGroupMonth() {
    for (DataAllyGroup* coalition : Datacenter::getAllyGroups()) {
        // A coalition whose time is 0 or less does not run out here.
        if (coalition->time > 0 && coalition->RemainMonth() == 0) dissolve(*coalition);
    }
}

void updateYuanjunStatePerXun() {
    for (DataBuilding* building : Datacenter::getBuildings()) {
        for (YuanjunInfo& promise : building->yuanjunlist) {
            // Lowered before it is tested, unlike a cease-fire: a promise at 2 is gone after the
            // second update.
            --promise.timeremain;
            Dbg::TurnLog("update yuanjuninfo: {0}", promise.ToString());
            if (promise.timeremain < 1) Dbg::TurnLog("removed!");
        }
        // Erased only after the loop, since removing entries inside it would upset the iteration.
        std::erase_if(building->yuanjunlist,
                      [](const YuanjunInfo& promise) { return promise.timeremain < 1; });
    }
}

}  // namespace TurnLoop
