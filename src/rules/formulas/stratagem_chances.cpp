/*
 * Works out the reach of each stratagem and its chances of success and of a critical effect. For
 * fire and the ruses, skills may settle success at 0 or 1; otherwise the lower of a linear
 * estimate and contestOfWits is taken, bonuses in percentage points are added, and chanceOf turns
 * the sum into a chance from 0.01 to 0.99. CalcZhenjingSucc, CalcYaoshuSucc and CalcLuoleiSucc
 * have formulas of their own and do not ask CalcJimouSuccCommon. Critical chances that depend on a
 * target let CalcJimouCriticalCommon override a figure built on criticalEdge.
 */
#include "rules/formulas/stratagem_chances.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "rules/formulas/hero_ranking.h"
#include "state/map/map_data.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/cfg/battle.h"
#include "state/records/group.h"
#include "state/records/hero.h"

namespace DataHelper {

using CONST::ARMYSTATE;
using CONST::HERO5W;
using CONST::HEROXINGGE;
using CONST::HEROYILI;
using CONST::SKILLID;
using CONST::TECHID;
using CONST::TERRAIN;
using CONST::WEAPON;

namespace {

constexpr float kLeastChance = 0.01f;
constexpr float kGreatestChance = 0.99f;
constexpr float kGreatestLightningChance = 0.75f;  // against anything but an army
constexpr int kMagicRange = 2;
constexpr int kDisorderBonus = 10;
constexpr int kEmptyTileBonus = 10;

/// What a leader's personality adds to a chance, in percent.
struct Temper {
    int bold, calm, timid, rash;

    // Only the first officer of herolist counts; an army without officers adds 0.
    int of(const DataArmy& army) const {
        if (army.herolist.empty()) return 0;
        switch (army.herolist.front()->Xingge()) {
            case HEROXINGGE::GANGDAN: return bold;
            case HEROXINGGE::LENGJING: return calm;
            case HEROXINGGE::XIAOXIN: return timid;
            case HEROXINGGE::MANGZHUANG: return rash;
            default: return 0;
        }
    }
};

// Of the target's leader.
constexpr Temper kMisled{0, 1, 3, -2};
constexpr Temper kUnsettled{1, 0, -2, 3};
constexpr Temper kAmbushed{0, -2, 3, 1};
constexpr Temper kCalmed{0, 5, -5, -10};
// Of the leader who acts.
constexpr Temper kMisleading{0, 5, 10, -5};
constexpr Temper kUnsettling{5, 0, -5, 10};

int fireBonus(TERRAIN terrain) {
    using enum TERRAIN;
    switch (terrain) {
        case SEN: return 25;
        case CAODI:
        case TUDI:
        case SHADI: return 20;
        case HUANGDI: return 17;
        case ZHUJING: return 15;
        case DUSUO: return 10;
        case ZHANDAO: return 7;
        case SHIDI:
        case DUQUAN:
        case QIANTAN:
        case XIAOJING: return 5;
        default: return 0;
    }
}

int ambushBonus(WEAPON wp) {
    if (wp == WEAPON::QIANG || wp == WEAPON::JI) return 10;
    return wp == WEAPON::JIAN || wp == WEAPON::NU ? 5 : 0;
}

int treacheryBonus(const DataArmy& army) {
    if (army.herolist.empty()) return 0;
    switch (army.herolist.front()->Yili()) {
        case HEROYILI::RONGYIBEIPAN: return 10;
        case HEROYILI::WUQINGYI: return 5;
        case HEROYILI::QINGLIJIANDING: return -5;
        case HEROYILI::BUHUIBEIPAN: return -10;
        default: return 0;
    }
}

int disorderOf(const DataArmy& target) { return target.state == ARMYSTATE::NORMAL ? 0 : kDisorderBonus; }

int usualRange(const DataArmy& army) { return army.hasSkill(SKILLID::GUIMOU) ? 2 : 1; }

// Strictly cleverer: with equal intelligence neither side's skill takes effect.
bool outwitsWith(SKILLID skill, const DataArmy& army, const DataArmy& other) {
    return army.zhi > other.zhi && army.hasSkill(skill);
}

// The bound on a chance that the two armies' intelligence sets, in percent.
float contestOfWits(int zhi, int targetZhi, int difficulty, float shortfallDivisor) {
    const float opening = 100 - 0.9f * targetZhi;
    const float square = static_cast<float>(zhi) * zhi;
    const float squares = square + static_cast<float>(targetZhi) * targetZhi;
    // Two armies of intelligence 0 would divide by zero, so they get half the opening. For 80
    // against 60 the opening is 46 and the share 46 * 6400 * 100 / 10000 = 2944; with a difficulty
    // of 50 that gives 58.88, less 2 for the 20 points short of 100: 56.88.
    const float share = squares > 0 ? opening * square * 100 / squares : opening * 100 / 2;
    return share / difficulty - 0.1f * (100 - zhi) - std::max(targetZhi - zhi, 0) / shortfallDivisor;
}

float chanceOf(float percent) { return keepWithin(percent / 100, kLeastChance, kGreatestChance); }

// Doubles the percentage after the bonuses but before the bounds, so 56.88 becomes 113.76 and then
// 0.99.
float charmed(float percent, const DataArmy& army, const DataArmy* target) {
    return target && army.hasSkill(SKILLID::QINGUO) && target->allMale() ? 2 * percent : percent;
}

/// A stratagem that the target's intelligence resists.
struct Ruse {
    int base;
    float resistance;  // for each point of the target's intelligence
    int difficulty;
    Temper temper;
    std::optional<SKILLID> mastery = {};  // never fails against a duller army
};

constexpr Ruse kFalseReport{70, 0.2f, 55, kMisled, SKILLID::YANDU};
constexpr Ruse kDisturbance{70, 0.2f, 45, kUnsettled, SKILLID::JIZHI};
constexpr Ruse kAmbush{80, 0.33f, 50, kAmbushed};
constexpr Ruse kInfighting{80, 0.4f, 55, kUnsettled, SKILLID::GUIJI};

// An ambush with 80 against 60 has a linear estimate of 80 + 24 - 19.8 = 84.2, but the contest of
// 56.88 is lower and counts. A target in disorder adds 10 points, which gives about 0.67 before
// the other bonuses.
float ruseChance(const Ruse& ruse, const DataArmy& army, const DataArmy& target, float bonus) {
    if (const auto settled = CalcJimouSuccCommon(army, &target)) return *settled;
    if (ruse.mastery && outwitsWith(*ruse.mastery, army, target)) return 1.0f;

    const float plain = ruse.base + 0.3f * army.zhi - ruse.resistance * target.zhi;
    const float contest = contestOfWits(army.zhi, target.zhi, ruse.difficulty, 6);
    const float percent = std::min(plain, contest) + bonus + ruse.temper.of(target) + disorderOf(target);
    return chanceOf(charmed(percent, army, &target));
}

bool isImmuneBy(SKILLID skill, const DataArmy& target) {
    return target.hasSkill(skill) || target.hasSkill(SKILLID::MINGJING);
}

// Without a target nothing is deducted. 80 against 60 gives 80 - 30 = 50, plus the bonus; the
// callers scale it.
float criticalEdge(int bonus, const DataArmy& army, const DataArmy* target) {
    return bonus + army.zhi - 0.5f * (target ? target->zhi : 0);
}

float rareCritical(float percent) {
    return keepWithin(percent / 100, Cfg::Battle::JIMOU_CRITICAL_RATE_MIN,
                      Cfg::Battle::JIMOU_CRITICAL_RATE_MAX);
}

}  // namespace

// The range is 1, or 2 with GUIMOU, and 2 more with the force's SHENHUOJI, so 4 at most. An army
// without a force gets no tech bonus.
int calcHuojiRange(const DataArmy& army) {
    return usualRange(army) + (army.group && army.group->hasTech(TECHID::SHENHUOJI) ? 2 : 0);
}
int calcMiehuoRange(const DataArmy& army) { return usualRange(army); }
int calcWeibaoRange(const DataArmy& army) { return usualRange(army); }
int calcRaoluanRange(const DataArmy& army) { return usualRange(army); }
int calcZhenjingRange(const DataArmy& army) { return usualRange(army); }
int calcFubingRange(const DataArmy& army) { return usualRange(army); }
int calcNeihongRange(const DataArmy& army) { return usualRange(army); }
int calcYaoshuRange(const DataArmy&) { return kMagicRange; }
int calcLuoleiRange(const DataArmy&) { return kMagicRange; }

// The target's defences are asked first, so DONGCHA beats XUSHI and SHENSUAN. An empty result
// means that nothing is settled; a 0 is a settled failure, so test for a value and not for a
// positive chance.
std::optional<float> CalcJimouSuccCommon(const DataArmy& army, const DataArmy* target) {
    if (!target) return std::nullopt;
    if (target->hasSkill(SKILLID::DONGCHA)) return 0.0f;
    if (outwitsWith(SKILLID::KANPO, *target, army) || outwitsWith(SKILLID::SHENSUAN, *target, army))
        return 0.0f;
    if (outwitsWith(SKILLID::XUSHI, army, *target) || outwitsWith(SKILLID::SHENSUAN, army, *target))
        return 1.0f;
    return std::nullopt;
}

// SHENMOU works against any target, MIJI only against a cleverer one, and MIAOJI and SHENSUAN only
// against a duller one.
std::optional<float> CalcJimouCriticalCommon(const DataArmy& army, const DataArmy* target) {
    if (!target) return std::nullopt;
    if (army.hasSkill(SKILLID::SHENMOU)) return 1.0f;
    if (army.hasSkill(SKILLID::MIJI) && army.zhi < target->zhi) return 1.0f;
    if (outwitsWith(SKILLID::MIAOJI, army, *target) || outwitsWith(SKILLID::SHENSUAN, army, *target))
        return 1.0f;
    return std::nullopt;
}

float CalcHuojiSucc(const DataArmy& army, GridXY xy) {
    const DataArmy* target = getArmyAtTile(xy);
    if (const auto settled = CalcJimouSuccCommon(army, target)) return *settled;
    if (target &&
        (outwitsWith(SKILLID::HUOGONG, army, *target) || outwitsWith(SKILLID::HUOSHEN, army, *target)))
        return 1.0f;

    // An empty tile counts as a target of intelligence 0: an army of 80 gets a linear estimate of
    // 55 + 24 + 10 = 89.
    const int targetZhi = target ? target->zhi : 0;
    const float plain = 55 + 0.3f * army.zhi - 0.2f * targetZhi + (target ? 0 : kEmptyTileBonus);
    // Terrain raises only the contest, so it helps only while that is the lower figure. With 80
    // against 60, a tile with no fire bonus gives 46.5, while SEN gives 71.5 and the linear 67
    // takes over.
    const float contest =
        fireBonus(MapData::getTile(xy)->terrain) + contestOfWits(army.zhi, targetZhi, 55, 3) - 5;
    const float percent = std::min(plain, contest) + (target ? disorderOf(*target) : 0);
    return chanceOf(charmed(percent, army, target));
}

float CalcMiehuoSucc(const DataArmy&) { return kGreatestChance; }

float CalcWeibaoSucc(const DataArmy& army, const DataArmy& target) {
    // Immunity is checked before ruseChance, so it holds even against XUSHI, which would otherwise
    // make success certain.
    if (isImmuneBy(SKILLID::GUILV, target)) return 0.0f;
    return ruseChance(kFalseReport, army, target, 0.05f * army.bestMei);
}

float CalcRaoluanSucc(const DataArmy& army, const DataArmy& target) {
    if (isImmuneBy(SKILLID::CHENZHUO, target)) return 0.0f;
    return ruseChance(kDisturbance, army, target, 0.05f * target.CurDef());
}

float CalcZhenjingSucc(const DataArmy& army, const DataArmy& target) {
    // The max keeps the root from a negative number. Intelligence 54 gives 11 * 7 = 77; the floor
    // of 10 percent below also absorbs a rash leader's -10.
    const float wits = 11 * std::sqrt(std::max(army.zhi - 5.0f, 0.0f));
    return chanceOf(std::max(kCalmed.of(target) + wits, 10.0f));
}

float CalcFubingSucc(const DataArmy& army, const DataArmy& target) {
    // Attack 90 against defence 60 adds 3 points; a defence above the attack subtracts.
    return ruseChance(kAmbush, army, target, 0.1f * (army.CurAtk() - target.CurDef()));
}

float CalcNeihongSucc(const DataArmy& army, const DataArmy& target) {
    return ruseChance(kInfighting, army, target, 0.0f);
}

float CalcYaoshuSucc(const DataArmy& army, const DataArmy& target) {
    const int wits = army.zhi < target.zhi ? 100 - army.zhi : army.zhi;
    return chanceOf(disorderOf(target) + kUnsettled.of(target) + 100 - 0.9f * target.zhi + 0.1f * wits);
}

// Against an army, intelligence 80 gives 48 + 15 = 63 percent, plus 10 for disorder. Any other
// target depends on the cleverest officer with GUIMEN; without one the chance is 0.
float CalcLuoleiSucc(const DataArmy& army, MapObject target) {
    if (target.army()) return chanceOf(disorderOf(*target.army()) + 0.6f * army.zhi + 15);
    const DataHero* sorcerer = getTopHero(army.whoSkill(SKILLID::GUIMEN), HERO5W::ZHI);
    return sorcerer ? std::min(sorcerer->Zhi() / 100.0f, kGreatestLightningChance) : 0.0f;
}

float CalcHuojiCritical(const DataArmy& army, GridXY xy) {
    const DataArmy* target = getArmyAtTile(xy);
    return CalcJimouCriticalCommon(army, target).value_or(criticalEdge(0, army, target) * 0.01f);
}

float CalcWeibaoCritical(const DataArmy& army, const DataArmy& target) {
    return CalcJimouCriticalCommon(army, &target)
        .value_or(criticalEdge(kMisleading.of(army), army, &target) * 0.1f);
}

float CalcRaoluanCritical(const DataArmy& army, const DataArmy& target) {
    return CalcJimouCriticalCommon(army, &target)
        .value_or(criticalEdge(kUnsettling.of(army), army, &target) * 0.1f);
}

float CalcZhenjingCritical(const DataArmy& army) { return army.zhi * 0.1f; }

float CalcFubingCritical(const DataArmy& army, const DataArmy& target) {
    if (army.hasSkill(SKILLID::DAIFU)) return 1.0f;
    const float rate = criticalEdge(ambushBonus(army.wp_l), army, &target) * 0.01f;
    return CalcJimouCriticalCommon(army, &target).value_or(rate);
}

float CalcNeihongCritical(const DataArmy& army, const DataArmy& target) {
    // A tenth of the edge serves as a percentage: 80 against 60 gives 50, so 5 percent, before the
    // bounds. Those do not touch a skill's 1.0.
    const float rate = rareCritical(criticalEdge(treacheryBonus(army), army, &target) * 0.1f);
    return CalcJimouCriticalCommon(army, &target).value_or(rate);
}

float CalcYaoshuCritical(const DataArmy& army) { return rareCritical(army.zhi / 30.0f); }

float CalcLuoleiCritical(const DataArmy& army) { return CalcYaoshuCritical(army); }

}  // namespace DataHelper
