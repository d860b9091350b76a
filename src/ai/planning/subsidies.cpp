/*
 * Gives computer legions free command points and their FIRST_LINE cities free stores once a year
 * has passed. The amounts are worked out once per legion from the difficulty and the force's
 * level, then applied city by city. The states and needs on the graph must be up to date, as they
 * decide who receives and which weapon.
 */
#include "ai/planning/subsidies.h"

#include <algorithm>

#include "ai/graph/ai_map.h"
#include "ai/planning/domestic.h"
#include "ai/trace.h"
#include "base/numeric.h"
#include "base/random.h"
#include "rules/formulas/weapon_classes.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"

namespace AI {
namespace {

constexpr int kWeaponSpread = 50;

struct Subsidy {
    int soldiersPerBarracks = 0;
    int gold = 0;
    int food = 0;
};

// Difficulty 1 is the neutral point, below which the base turns negative. Difficulty 2 at level 3
// gives 200 + 150 = 350 soldiers per barracks, 230 gold and 650 food; difficulty 0 at level 3
// gives -50, -170 and -350, which max() lifts to 0.
Subsidy subsidyFor(const DataGroup& group) {
    const int harder = toInt(Datacenter::curGame->setting.diff) - 1;
    const int level = group.groupfix->level;
    return {.soldiersPerBarracks = std::max(200 * harder + 50 * level, 0),
            .gold = std::max(200 * harder + 10 * level, 0),
            .food = std::max(500 * harder + 50 * level, 0)};
}

int drawWeaponGift(const DataCity& city, CONST::WEAPON weapon) {
    // Negative draws become 0, so about half the time the city gets nothing, and otherwise at most
    // kWeaponSpread pieces.
    if (DataHelper::isFootBigWp(weapon))
        return std::max(Rng::rules().range(-kWeaponSpread, kWeaponSpread), 0);
    // Each force has one month a year for its single big weapon, spread by id: with twelve months,
    // group 14 gives 14 % 12 + 1 = month 3.
    const bool itsMonth = Datacenter::curGame->setting.month == city.groupid % kMonthsPerYear + 1;
    return DataHelper::isBigWp(weapon) && itsMonth ? 1 : 0;
}

// A city under attack gets soldiers from its barracks; any other gets gold, food and the weapon it needs.
void subsidise(const AIBuilding& ab, DataCity& city, const Subsidy& subsidy) {
    int gold = 0;
    int food = 0;
    int soldiers = 0;
    CONST::WEAPON weapon = CONST::WEAPON::JIAN;
    int gift = 0;
    if (!ab.enemy_attack_armylist.empty()) {
        const int barracks =
            city.getSpecSheshiCount(CONST::SHESHITYPE::BINGSHEL1, QUERY_SHESHI_COMPLETE::COMPLETED);
        soldiers = barracks * subsidy.soldiersPerBarracks;
        city.setSoldier(city.soldier + soldiers);
    } else {
        gold = subsidy.gold;
        food = subsidy.food;
        city.setGold(city.gold + gold);
        city.setFood(city.food + food);
        weapon = AI_NEIZHENG::getCityNeedWeapon(ab);
        gift = drawWeaponGift(city, weapon);
        // The stock is left untouched when the draw came to nothing.
        if (gift > 0) city.setStock(weapon, city.stockOf(weapon) + gift);
    }
    trace(Dbg::AICommonLog, "{0} add resource gold:{1},food:{2},soldier:{3},wp:{4},{5}", city, gold, food,
          soldiers, weapon, gift);
}

}  // namespace

void hack_resource(DataSubGroup& legion) {
    const int months = Datacenter::curGame->monthGone();
    if (legion.group->isplayer || months < kMonthsPerYear) return;
    // Grows with the length of the game: difficulty 2 after 24 months adds 48 points on each call,
    // difficulty 0 adds none. The legion gets them even if it has no city at the front.
    legion.setMp(legion.mp + toInt(Datacenter::curGame->setting.diff) * months);
    trace(Dbg::AICommonLog, "{0} add mp", legion);

    const Subsidy subsidy = subsidyFor(*legion.group);
    for (const AIBuilding* ab : AIMap::getAbListFromSb(legion)) {
        DataCity* city = ab->building->asCity();
        if (city && ab->state == AI_BUILDING_STATE::FIRST_LINE) subsidise(*ab, *city, subsidy);
    }
}

}  // namespace AI
