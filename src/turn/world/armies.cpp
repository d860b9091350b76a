/*
 * Prepares the armies for the turn. updateArmy first settles whether an army may act, then gives
 * those in the normal state their bonuses, while TriggerEventEnterXX offers armies to the
 * scenario's events. An army can be removed on the way, so removed() is asked again between steps.
 */
#include "turn/world/armies.h"

#include "ai/armies/delegation.h"
#include "combat/attack/reach.h"
#include "rules/effects/army_death.h"
#include "rules/effects/family.h"
#include "rules/effects/notices.h"
#include "rules/field/armies.h"
#include "rules/formulas/auras.h"
#include "rules/formulas/chance.h"
#include "state/records/army.h"
#include "state/records/cfg.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "turn/events/triggers.h"
#include "turn/world/flying_numbers.h"

namespace TurnLoop {
namespace {

using CONST::ARMYSTATE;
using CONST::SKILLID;

constexpr float kNeighbourInspiresChance = 0.3f;

// An army does not act even in the turn in which it recovers.
void sufferDisorder(DataArmy& army) {
    // With badcounts at 2, the army goes to 1, then to 0, and returns to NORMAL in the third turn.
    // It can act in the fourth.
    if (army.badcounts < 1) LogicHelper::setArmyState(army, ARMYSTATE::NORMAL);
    else army.setBadcount(army.badcounts - 1);
    LogicHelper::setArmyActed(army, true);
}

void makeReady(DataArmy& army) {
    if (army.state == ARMYSTATE::NORMAL) return LogicHelper::setArmyActed(army, false);
    // Only an army in the LIE state tries to go home. If that fails it suffers disorder like the
    // rest, unless the attempt has removed it.
    const bool wentHome = army.state == ARMYSTATE::LIE && AIHelper::armyLieBack(army);
    if (!wentHome && !army.removed()) sufferDisorder(army);
}

// Either skill of its own is enough without a draw. From others only JILI counts, and then with a
// chance of 0.3.
bool isInspired(const DataArmy& army) {
    if (army.hasSkill(SKILLID::ZOUYUE) || army.hasSkill(SKILLID::JILI)) return true;
    return BattleHelper::inSkillRangeOf(army, SKILLID::JILI, DataHelper::kAuraRange) &&
           DataHelper::isSucc(kNeighbourInspiresChance);
}

void inspire(DataArmy& army) {
    if (!isInspired(army)) return;
    // Cut to what is missing, so an army at its maximum gains nothing and shows no number.
    const int gain = std::min(Cfg::SKILL_EFFECT::ZOUYUE_QILI_ADD, army.MaxQili() - army.qili);
    if (gain < 1) return;
    army.setQili(army.qili + gain);
    playNumber(army.cxy, gain, CONST::FLYNUMBERTYPE::QILI);
}

}  // namespace

void updateArmy() {
    for (DataArmy* army : Datacenter::getArmys()) {
        if (!army->removed()) makeReady(*army);
        // An army that has just recovered passes this test, so it gets the bonuses although it
        // cannot act yet.
        if (army->removed() || army->state != ARMYSTATE::NORMAL) continue;
        LogicHelper::checkBrotherQiliUp(*army);
        LogicHelper::checkWifeHpUp(*army);
        inspire(*army);
        if (LogicHelper::isPlayerForce(army->group) && Datacenter::curGame->story->cfg.army_punish)
            LogicHelper::punish1Soldier(*army);
    }
}

void TriggerEventEnterXX() {
    for (DataArmy* army : Datacenter::getArmys()) {
        for (const std::string_view type : {TRIGGER_TYPE::ENTER_XY, TRIGGER_TYPE::ENTER_AREA}) {
            if (!army->removed()) EventHelper::trigger(type, {army});
        }
    }
}

}  // namespace TurnLoop
