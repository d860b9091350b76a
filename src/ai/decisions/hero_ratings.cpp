/*
 * Turns an officer's attributes into two scores, each the sum of two curved attributes and a flat
 * bonus for a fitting skill.
 */
#include "ai/decisions/hero_ratings.h"

#include "base/numeric.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"

namespace AIHelper {
namespace {

using CONST::SKILLTYPE;

constexpr int kFairAttribute = 75;  // what lies above counts by its square
constexpr int kMaxExcess = 35;
constexpr int kSkillValue = 250;

int skillValue(const DataHero& hero, bool (*suits)(const SkillInfo&)) {
    return hero.skillInfo && suits(*hero.skillInfo) ? kSkillValue : 0;
}

}  // namespace

// An attribute of 75 rates 75, one of 95 rates 75 + 20 * 20 / 2 = 275, and from 110 upward the
// rating stays at 687, as integer division drops the half.
int hero5wCurve(int value) {
    const int excess = keepWithin(value - kFairAttribute, 0, kMaxExcess);
    return keepWithin(value, 0, kFairAttribute) + excess * excess / 2;
}

// Relies on the order of SKILLTYPE: any value placed between XINGJUN and FUZHU counts as a skill
// for war.
bool isSkillForWar(const SkillInfo& skill) {
    return skill.type >= SKILLTYPE::XINGJUN && skill.type <= SKILLTYPE::FUZHU;
}

bool isSkillForNeizheng(const SkillInfo& skill) {
    return skill.type == SKILLTYPE::NEIZHENG || skill.type == SKILLTYPE::SHOURU;
}

void calcHeroWarValue(DataHero& hero) {
    hero.ai_war_value = hero5wCurve(hero.Tong()) + hero5wCurve(hero.Wu()) + skillValue(hero, isSkillForWar);
}

void calcHeroNeizhengValue(DataHero& hero) {
    hero.ai_neizheng_value =
        hero5wCurve(hero.Zheng()) + hero5wCurve(hero.Mei()) + skillValue(hero, isSkillForNeizheng);
}

}  // namespace AIHelper
