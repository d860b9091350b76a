/*
 * Rewrites an army's order on a change of legion, depending on whether the legion it leaves or the
 * one it joins is the player's own, and then refreshes the army's display in every case.
 */
#include "ai/decisions/legion_change.h"

#include "ai/decisions/homecoming.h"
#include "base/lists.h"
#include "ports/map.h"
#include "rules/field/armies.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"

using CONST::ARMYDELEGATE;

namespace AIHelper {
namespace {

// The orders that only the player gives.
constexpr ARMYDELEGATE kPersonalOrders[]{ARMYDELEGATE::MANUAL, ARMYDELEGATE::MOVE, ARMYDELEGATE::ATTACK_ARMY,
                                         ARMYDELEGATE::ATTACK_SHESHI};

void sendHome(DataArmy& army) {
    const DataBuilding* home = selectBackBuilding(army);
    // With no building left to go to, the army keeps the order it had.
    if (!home) return;
    army.targetid = home->sheshi->id;
    army.dxy = home->sheshi->xy;
    LogicHelper::setArmyDelegate(army, ARMYDELEGATE::MOVE);
}

}  // namespace

void resetPlayerArmyDelegateBySbChange(DataArmy& army, const DataSubGroup* from, const DataSubGroup& to) {
    if (from && from->isSub1()) {
        // Orders outside the list, such as ATTACK_AREA, stay in force under the new legion.
        if (contains(kPersonalOrders, army.delegateType)) sendHome(army);
    } else if (to.isSub1() && army.delegateType == ARMYDELEGATE::ATTACK_AREA) {
        LogicHelper::setArmyDelegate(army, ARMYDELEGATE::MANUAL);
    }
    ports::map().updateArmyHud(army);
}

}  // namespace AIHelper
