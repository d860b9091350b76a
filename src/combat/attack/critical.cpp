/*
 * Decides whether a blow is critical, and which skill gets the credit. checkCritical asks
 * decidingSkill for a certain cause and leaves it to chance only when there is none. decidingSkill
 * tries the causes in a fixed order and the first match wins, so reordering them changes the skill
 * that is reported. The tables tie runs of tactics to skills; the naval one is read only by
 * isCriticalAfloat, which tryTactic calls for a ship once its tactic has gone through.
 */
#include "combat/attack/critical.h"

#include <algorithm>
#include <array>
#include <optional>

#include "combat/targets/nearby.h"
#include "rules/formulas/attack_chances.h"
#include "rules/formulas/chance.h"
#include "state/records/army.h"
#include "state/records/group.h"
#include "state/records/hero.h"

namespace BattleHelper {
namespace {

using CONST::SKILLID;
using CONST::ZHANFAID;
using enum CONST::SKILLID;

/// The skills that make a run of tactics critical.
struct Mastery {
    ZHANFAID first;
    ZHANFAID last;
    // A row that names one skill leaves the other entry value-initialised; skillOf passes over
    // ID_INVALID.
    std::array<SKILLID, 2> always;
    SKILLID ifMightier;

    // Both ends count, and the test follows the numeric order of ZHANFAID, so a tactic inserted
    // between them in the enum joins the run.
    bool covers(ZHANFAID tactic) const { return tactic >= first && tactic <= last; }
};

constexpr Mastery kLandMasteries[] = {
    {ZHANFAID::TUCI, ZHANFAID::ERDUANTUCI, {QIANGSHEN, DOUSHEN}, QIANGJIANG},
    {ZHANFAID::XIONGSHOU, ZHANFAID::XUANFENG, {JISHEN, DOUSHEN}, JIJIANG},
    {ZHANFAID::HUOSHI, ZHANFAID::LUANSHE, {GONGSHEN}, GONGJIANG},
    {ZHANFAID::TUJI, ZHANFAID::TUJIN, {QISHEN}, QIJIANG},
};
// With ID_INVALID as its last skill this row has no contest of strength, since isMightier turns
// that value down at once.
constexpr Mastery kSiegeMastery{ZHANFAID::L_HUOSHI, ZHANFAID::L_TOUSHI, {WUSHEN}, ID_INVALID};
constexpr Mastery kNavalMastery{ZHANFAID::S_HUOSHI, ZHANFAID::S_TOUSHI, {SHUISHEN}, SHUIJIANG};

// Whether an officer with the skill is stronger than everyone in the target army.
bool isMightier(const DataArmy& army, SKILLID skill, const DataArmy* target) {
    // A facility as target arrives here as null, so skills that need a weaker opponent do nothing
    // against it.
    if (!target || skill == ID_INVALID) return false;
    const DataHero* champion = target->getTopHero(CONST::HERO5W::WU);
    // Beating the target's best Wu beats all its officers. A tie is not enough: against a best of
    // 90, an officer with 91 passes and one with 90 does not.
    return champion && std::ranges::any_of(army.whoSkill(skill),
                                           [&](const DataHero* hero) { return hero->Wu() > champion->Wu(); });
}

// Skills that work unconditionally are tried before the one that depends on the enemy's strength.
std::optional<SKILLID> skillOf(const Mastery& mastery, const DataArmy& army, const DataArmy* target,
                               ZHANFAID tactic) {
    if (!mastery.covers(tactic)) return {};
    for (const SKILLID skill : mastery.always) {
        if (skill != ID_INVALID && army.hasSkill(skill)) return skill;
    }
    if (isMightier(army, mastery.ifMightier, target)) return mastery.ifMightier;
    return {};
}

// The skill that makes the blow critical for certain: `ID_INVALID` when a technology does.
std::optional<SKILLID> decidingSkill(const DataArmy& army, MapObject target, ZHANFAID tactic, bool ranged) {
    const DataArmy* enemy = target.army();
    const bool isTactic = tactic != ZHANFAID::ID_INVALID;

    if (army.hasSkill(LUANZHAN) && isForest(army.cxy)) return LUANZHAN;
    if (isMightier(army, QUZHU, enemy)) return QUZHU;
    if (isMightier(army, SHENJIANG, enemy)) return SHENJIANG;
    if (isTactic && isMightier(army, YONGJIANG, enemy)) return YONGJIANG;
    if (army.onLand()) {
        if (isTactic && isMightier(army, FEIJIANG, enemy)) return FEIJIANG;
        if (army.wp_l == CONST::WEAPON::JUNMA && ranged) {
            if (army.hasSkill(BAIMA)) return BAIMA;
            // This is a filled optional that holds ID_INVALID: critical for certain, but with no
            // skill to name. An empty optional would send the caller on to the draw.
            if (army.group->hasTech(CONST::TECHID::JUNMA_L3)) return ID_INVALID;
        }
        for (const Mastery& mastery : kLandMasteries) {
            if (const auto skill = skillOf(mastery, army, enemy, tactic)) return skill;
        }
    }
    // Asked outside the land branch, so it covers ships as well.
    if (const auto skill = skillOf(kSiegeMastery, army, enemy, tactic)) return skill;
    if (army.hasSkill(BAWANG)) return BAWANG;
    if (target.sheshi() && army.hasSkill(GONGCHENG)) return GONGCHENG;
    return {};
}

}  // namespace

CHECK_CRITICAL_RS checkCritical(const DataArmy& army, MapObject target, ZHANFAID tactic, bool ranged) {
    // Returning here leaves the random draw unused when the matter is already settled.
    if (const auto skill = decidingSkill(army, target, tactic, ranged)) return {true, *skill};
    return {DataHelper::isSucc(DataHelper::calcCriticalSuccRate(army)), ID_INVALID};
}

bool isCriticalAfloat(const DataArmy& army, const DataArmy& target, ZHANFAID tactic) {
    return isMightier(army, YONGJIANG, &target) || isMightier(army, SHENJIANG, &target) ||
           skillOf(kNavalMastery, army, &target, tactic).has_value();
}

}  // namespace BattleHelper
