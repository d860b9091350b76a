/*
 * Carries out two stratagems that put an enemy in disorder and one that restores order. doRaoluan
 * and doWeibao hand playWile a cost in morale, a chance, an effect and a test of the target's
 * state; the effects meet in unsettle. doZhenjing goes through its steps itself, from paying the
 * morale to the reward.
 */
#include "combat/stratagems/disorder.h"

#include "base/tasks.h"
#include "combat/losses.h"
#include "combat/stratagems/flow.h"
#include "combat/stratagems/stratagems.h"
#include "rules/effects/growth.h"
#include "rules/field/armies.h"
#include "rules/formulas/stratagem_chances.h"
#include "rules/formulas/stratagem_damage.h"
#include "state/records/army.h"
#include "state/records/cfg/experience.h"
#include "state/records/cfg/limits.h"

namespace BattleHelper {
namespace {

using CONST::ARMYSTATE;

// True when it is critical, and so lasts a turn longer.
bool unsettle(const DataArmy& source, DataArmy& dest, ARMYSTATE state,
              float (*criticalChance)(const DataArmy&, const DataArmy&)) {
    // The state and its turns are set first, and a critical success then adds one turn to the
    // total. With a calculated count of 2 on an army that had none, the total becomes 3.
    cryOut(dest);
    throwIntoDisorder(dest, state, DataHelper::calcBadCount(source, dest));
    const bool critical = drawCritical(source, criticalChance(source, dest));
    if (critical) dest.setBadcount(dest.badcounts + 1);
    return critical;
}

bool inDisorder(const DataArmy& army) { return !inGoodOrder(army); }

// It takes the army the rest of its turn to re-form, and it forgets whatever standing order it had.
void restoreOrder(DataArmy& army) {
    LogicHelper::setArmyState(army, ARMYSTATE::NORMAL);
    LogicHelper::setArmyDelegate(army, CONST::ARMYDELEGATE::MANUAL);
    army.dxy = GridXY::Invalid;
    LogicHelper::setArmyActed(army, true);
}

}  // namespace

void applyRaoluan(DataArmy& source, DataArmy& dest) {
    // Whether it was critical also goes into the reward.
    const bool critical = unsettle(source, dest, ARMYSTATE::CONFUSE, DataHelper::CalcRaoluanCritical);
    rewardStratagem(source, critical);
    LogicHelper::AddH5Exp(source, CONST::HERO5W::ZHI, Cfg::Exp::JIMOU_RAOLUAN_ZHI_ADD);
}

void applyWeibao(DataArmy& source, DataArmy& dest) {
    unsettle(source, dest, ARMYSTATE::LIE, DataHelper::CalcWeibaoCritical);
    LogicHelper::AddH5Exp(source, CONST::HERO5W::ZHI, Cfg::Exp::JIMOU_WEIBAO_ZHI_ADD);
}

void doRaoluan(DataArmy& army, DataArmy& target) {
    // The test here is the reverse of the inDisorder that doZhenjing uses.
    playWile({Cfg::ARMY::QILI_RAOLUAN, DataHelper::CalcRaoluanSucc, applyRaoluan, inGoodOrder}, army, target);
}

void doWeibao(DataArmy& army, DataArmy& target) {
    playWile({Cfg::ARMY::QILI_WEIBAO, DataHelper::CalcWeibaoSucc, applyWeibao, inGoodOrder}, army, target);
}

void doZhenjing(DataArmy& army, DataArmy& target) {
    // Morale is paid before the draw, so a failed attempt costs as much as a successful one.
    payMorale(army, Cfg::ARMY::QILI_ZHENJING);
    const bool success = attemptAid(army, DataHelper::CalcZhenjingSucc(army, target));
    if (success) {
        restoreOrder(target);
        // A second army is helped only after the first, and it must be in disorder too. Null means
        // that none was drawn.
        if (DataArmy* second = drawSecondVictim(army, target, inDisorder)) {
            ArmyTalk(army, "TALK.JIMOU_SELF_SUCC_SOURCE");
            restoreOrder(*second);
        }
    }
    // Called after a failure as well, with the outcome as its argument.
    rewardStratagem(army, success);
    tasks::breathe();
}

}  // namespace BattleHelper
