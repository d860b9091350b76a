/*
 * Carries one attack from the critical check to the report for the script port. doArmyAttack
 * settles the critical question first, then sends the blow down one of three paths: a normal
 * exchange with an army, a tactic tried on an army, or an assault on a facility. The Blow travels
 * with it, and on the tactic path by reference, so that a late critical still reaches the report.
 * Armies and facilities can be removed while a step runs, so the steps that follow ask removed()
 * or read what they need beforehand.
 */
#include "combat/attack/army_attack.h"

#include "base/dbg.h"
#include "combat/attack/critical.h"
#include "combat/attack/normal_attack.h"
#include "combat/attack/reach.h"
#include "combat/attack/skill_effects.h"
#include "combat/losses.h"
#include "combat/rewards.h"
#include "combat/tactics/tactic.h"
#include "ports/effects.h"
#include "rules/effects/army_death.h"
#include "rules/effects/notices.h"
#include "rules/field/facilities.h"
#include "rules/formulas/attack_chances.h"
#include "rules/formulas/chance.h"
#include "rules/tally.h"
#include "state/records/army.h"
#include "state/records/cfg.h"
#include "state/records/const/enum_names.h"
#include "state/records/group.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"
#include "state/store/rule_lookups.h"
#include "turn/events/triggers.h"

namespace BattleHelper {
namespace {

using CONST::ZHANFAID;

// The price is the tactic's sp, taken from the army's qili: a tactic with sp 15 leaves 65 of 80.
void payFor(DataArmy& army, ZHANFAID tactic) {
    army.setQili(army.qili - Datacenter::getZhanfaInfo(tactic)->sp);
}

// Only walls and arrow towers shoot back at once; the other towers wait for their turn.
bool shootsBack(DataSheshi& sheshi, DataArmy& army) {
    return canAttackBack(&army, army.cxy, &sheshi) &&
           (sheshi.building || sheshi.type == CONST::SHESHITYPE::JIANLOU);
}

// The order of the checks matters: a facility already removed needs nothing more, a beaten one is
// destroyed even if the attacker has gone, and only a surviving pair goes on to fire and return
// shots.
void assault(DataArmy& army, DataSheshi& sheshi, GridXY xy, Blow blow) {
    attackAtom(army, sheshi, xy, blow);
    if (sheshi.removed()) return;
    // An attacker gone before its blow landed has still struck it.
    if (isBeaten(sheshi)) return destroyFacility(sheshi, army);
    if (army.removed()) return;

    LogicHelper::addSheshiFire(sheshi, xy, kBurnLevelsOfABlow);
    if (!shootsBack(sheshi, army)) return;
    attackAtom(sheshi, army);
    if (army.soldier < 1) LogicHelper::doArmyDead(army);
}

// A tactic on a facility is paid for and carried out without a success draw, unlike one tried on
// an army.
void attackFacility(DataArmy& army, DataSheshi& sheshi, GridXY xy, Blow blow) {
    if (blow.tactic == ZHANFAID::ID_INVALID) return assault(army, sheshi, xy, blow);
    payFor(army, blow.tactic);
    executeTactic({army, &sheshi, xy, blow.tactic, blow.critical});
}

// What is left of it is a plain strike, which nobody answers.
void bungleTactic(DataArmy& army, DataArmy& target, Blow blow) {
    // The strike is given the range alone, so it counts neither as the tactic nor as critical,
    // while experience and settlement still receive the tactic that was tried.
    ports::effects().playZhanfaFail(army.cxy);
    attackAtom(army, target, {.ranged = blow.ranged});
    doAddAttackExp(army, Role::Attacker, blow.tactic, blow.critical);
    settleBlow(army, target, blow.tactic);
}

void carryOutTactic(DataArmy& army, DataArmy& target, GridXY xy, Blow blow) {
    // Gathered before the tactic runs, because either army may be gone by the time the trigger
    // fires.
    const TriggerParams officers{army.herolist, target.herolist};
    // Read before the tactic and used again after it, when the attacker may have fallen.
    const bool ashore = army.onLand();
    if (ashore && blow.critical) showCritical(army, Wait::No);
    army.group->setSp(army.group->sp + Cfg::SP::ADD_ZHANFA);
    LogicHelper::updateGroupBoard(*army.group);

    executeTactic({army, &target, xy, blow.tactic, blow.critical});
    if (ashore && !target.removed()) {  // even when the attacker fell in his own tactic
        scatterByCharge(army, target, blow.tactic);
        batterOfficer(army, target, blow.tactic);
    }
    EventHelper::trigger(TRIGGER_TYPE::ZHANFA_SUCC, officers);
}

// A ship's tactic may turn critical as it succeeds, which `blow` then tells.
void tryTactic(DataArmy& army, DataArmy& target, GridXY xy, Blow& blow) {
    // Payment, lost morale and roused anger come before the draw, so they take effect whether the
    // tactic succeeds or fails.
    payFor(army, blow.tactic);
    drainMorale(army, target);
    rouseAnger(target);

    const bool lucky = DataHelper::isSucc(DataHelper::calcZhanfaSuccRate(army, blow.tactic));
    // A target that is not in good order cannot make the tactic fail, whatever the draw says.
    if (!lucky && inGoodOrder(target)) return bungleTactic(army, target, blow);
    if (!army.onLand() && isCriticalAfloat(army, target, blow.tactic)) blow.critical = true;
    carryOutTactic(army, target, xy, blow);
}

}  // namespace

void doArmyAttack(DataArmy& army, MapObject target, GridXY targetXy, ZHANFAID tactic, bool ranged) {
    const CHECK_CRITICAL_RS luck = checkCritical(army, target, tactic, ranged);
    if (luck.critical) Dbg::ArmyLog("CRITICAL:{0}", luck.skillid);
    if (!target) return;
    ++Tally::battles;

    Blow blow{.tactic = tactic, .ranged = ranged, .critical = luck.critical};
    ports::AttackAction report{.zfid = tactic};
    if (DataArmy* enemy = target.army()) {
        // The id is noted before any blow, as the enemy may be removed before the report is sent.
        report.destarmyid = enemy->id;
        raidFood(army, *enemy);
        if (tactic == ZHANFAID::ID_INVALID) exchangeBlows(army, *enemy, blow);
        else tryTactic(army, *enemy, targetXy, blow);
    } else {
        report.destfacilityid = target.sheshi()->id;
        attackFacility(army, *target.sheshi(), targetXy, blow);
    }
    // Copied only now, because tryTactic may have turned the blow critical since the report was
    // begun.
    report.critical = blow.critical;
    ports::script().Handle_OnArmyAction(army.id, report);
}

}  // namespace BattleHelper
