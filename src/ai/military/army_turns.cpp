/*
 * Gives armies their actions, either for a whole legion in turn or for one army that has just been
 * sent out, with doArmyAction as the common last step. An army can be gone or the game over after
 * any step, so the loop asks again each time.
 */
#include "ai/military/army_turns.h"

#include "ai/armies/delegation.h"
#include "ai/armies/marching.h"
#include "ports/map.h"
#include "ports/script.h"
#include "rules/effects/ending.h"
#include "rules/field/armies.h"
#include "state/records/army.h"
#include "state/store/lookups.h"

namespace AI_JUNSHI {

void doArmyAction(DataArmy& army) {
    AIHelper::watchAI(army.cxy);
    AIHelper::armyDelegate(army);
}

// False tells the caller that the game has ended and the remaining armies did not act.
bool doArmyActions(const DataSubGroup& legion, ArmyTurnEnd end) {
    for (DataArmy* army : Datacenter::getArmys([&](const DataArmy& any) { return any.inSb(legion); })) {
        if (army->removed() || army->acted) {
            // For an army that is passed over, the end of the game is checked only under
            // AfterEveryArmy.
            if (end == ArmyTurnEnd::AfterEveryArmy && LogicHelper::GameEnd) return false;
            continue;
        }
        ports::script().Handle_OnArmyActionStart(army->id);
        if (!army->removed()) doArmyAction(*army);
        if (!army->removed()) ports::script().Handle_OnArmyActionEnd(army->id);
        if (LogicHelper::GameEnd) return false;
    }
    return true;
}

void sendOut(DataArmy& army, CONST::ARMYDELEGATE order, int targetid) {
    army.targetid = targetid;
    LogicHelper::setArmyDelegate(army, order);
    ports::map().enableArmyHud(army, false);
    // The action carries out the order at once, so target and order must already be set.
    doArmyAction(army);
}

bool sendOutOf(DataBuilding& building, DataArmy& army, CONST::ARMYDELEGATE order, int targetid) {
    sendOut(army, order, targetid);
    return !AIHelper::HackArmyNoPathAndIntoBuilding(army, building);
}

}  // namespace AI_JUNSHI
