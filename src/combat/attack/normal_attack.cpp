/*
 * Plays out a normal attack between two armies: the first strike, its spoils and experience, the
 * reply, a possible second strike and then the helpers. Any of these may destroy an army or put it
 * out of the fight, so bothFight is asked again before each later stage. Helpers are drawn as a
 * complete list before the first of them strikes, which is why the loop also checks each one when
 * its turn comes.
 */
#include "combat/attack/normal_attack.h"

#include "combat/attack/army_attack.h"
#include "combat/attack/reach.h"
#include "combat/attack/skill_effects.h"
#include "combat/losses.h"
#include "combat/rewards.h"
#include "combat/targets/attack_targets.h"
#include "combat/targets/nearby.h"
#include "rules/formulas/attack_chances.h"
#include "rules/formulas/auras.h"
#include "rules/formulas/chance.h"
#include "state/map/hex.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/group.h"

namespace BattleHelper {
namespace {

using CONST::SKILLID;
using CONST::TECHID;
using CONST::WEAPON;
using DataHelper::isSucc;

constexpr float kSurpriseChance = 0.5f;
constexpr float kSecondStrikeChance = 0.5f;
constexpr int kAssistRange = 3;

bool bothFight(const DataArmy& a, const DataArmy& b) { return isFighting(a) && isFighting(b); }

// The skill depends on the ground, TUXI on land and QIANGXI afloat, and works half the time. QIANG
// in a forest with QIANG_L3 surprises without a draw.
bool takesBySurprise(const DataArmy& army) {
    const bool swift =
        army.hasSkill(army.onLand() ? SKILLID::TUXI : SKILLID::QIANGXI) && isSucc(kSurpriseChance);
    return swift ||
           (army.wp_l == WEAPON::QIANG && isForest(army.cxy) && army.group->hasTech(TECHID::QIANG_L3));
}

bool returnsFire(const DataArmy& army) {
    return army.onLand() && army.wp_l == WEAPON::NU && army.group->hasTech(TECHID::NU_L2);
}

void counterAttack(DataArmy& defender, DataArmy& attacker, bool ranged) {
    const bool surprised = takesBySurprise(attacker);
    // Surprise matters only in melee. A ranged blow is answered solely by a defender that can
    // return fire, surprised or not.
    const bool ready = ranged ? returnsFire(defender) : !surprised;
    if (!ready || !ArmyCmd::checkAttackBack(defender, attacker)) return;

    attackAtom(defender, attacker, {.ranged = ranged});
    doAddAttackExp(defender, Role::Attacker);
    settleBlow(defender, attacker);
}

// LIANJI has to be the army's own, while LIANSHE may also come from a friendly army near by. The
// second strike reuses the first blow, critical flag included.
void strikeAgain(DataArmy& army, DataArmy& target, Blow blow) {
    const bool skilled =
        army.hasSkill(SKILLID::LIANJI) || inSkillRangeOf(army, SKILLID::LIANSHE, DataHelper::kAuraRange);
    if (!skilled || !isSucc(kSecondStrikeChance)) return;

    attackAtom(army, target, blow);
    doAddAttackExp(army, Role::Attacker);
    settleBlow(army, target);
}

void callAssists(DataArmy& army, DataArmy& target) {
    for (DataArmy* helper : getAssitAttackArmy(army, target)) {
        if (!bothFight(*helper, target)) continue;
        ArmyTalk(*helper, "TALK.ASSIST_ATTACK");
        // A helper next to the target fights hand to hand, and one further off shoots.
        attackAtom(*helper, target,
                   {.ranged = !MapData::isHexNeighor(helper->cxy, target.cxy), .assisting = true});
        // The experience for the assist goes to the army that led the attack, but the blow is
        // settled in the helper's name.
        doAddAttackExp(army, Role::Assisted);
        settleBlow(*helper, target);
    }
}

}  // namespace

std::vector<DataArmy*> getAssitAttackArmy(const DataArmy& army, const DataArmy& target) {
    // The ring covers one to three steps around the target, not around the attacker.
    const std::vector<GridXY> around = MapData::getRangeEx(target.cxy, kAssistRange, 1);
    std::vector<DataArmy*> helpers;
    for (DataArmy* other : armiesOn(around, army.groupid, GET_OBJ_OPTION::MYSIDE)) {
        if (other == &army || !inGoodOrder(*other)) continue;
        const float rate = DataHelper::calcAssistAttackRate(army, *other);
        // The draw stands last, so no chance is spent on an army that has a zero rate or could not
        // strike the target from its tile.
        if (rate > 0 && ArmyCmd::checkAttackBack(*other, target) && isSucc(rate)) helpers.push_back(other);
    }
    return helpers;
}

void exchangeBlows(DataArmy& army, DataArmy& target, Blow blow) {
    if (blow.critical) showCritical(army);
    const int damage = attackAtom(army, target, blow);
    // Either side may have been removed during the strike, and everything below still reads both.
    if (army.removed() || target.removed()) return;

    drainMorale(army, target);
    winOverSoldiers(army, damage);
    doAddAttackExp(army, Role::Attacker, blow.tactic, blow.critical);
    // Comes after the recruits and experience, so the winner keeps them, and before the reply,
    // which an emptied army cannot give.
    if (target.soldier < 1) return claimVictory(army, target);

    // A disordered target neither replies nor learns from the attack.
    if (inGoodOrder(target)) {
        doAddAttackExp(target, Role::Defender);
        counterAttack(target, army, blow.ranged);
    }
    if (bothFight(army, target)) strikeAgain(army, target, blow);
    if (bothFight(army, target)) callAssists(army, target);
}

}  // namespace BattleHelper
