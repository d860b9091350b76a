/*
 * Strikes one enemy with several armies at once. Each partner and then the commander adds a share
 * worked out as a normal melee attack; the sum is weighted by the number of partners and taken off
 * the target in one step. A target left without soldiers is destroyed, and one still in good order
 * answers the commander alone.
 */
#include "combat/attack/joint_attack.h"

#include <algorithm>
#include <array>

#include "base/numeric.h"
#include "base/random.h"
#include "base/tasks.h"
#include "combat/attack/strike.h"
#include "combat/losses.h"
#include "ports/effects.h"
#include "rules/effects/growth.h"
#include "rules/field/armies.h"
#include "rules/formulas/attack_chances.h"
#include "rules/formulas/battle_damage.h"
#include "rules/formulas/chance.h"
#include "rules/tally.h"
#include "state/records/army.h"
#include "state/records/cfg/experience.h"

namespace BattleHelper {
namespace {

using CONST::SKILLID;

// The weight of the blow, by the number of armies that join in.
constexpr std::array qigong_tab{0.0f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.32f, 1.34f, 1.36f, 1.4f, 1.42f};
constexpr float kPincerChance = 0.5f;

int shareOf(const DataArmy& army, const DataArmy& target, bool critical) {
    return DataHelper::calcAttack_1(army, army.cxy, target, target.cxy, CONST::ZHANFAID::ID_INVALID, false,
                                    critical);
}

// The partners' lunges overlap, so that they land together with the commander's.
int joinIn(DataArmy& partner, const DataArmy& target, bool critical) {
    LogicHelper::faceArmyTo(partner, target.cxy);
    // The task may still be running after joinIn returns, so the tile is copied into it; the
    // partner is held by reference and has to outlive the lunge.
    tasks::start([&partner, xy = target.cxy, critical] {
        ports::effects().playArmyAttackNormal(partner, xy, {}, critical);
    });
    LogicHelper::setArmyActed(partner, true);
    // The critical flag only shows in the partner's lunge. Its share is worked out as an ordinary
    // one, and the commander's share alone gains from a critical hit.
    return shareOf(partner, target, false);
}

void reply(DataArmy& target, DataArmy& army) {
    // With JIJIAO the commander has an even chance to confuse the target, which then does not
    // strike back at all.
    if (army.hasSkill(SKILLID::JIJIAO) && DataHelper::isSucc(kPincerChance)) {
        return throwIntoDisorder(target, CONST::ARMYSTATE::CONFUSE);
    }
    attackAtom(target, army);
    if (army.soldier < 1) destroyArmy(army, target);
}

}  // namespace

void doQigong(DataArmy& army, DataArmy& target, const TargetInfo& order) {
    ++Tally::battles;
    const std::vector<DataArmy*> partners = order.friends;  // the army's lists may be rebuilt during a wait
    const bool critical = Rng::rules().value() < DataHelper::calcCriticalSuccRate(army);

    int damage = 0;
    for (DataArmy* partner : partners) damage += joinIn(*partner, target, critical);
    damage += shareOf(army, target, critical);
    LogicHelper::faceArmyTo(army, target.cxy);
    LogicHelper::attackInMelee(army, target.cxy, &target, critical);

    if (!target.hasSkill(SKILLID::TIEBI)) {
        // The index is the number of partners, held to the last entry. Two partners weigh 0.9, so
        // shares summing to 1200 come to about 1080. A target with TIEBI takes the plain sum.
        damage = toInt(qigong_tab[std::min(partners.size(), qigong_tab.size() - 1)] * damage);
    }
    // Held to the soldiers that remain, so the count cannot fall below zero and the number shown
    // is the true loss: 300 against 120 takes 120.
    damage = std::min(damage, target.soldier);
    target.setSoldier(target.soldier - damage);
    LogicHelper::AddH5Exp(army, CONST::HERO5W::ZHI, Cfg::Exp::JIMOU_YIQI_ZHI_ADD);
    showChange(target.cxy, -damage, CONST::FLYNUMBERTYPE::SOLDIER);

    if (target.soldier < 1) destroyArmy(target, army);
    else if (inGoodOrder(target)) reply(target, army);
}

}  // namespace BattleHelper
