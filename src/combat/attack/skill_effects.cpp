/*
 * Applies the extra effects that skills and technologies bring to an attack on an army: food,
 * morale, recruits, disorder and wounds. Each function checks its own conditions and returns
 * quietly when they fail, so callers invoke them without asking first. They have to be called at
 * the right moment, though: raidFood before the blows, winOverSoldiers with the damage just dealt,
 * and the charge and battering effects after a tactic has succeeded.
 */
#include "combat/attack/skill_effects.h"

#include <algorithm>
#include <array>

#include "base/lists.h"
#include "base/numeric.h"
#include "base/random.h"
#include "combat/attack/reach.h"
#include "combat/losses.h"
#include "rules/formulas/auras.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/hero_ranking.h"
#include "state/records/army.h"
#include "state/records/cfg/battle.h"
#include "state/records/group.h"
#include "state/records/hero.h"

namespace BattleHelper {
namespace {

using CONST::FLYNUMBERTYPE;
using CONST::SKILLID;
using CONST::ZHANFAID;
using DataHelper::isSucc;
using namespace Cfg::SKILL_EFFECT;

constexpr float kAuraChance = 0.3f;
constexpr float kBatterChance = 0.3f;
// The least an officer loses, even when the brute is no stronger than he is.
constexpr int kLeastBattering = 5;
constexpr int kHealthLeft = 5;  // to an officer who would have had none

constexpr std::array kCharges{ZHANFAID::TUJI, ZHANFAID::TUPO, ZHANFAID::TUJIN};
constexpr std::array kShoves{ZHANFAID::TUCI, ZHANFAID::ERDUANTUCI, ZHANFAID::XIONGSHOU, ZHANFAID::TUJI,
                             ZHANFAID::TUJIN};

// An aura's skill always works for its owner, and sometimes for the armies near him.
bool isInspiredBy(const DataArmy& army, SKILLID aura) {
    // An owner needs no draw; chance is asked only when the aura comes from a neighbour.
    return army.hasSkill(aura) || (inSkillRangeOf(army, aura, DataHelper::kAuraRange) && isSucc(kAuraChance));
}

}  // namespace

void raidFood(DataArmy& army, DataArmy& target) {
    if (army.wp_l != CONST::WEAPON::QIANG || !army.onLand() || !army.group->hasTech(CONST::TECHID::QIANG_L2))
        return;
    // The smallest of three limits decides: 5000 soldiers, an attack of 80 and 3000 food in the
    // target's stores give 80. The amount moves from one army to the other, so the total stays the
    // same.
    const int food = std::min({army.soldier / 2, army.atk_l, target.food});
    if (food < 1) return;
    target.setFood(target.food - food);
    army.setFood(army.food + food);
    showChange(army.cxy, food, FLYNUMBERTYPE::FOOD);
}

void drainMorale(const DataArmy& army, DataArmy& target) {
    if (target.qili < 1) return;
    // The two skills do not add up; an army with both uses SAODANG.
    if (army.hasSkill(SKILLID::SAODANG)) loseMorale(target, SAODANG_QILI_MINUS);
    else if (army.hasSkill(SKILLID::WEIFENG)) loseMorale(target, WEIFENG_QILI_MINUS);
}

void rouseAnger(DataArmy& target) {
    if (!inGoodOrder(target) || !target.hasSkill(SKILLID::NUFA)) return;
    target.setQili(target.qili + NUFA_QILI_ADD);
    showChange(target.cxy, NUFA_QILI_ADD, FLYNUMBERTYPE::QILI);
}

void winOverSoldiers(DataArmy& army, int damage) {
    if (!army.hasSkill(SKILLID::GONGXIN) && !isInspiredBy(army, SKILLID::MINGZHU)) return;
    // Recruits are capped by the free places: with 120 won over and room for 50, only 50 join. A
    // parried blow, with damage 0, wins nobody.
    const int recruits = std::min(toInt(GONGXIN_ADD_RATE * damage), army.MaxSoldier() - army.soldier);
    if (recruits < 1) return;
    army.setSoldier(army.soldier + recruits);
    showChange(army.cxy, recruits, FLYNUMBERTYPE::SOLDIER);
}

void scatterByCharge(const DataArmy& army, DataArmy& target, ZHANFAID tactic) {
    // A target already in disorder, or with no soldiers left, is passed over.
    if (target.soldier < 1 || !inGoodOrder(target) || !contains(kCharges, tactic)) return;
    if (!army.hasSkill(SKILLID::JICHI) && !isInspiredBy(army, SKILLID::ZHANSHEN)) return;
    // The target's attack must be strictly lower; equal armies hold their ground.
    if (target.atk_l < army.atk_l) throwIntoDisorder(target, CONST::ARMYSTATE::CONFUSE);
}

void batterOfficer(const DataArmy& army, const DataArmy& target, ZHANFAID tactic) {
    // Only officers with MENGZHE are ranked, and the strongest of them does the battering; there
    // is none when nobody has the skill.
    const DataHero* brute = DataHelper::getTopHero(army.whoSkill(SKILLID::MENGZHE), CONST::HERO5W::WU);
    if (!brute || !contains(kShoves, tactic) || target.hasSkill(SKILLID::HUWEI) || !isSucc(kBatterChance))
        return;

    DataHero& victim = *DataHelper::randomOneInList(target.herolist);
    // The loss is 5 plus the brute's lead in Wu. With 95 against 80, an officer on 40 health drops
    // to 20; on 20 he would reach 0 and is left with 5 instead, so this cannot kill.
    const int left = victim.hp - kLeastBattering - std::max(0, brute->Wu() - victim.Wu());
    victim.setHp(left > 0 ? left : kHealthLeft);
}

}  // namespace BattleHelper
