// What a hero can do: his attributes, his scores, and what items and skills give him.
#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/lists.h"
#include "base/numeric.h"
#include "state/records/cfg/limits.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/rule_info.h"
#include "state/records/weapons.h"
#include "state/store/rule_lookups.h"
#include "state/text/labels.h"

using namespace CONST;

namespace {

// Both wound limits are inclusive: 1 to 10 is a light wound, 11 to 40 a heavy one, and 41 or more
// is dangerous.
constexpr int kLightWoundUpTo = 10;
constexpr int kHeavyWoundUpTo = 40;
constexpr int kOutstandingAttribute = 90;
constexpr int kGoodAttribute = 80;
constexpr int kPeerlessWu = 96;

// An office raises the single attribute named in its record. A hero without an office, or whose
// record is not linked, gets 0.
int officeBonus(const DataHero& hero, GUANZHI_ATTR attr) {
    const bool raises = hero.guanzhiid != GUANZHI::NONE && hero.guanzhiInfo && hero.guanzhiInfo->att == attr;
    return raises ? hero.guanzhiInfo->add : 0;
}

// The last technology of an arm; INVALID for weapons that have no branch of their own.
TECHID masteryOf(WEAPON weapon) {
    switch (weapon) {
        case WEAPON::QIANG: return TECHID::QIANG_L4;
        case WEAPON::JI: return TECHID::JI_L4;
        case WEAPON::NU: return TECHID::NU_L4;
        case WEAPON::JUNMA: return TECHID::JUNMA_L4;
        default: return TECHID::INVALID;
    }
}

// Mastery of the arm's last technology counts as one more grade of aptitude, so an aptitude of 2
// becomes 3. A hero without a force gets no such bonus.
int proficiency(const DataHero& hero, WEAPON weapon) {
    const TECHID mastery = masteryOf(weapon);
    const bool mastered = mastery != TECHID::INVALID && hero.group && hero.group->hasTech(mastery);
    return hero.aptitude(DataHelper::weapon2weaponType(weapon)) + (mastered ? 1 : 0);
}

// Calls `visit` with each value that the hero's items in effect give for the attribute.
void eachItemValue(const DataHero& hero, ITEMATTR attr, auto visit) {
    for (const DataItem* item : hero.getItemActives()) {
        const ItemInfo* info = item->itemInfo;
        if (!info) continue;
        // attrs and vals run in parallel, and the shorter one ends the loop, so an attribute
        // without a value is passed over. One that is listed twice is visited twice.
        for (size_t i = 0; i < std::min(info->attrs.size(), info->vals.size()); ++i) {
            if (info->attrs[i] == attr) visit(info->vals[i]);
        }
    }
}

}  // namespace

// The wound factor applies to the whole sum, so growth, office and item bonuses shrink along with
// the inborn value.
int DataHero::Tong() const {
    return calcAttrByHurt(heroinfo->tong + tong_add + officeBonus(*this, GUANZHI_ATTR::TONG) +
                          getItemAttrVal(ITEMATTR::HERO_ADD_TONG));
}

int DataHero::Zheng() const {
    return calcAttrByHurt(heroinfo->zheng + zheng_add + officeBonus(*this, GUANZHI_ATTR::ZHENG) +
                          getItemAttrVal(ITEMATTR::HERO_ADD_ZHENG));
}

int DataHero::Wu() const {
    return calcAttrByHurt(heroinfo->wu + wu_add + getItemAttrVal(ITEMATTR::HERO_ADD_WU));
}

int DataHero::Zhi() const {
    return calcAttrByHurt(heroinfo->zhi + zhi_add + getItemAttrVal(ITEMATTR::HERO_ADD_ZHI));
}

int DataHero::Mei() const {
    return calcAttrByHurt(heroinfo->mei + mei_add + getItemAttrVal(ITEMATTR::HERO_ADD_MEI));
}

int DataHero::attribute(HERO5W which) const {
    switch (which) {
        case HERO5W::TONG: return Tong();
        case HERO5W::WU: return Wu();
        case HERO5W::ZHI: return Zhi();
        case HERO5W::ZHENG: return Zheng();
        case HERO5W::MEI: return Mei();
    }
    return 0;
}

HEROHURTLEVEL DataHero::HurtLevel() const {
    if (hurt_xuns == 0) return HEROHURTLEVEL::NONE;
    if (hurt_xuns <= kLightWoundUpTo) return HEROHURTLEVEL::LOW;
    return hurt_xuns <= kHeavyWoundUpTo ? HEROHURTLEVEL::HEAVY : HEROHURTLEVEL::DANGER;
}

int DataHero::calcAttrByHurt(int value) const {
    // Fractions are rounded up: with a factor of 0.5, 75 would become 38. An unwounded hero skips
    // the float conversion altogether.
    const auto scaled = [=](float factor) { return toInt(std::ceil(static_cast<float>(value) * factor)); };
    switch (HurtLevel()) {
        case HEROHURTLEVEL::LOW: return scaled(Cfg::HERO::HURT_LOW_5W_MULTI);
        case HEROHURTLEVEL::HEAVY: return scaled(Cfg::HERO::HURT_HEAVY_5W_MULTI);
        case HEROHURTLEVEL::DANGER: return scaled(Cfg::HERO::HURT_DANGER_5W_MULTI);
        default: return value;
    }
}

std::string DataHero::attributeText(int value) const {
    // The wound is tested first, so a wounded hero's 95 gets the wound format and not the one for
    // 90 and above.
    if (hurt_xuns != 0) return strFormat(ui_helper::FormatHurt5W, value);
    if (value >= kOutstandingAttribute) return strFormat(ui_helper::FormatEnhance, value);
    if (value >= kGoodAttribute) return strFormat(ui_helper::FormatHighlight, value);
    return std::to_string(value);
}

int DataHero::aptitude(WEAPONTYPE type) const {
    // A negative type turns into a huge index here, so the one bounds check covers both ends.
    const auto index = static_cast<size_t>(type);
    return index < wpcap.size() ? wpcap[index] : static_cast<int>(WEAPONCAP::C);
}

int DataHero::CalcAttackScore(WEAPON weapon) const {
    // Weapons without a technology branch count a flat 1 here, whatever the hero's aptitude. With
    // Wu 80, proficiency 3 and ap 10, the score is 80 * 3 * 10 * 2 = 4800.
    const int skill = masteryOf(weapon) == TECHID::INVALID ? 1 : proficiency(*this, weapon);
    return Wu() * skill * Datacenter::getWeaponInfo(weapon)->ap * 2;
}

int DataHero::CalcDefendScore(WEAPON weapon) const {
    // Unlike the attack score, this uses aptitude for every weapon, including those without a
    // branch.
    return Tong() * proficiency(*this, weapon) * Datacenter::getWeaponInfo(weapon)->dp;
}

int DataHero::CalcPkScore() const {
    using enum ITEMATTR;
    const bool armed =
        hasItemAttrIn({PK_ADD_DAMAGE, PK_ADD_MP, PK_MINUS_DAMAGE, PK_PRE_ATTACK_1, PK_PRE_ATTACK_2});
    // The 64-bit type keeps the product below from overflowing an int when Wu is very high.
    const std::int64_t wu = Wu();
    // Wu counts squared and hp only in part, so even at 0 hp some strength remains. Wu 90 with hp
    // 100 and no duel item gives 121.5, then 6.075, and after the deduction of 1 a score of 5.
    const float strength = (armed ? 10.0f : 0.0f) + static_cast<float>(wu * (hp + 200) * wu) * 0.00005f;
    const float reluctance = isMaster() || wu >= kPeerlessWu ? 0.0f : 1.0f;
    return toInt(strength * 0.05f - reluctance);
}

WEAPONTYPE DataHero::getStrongWeaponType() const {
    // max_element returns the first maximum, so on a tie the lower weapon type wins. When no entry
    // is above C, the answer is the sword.
    const auto best = std::ranges::max_element(wpcap);
    if (*best <= static_cast<int>(WEAPONCAP::C)) return WEAPONTYPE::JIAN;
    return static_cast<WEAPONTYPE>(best - wpcap.begin());
}

std::span<DataItem* const> DataHero::getItemActives() const {
    // The items in effect are the first ones in the list, so their order matters: with itemactives
    // 1, only the first of three counts. A negative itemactives is treated as 0, and the span
    // never runs past the list.
    return {items.data(), std::min<size_t>(items.size(), std::max(heroinfo->itemactives, 0))};
}

bool DataHero::hasItem(int itemid) const {
    return std::ranges::any_of(items, [=](const DataItem* item) { return item->id == itemid; });
}

bool DataHero::hasItemAttr(ITEMATTR attr) const {
    return std::ranges::any_of(getItemActives(), [=](const DataItem* item) { return item->hasAttr(attr); });
}

bool DataHero::hasItemAttrIn(std::initializer_list<ITEMATTR> attrs) const {
    return std::ranges::any_of(attrs, [this](ITEMATTR attr) { return hasItemAttr(attr); });
}

int DataHero::getItemAttrVal(ITEMATTR attr) const {
    // Starting from 0 means a negative value cannot lower an attribute. Items giving 5 and 8 yield
    // 8.
    int best = 0;
    eachItemValue(*this, attr, [&](int value) { best = std::max(best, value); });
    return best;
}

bool DataHero::hasSkill(SKILLID skill) const {
    bool has = heroinfo->skillid == skill || checkSubskill(skillInfo, skill);
    // The values here are skill ids, so each one must be looked at; the highest, as getItemAttrVal
    // returns it, would mean nothing. Only granted skills from CUST_SKILL_START on are searched
    // for subskills, and subskills are not searched further.
    eachItemValue(*this, ITEMATTR::SKILL_ADD, [&](int value) {
        const auto granted = static_cast<SKILLID>(value);
        const bool custom = granted >= SKILLID::CUST_SKILL_START;
        has = has || granted == skill || (custom && checkSubskill(Datacenter::getSkillInfo(granted), skill));
    });
    return has;
}

bool DataHero::checkSubskill(const SkillInfo* info, SKILLID skill) {
    return info && contains(info->attr.subskills, skill);
}
