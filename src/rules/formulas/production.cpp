/*
 * Works out how many weapons a city makes in a batch, what they cost and how long engines take.
 * The makers' joint Zhi drives both quantity and time, a craftsman's skill doubles the batch or
 * halves the time, and a city's speciality lowers cost or time. Foot weapons go through
 * calcBingzhuang and big ones through calcBingzhuangWpTime; the wrong kind is logged and gives 0.
 * Both reorder the list of heroes passed to them.
 */
#include "rules/formulas/production.h"

#include <algorithm>

#include "base/lists.h"
#include "base/log.h"
#include "base/numeric.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/weapon_classes.h"
#include "state/records/basic_rules.h"
#include "state/records/building.h"
#include "state/records/cfg/limits.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"

namespace DataHelper {

using CONST::CITYSPEC;
using CONST::HEROATTR;
using CONST::SKILLID;
using CONST::WEAPON;

namespace {

constexpr int kBaseBatch = 1000;
constexpr int kBatchPerPoint = 10;
constexpr int kEngineWork = 220;  // less the makers' ability
constexpr float kWorkPerTurn = 12.0f;
constexpr int kLongestWork = 9;

/// What makes a city, and an officer, good at a weapon.
struct Craft {
    CITYSPEC speciality;
    SKILLID skill;
};

// Big weapons are recognised by class before the single types are tried. A weapon without an entry
// has no speciality and no craftsman, so it gets neither advantage.
std::optional<Craft> craftOf(WEAPON wp) {
    if (isLandBigWp(wp)) return Craft{CITYSPEC::BINGQI, SKILLID::FAMING};
    if (isWaterBigWp(wp)) return Craft{CITYSPEC::SHUIJUN, SKILLID::ZAOCHUAN};
    switch (wp) {
        case WEAPON::QIANG: return Craft{CITYSPEC::QIANG, SKILLID::NENGSHI};
        case WEAPON::JI: return Craft{CITYSPEC::JI, SKILLID::NENGSHI};
        case WEAPON::NU: return Craft{CITYSPEC::NU, SKILLID::NENGSHI};
        case WEAPON::JUNMA: return Craft{CITYSPEC::JUNMA, SKILLID::FANGZHI};
        default: return std::nullopt;
    }
}

bool isSpeciality(const DataCity& city, WEAPON wp) {
    const auto craft = craftOf(wp);
    return craft && city.hasSpecAttr(craft->speciality);
}

bool hasCraftsman(const HeroList& heroes, WEAPON wp) {
    const auto craft = craftOf(wp);
    return craft && heroListHasSkill(heroes, craft->skill);
}

}  // namespace

// Sorts the caller's list by falling Zhi and leaves it so. The best maker counts in full and the
// next two by half: 90, 80 and 71 give 165. Missing makers count as 0, and those after the third
// are ignored.
int calcHeroProductionAttr(HeroList& heroes) {
    sortHeroList(heroes, HEROATTR::ZHI, true);
    const auto zhiOf = [&](int place) { return place < countOf(heroes) ? heroes[place]->Zhi() : 0; };
    return floorToInt(zhiOf(0) + 0.5f * (zhiOf(1) + zhiOf(2)));
}

int calcMaxWeapon(const DataBuilding* building, WEAPON wp) {
    if (isFootWp(wp)) return building ? building->MaxSoldier() : 0;
    if (!isBigWp(wp)) return 0;
    // Without a building the limit for big weapons is that of a building other than a city, while
    // for foot weapons it is 0.
    return building && building->asCity() ? Cfg::BUILDING::CITY_MAX_WP : Cfg::BUILDING::HS_MAX_WP;
}

int calcBingzhuang(const DataCity& city, WEAPON wp, HeroList& heroes) {
    if (!isFootWp(wp)) {
        Log::error("wrong type:{0}", wp);
        return 0;
    }
    int batch = kBatchPerPoint * calcHeroProductionAttr(heroes) + kBaseBatch;
    if (hasCraftsman(heroes, wp)) batch *= 2;
    // A stock already above its limit falls back to it.
    const int room = calcMaxWeapon(&city, wp) - city.stockOf(wp);
    // Makers worth 165 produce 2650, or 5300 with a craftsman, if there is room. The room is
    // applied last and may be negative: a limit of 10000 with 10200 in stock gives -200.
    return std::min(std::max(batch, 0), room);
}

int calcBingzhuangCost(const DataCity& city, const WeaponInfo& weapon) {
    // Weapons outside isFootBigWp cost the full price even in a city that specialises in them.
    const bool cheaper = isFootBigWp(weapon.id) && isSpeciality(city, weapon.id);
    return cheaper ? toInt(Cfg::CITY::SPEC_WP_GOLD_MUL * weapon.cp) : weapon.cp;
}

int calcBingzhuangWpTime(const DataCity& city, WEAPON wp, HeroList& heroes) {
    if (!isBigWp(wp)) {
        Log::error("wrong type:{0}", wp);
        return 0;
    }
    // The divisor is a float so that a started turn counts as a whole one: (220 - 165) / 12 is
    // about 4.6 and gives 5.
    int turns = ceilToInt((kEngineWork - calcHeroProductionAttr(heroes)) / kWorkPerTurn);
    // Halved in whole turns, so 5 becomes 2, and before the speciality takes off its fixed number.
    if (hasCraftsman(heroes, wp)) turns /= 2;
    if (isSpeciality(city, wp)) turns -= Cfg::CITY::SPEC_WP_XUN_MINUS;
    // Clamped at the end, so strong makers still need 1 turn, and an empty list, which comes to
    // 19, needs 9 at the longest.
    return keepWithin(turns, 1, kLongestWork);
}

}  // namespace DataHelper
