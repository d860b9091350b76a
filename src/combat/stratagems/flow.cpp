/*
 * Supplies the common steps from which stratagems are built and chains them in playWile for those
 * that spread and can be countered. There the morale is paid first, then the taunt and the roll
 * follow. A success strikes the target and perhaps a second army, while a failure may turn the
 * same effect on the army that tried it. The reward comes last and depends on the first roll
 * alone.
 */
#include "combat/stratagems/flow.h"

#include "base/numeric.h"
#include "base/random.h"
#include "combat/losses.h"
#include "combat/rewards.h"
#include "combat/targets/nearby.h"
#include "rules/formulas/attack_chances.h"
#include "rules/formulas/chance.h"
#include "state/records/army.h"
#include "state/records/cfg/battle.h"
#include "state/records/cfg/experience.h"

namespace BattleHelper {
namespace {

using CONST::SKILLID;
using DataHelper::isSucc;

constexpr float kCounterChance = 0.7f;

}  // namespace

void payMorale(DataArmy& army, int cost) {
    army.setQili(army.qili - DataHelper::calcQiliBySkill(army, cost));
}

bool attempt(const DataArmy& army, float chance) {
    ArmyTalk(army, "TALK.JIMOU_ATTACK_START");
    return isSucc(chance);
}

bool attemptAid(const DataArmy& army, float chance) {
    // The roll comes before the talk, because the line spoken tells the outcome.
    const bool success = isSucc(chance);
    ArmyTalk(army, success ? "TALK.JIMOU_SELF_SUCC_SOURCE" : "TALK.JIMOU_SELF_FAILD_SOURCE");
    return success;
}

void cryOut(const DataArmy& target) { ArmyTalk(target, "TALK.JIMOU_ATTACK_SUCC_DEST"); }

void scoff(const DataArmy& target) { ArmyTalk(target, "TALK.JIMOU_ATTACK_FAILD_DEST"); }

DataArmy* drawSecondVictim(const DataArmy& army, const DataArmy& target, ArmyTest eligible) {
    // The first strike is already over when playWile asks for a second victim, so the army is
    // checked for removal first.
    if (army.removed() || !army.hasSkill(SKILLID::LIANHUAN)) return nullptr;
    std::vector<DataArmy*> candidates = friendsBeside(target);
    // A null test lets every friend beside the target stay a candidate.
    if (eligible) std::erase_if(candidates, [=](const DataArmy* other) { return !eligible(*other); });
    return candidates.empty() ? nullptr : DataHelper::randomOneInList(candidates);
}

bool canCounter(const DataArmy& target) { return inGoodOrder(target) && target.hasSkill(SKILLID::FANJI); }

// A target that cannot counter makes no roll.
bool drawCounter(const DataArmy& target) { return canCounter(target) && isSucc(kCounterChance); }

bool drawCritical(const DataArmy& army, float chance) {
    const bool critical = isSucc(chance);
    if (critical) showCritical(army);
    return critical;
}

int criticalDamage(int damage) { return toInt(Cfg::Battle::CRITICAL_DAMAGE_MULTI * damage); }

void rewardStratagem(const DataArmy& army, bool success) {
    AddExp(army, success ? Cfg::Exp::JIMOU_SUCC_EXP_ADD : Cfg::Exp::JIMOU_FAIL_EXP_ADD);
}

void playWile(const Wile& wile, DataArmy& army, DataArmy& target) {
    payMorale(army, wile.cost);
    const bool success = attempt(army, wile.chance(army, target));
    if (success) {
        wile.apply(army, target);
        // The second victim gets no roll of its own.
        if (DataArmy* second = drawSecondVictim(army, target, wile.spreadsTo)) wile.apply(army, *second);
    } else {
        scoff(target);
        // The roles are swapped, so the army that failed becomes the victim. A counter does not
        // spread.
        if (drawCounter(target)) wile.apply(target, army);
    }
    rewardStratagem(army, success);
}

}  // namespace BattleHelper
