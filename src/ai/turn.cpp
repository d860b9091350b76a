/*
 * Plays the turns that the computer leads: the legions of a group in doAI, and those of a player
 * other than the first in doPlayerSubgroup. Both go through doSubGroupAction, which renews the
 * legion's order, lets its buildings act and then its armies. A group or legion can be removed
 * while others play, so both loops test for this before each legion, and they stop once the game
 * has ended.
 */
#include "ai/turn.h"

#include "ai/config.h"
#include "ai/decisions/legion_policy.h"
#include "ai/graph/ai_map.h"
#include "ai/military/army_turns.h"
#include "ai/military/transport.h"
#include "ai/planning/bandits.h"
#include "ai/planning/building_actions.h"
#include "ai/planning/officer_balance.h"
#include "ai/planning/situation.h"
#include "ai/planning/statecraft.h"
#include "ai/planning/subsidies.h"
#include "ai/planning/supply_balance.h"
#include "ai/trace.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/stopwatch.h"
#include "base/tasks.h"
#include "ports/hud.h"
#include "ports/script.h"
#include "rules/effects/ending.h"
#include "rules/effects/notices.h"
#include "rules/formulas/totals.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "turn/progress.h"

namespace AI {
namespace {

using CONST::SB_FANGZHEN;

void doGroupAction(DataGroup& group) {
    if (storyCfg().ai_waijiao) doWaijiao(group);
    // Tested after doWaijiao and not before, as the group may have been removed by then.
    if (storyCfg().ai_research_tech && !group.removed()) doResearchTech(group);
    tasks::breathe();
}

// An order to build up a city ends with the loss of that city.
void updateFangzhen_chongshi(DataSubGroup& legion) {
    if (!AI_JUNSHI::suppliesOneCity(legion)) return;
    const DataCity* city = Datacenter::getCity(legion.targetid1);
    // A target that is no longer found is treated like a lost city.
    if (city && city->groupid == legion.groupid) return;

    // A computer's legion gets a new order at once. A player's falls back to ZHUANSHOUFANGWEI
    // without a target, and its leader, if it has one, reports it.
    if (!legion.group->isplayer) return AIHelper::refreshSubgroupFangzhen(legion, false);
    legion.fangzheng1 = SB_FANGZHEN::ZHUANSHOUFANGWEI;
    legion.targetid1 = 0;
    if (legion.leader) LogicHelper::say(*legion.leader, "TALK.LEADER_FANGZHEN_CANCELED", legion.Id());
}

void playBuildings(DataSubGroup& legion) {
    analysisSituation(legion);
    if (storyCfg().ai_resource_hack_en) hack_resource(legion);
    const AIBuildingList buildings = AIMap::getAbListFromSb(legion);
    if (storyCfg().ai_hero_equal_en) doHeroEqualize(legion, buildings);
    if (storyCfg().ai_resource_equal_en) doResourceEqualize(legion, buildings);

    // The end of the game waits for the armies: every building of the legion takes its turn.
    for (AIBuilding* ab : buildings) {
        // The list was made before any building acted, so each must be checked again for still
        // belonging to the legion.
        if (ab->building->inSb(legion)) doActions(*ab, getBuildingActionOrder(*ab));
        tasks::breathe();
    }
}

void doSubGroupAction(DataSubGroup& legion) {
    if (legion.isPlayerSb1()) return Log::error("must not be player's sb");
    trace(Dbg::TurnLog, "sb={0}'s action", legion);

    // Robbers of an inactive group have a turn of their own and skip everything below.
    if (!legion.group->active && legion.group->isRobber()) return doRobberSubgroupAction(legion);

    const auto start = Misc::StartTime();
    updateFangzhen_chongshi(legion);
    playBuildings(legion);
    if (AI_JUNSHI::doArmyActions(legion, AI_JUNSHI::ArmyTurnEnd::AfterEveryArmy))
        trace(Dbg::AICommonLog, "AI sb finished with {0}ms", Misc::DeltaTime(start));
}

}  // namespace

void init() { AIMap::init(); }

void deInit() { AIMap::deInit(); }

void doAI(DataGroup& group) {
    trace(Dbg::AICommonLog, "{0}'s computing...", group);
    if (!group.isplayer) {
        DataHelper::updateMetadata();
        doGroupAction(group);
    }
    for (DataSubGroup* legion : group.subgroups.list()) {
        // Asked afresh at each call: once before the script's handler and once after it, since the
        // handler may remove the legion or its group.
        const auto isGone = [&] { return group.removed() || legion->removed(); };
        if (isGone()) continue;
        ports::script().Handle_OnSubgroupTurn(legion->groupid, legion->id);
        if (isGone()) continue;

        // Repeated for every legion, because the script and the legions before it may have changed
        // what the data was worked out from.
        DataHelper::updateMetadata();
        doSubGroupAction(*legion);
        TurnLoop::advanceLegionProgress();
        if (LogicHelper::GameEnd) return;
    }
}

void doPlayerSubgroup(DataGroup& group) {
    ports::hud().setTurnProgress(TURN_PHARSE::PLAYER_SB_TURN, 0.0f);
    if (!group.isplayer) return Log::error("must be player's group");

    // A copy, so changes to the group's legions during a turn do not disturb the loop.
    const std::vector<DataSubGroup*> legions = group.subgroups.list();
    int played = 0;
    for (DataSubGroup* legion : legions) {
        if (group.removed() || legion->removed() || legion->isSub1()) continue;
        trace(Dbg::TurnLog, "{0}'s turn", *legion);
        // Legions that are skipped still count in the total: with 4 legions, the first of them
        // skipped, the bar shows 0, 0.25 and 0.5.
        ports::hud().setTurnProgress(TURN_PHARSE::PLAYER_SB_TURN, 1.0f * played++ / countOf(legions));
        doSubGroupAction(*legion);
        if (LogicHelper::GameEnd) return;
    }
}

int neededSoldiers(const DataBuilding& building) {
    // A building unknown to the AI map needs no soldiers. The building must have its sheshi, which
    // is not tested here.
    const AIBuilding* ab = AIMap::getAIBuilding(building.sheshi->id);
    return ab ? ab->AI_needsoldier : 0;
}

}  // namespace AI
