/*
 * Works out income in two stages. calcGoldFoodIncome computes what a building should earn, from
 * facilities and public order for a city, or as a share of the city's stored income for an
 * outpost. The calcAct functions then start from the income stored in the building and apply
 * bandits, the computer's bonus and harvests. Changes of difficulty therefore reach the collected
 * sums only once the stored income has been computed anew.
 */
#include "rules/formulas/income.h"

#include <algorithm>

#include "base/numeric.h"
#include "state/map/tile.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

namespace DataHelper {
namespace {

constexpr float kOutpostShare = 0.2f;   // of its city's income, for a gate or harbour
constexpr float kNeighborBonus = 1.5f;  // for a farm by a granary, or a market by a mint
constexpr float kGoodHarvestBonus = 1.5f;
constexpr int kLeastOrder = 50;  // worse public order costs no more income
constexpr int kFullOrder = 100;
constexpr int kSoldiersPerFood = 40;

// Under DIFF_1 the player gains a fifth and the others nothing extra; under DIFF_3 he loses a
// quarter while the others gain one.
float difficultyFactor(const DataGroup& owner) {
    switch (Datacenter::curGame->setting.diff) {
        case CONST::STORYDIFF::DIFF_1: return owner.isplayer ? 1.2f : 1.0f;
        case CONST::STORYDIFF::DIFF_3: return owner.isplayer ? 0.75f : 1.25f;
        default: return 1.0f;
    }
}

// What the city's finished facilities of one type yield, up to the number that an area can support.
int yieldOf(const DataCity& city, int type, int TileData::* neighborEffect) {
    int total = 0;
    int counted = 0;
    for (const DataSheshi* facility : city.neizhengSheshilist) {
        if (facility->type != type || !facility->comp) continue;
        const SheshiInfo& kind = *facility->sheshiinfo;
        // The order of the list decides which facilities count. With a maxnr of 2 the third
        // finished one adds nothing, even if it has the neighbour bonus; unfinished ones use up no
        // place. A maxnr of 0 means no limit.
        if (kind.maxnr != 0 && counted >= kind.maxnr) break;
        total += facility->tile()->*neighborEffect > 0 ? toInt(kind.add * kNeighborBonus) : kind.add;
        ++counted;
    }
    return total;
}

// Needs a city with an owner, which calcGoldFoodIncome checks beforehand. Public order cuts the
// base income as well as the facilities' yield.
GoldFood cityIncome(const DataCity& city) {
    const int markets = yieldOf(city, CONST::SHESHITYPE::SHICHANGL1, &TileData::buf_zaobichang);
    const int farms = yieldOf(city, CONST::SHESHITYPE::NONGCHANGL1, &TileData::buf_gucang);
    const int order = keepWithin(city.zhian, kLeastOrder, kFullOrder);
    const auto taxed = [&](int yield) {
        // The integer division drops the fraction: a yield of 333 at order 70 keeps 233. At order
        // 30 it is reckoned as at 50 and keeps 166.
        const int kept = yield * order / kFullOrder;  // in whole units, before the difficulty
        return toInt(difficultyFactor(*city.group) * static_cast<float>(kept));
    };
    return {.gold = taxed(city.cityinfo->basegoldincome + markets),
            .food = taxed(city.cityinfo->basefoodincome + farms)};
}

GoldFood outpostIncome(const DataBuilding& outpost) {
    const DataCity* city = outpost.sheshi->area;
    // An outpost earns nothing while its city is in other hands. Otherwise a stored city income of
    // 500 gold gives it 100, with order and difficulty already included.
    if (!city || city->groupid != outpost.groupid) return {};
    return {.gold = toInt(kOutpostShare * city->goldincome), .food = toInt(kOutpostShare * city->foodincome)};
}

// Bandits rob only the player; a computer force gains a tenth for each of its levels instead.
float collectedShare(const DataBuilding& building) {
    if (!building.group) return 0.0f;
    if (!building.group->isplayer) return 1.0f + building.group->groupfix->level / 10.0f;
    return isAreaHasRobber(building.sheshi->tile()->cityid) ? 0.0f : 1.0f;
}

std::vector<DataSheshi*> banditCamps() {
    return Datacenter::getSheshis(
        [](const DataSheshi& sheshi) { return sheshi.type == CONST::SHESHITYPE::GENJUDI_ZEI; });
}

}  // namespace

GoldFood calcGoldFoodIncome(const DataBuilding& building) {
    if (!building.group) return {};
    const DataCity* city = building.asCity();
    return city ? cityIncome(*city) : outpostIncome(building);
}

GoldFood calcGoldFoodOutcome(const DataBuilding& building) {
    int pay = 0;
    for (const auto& [id, hero] : building.herolist) {
        // The master of a force draws no pay.
        if (!hero->isMaster()) pay += hero->guanzhiInfo->pay;
    }
    // Rounded down: 39 soldiers eat nothing, 79 eat 1.
    return {.gold = pay, .food = building.soldier / kSoldiersPerFood};
}

int calcActGoldIncome(const DataBuilding& building) {
    return toInt(collectedShare(building) * building.goldincome);
}

// The harvest multiplies what is left after the bandits, so a player whose area holds a camp
// collects no food even in a good year.
int calcActFoodIncome(const DataBuilding& building) {
    const float harvest = building.zaihai == CONST::ZAIHAI::FENGSHOU ? kGoodHarvestBonus : 1.0f;
    return toInt(collectedShare(building) * building.foodincome * harvest);
}

// Goes by the ground on which the camp stands, whoever owns it; isRobberAppear goes by the owner
// and ignores the place.
bool isAreaHasRobber(int cityid) {
    return std::ranges::any_of(banditCamps(),
                               [=](const DataSheshi* camp) { return camp->tile()->cityid == cityid; });
}

bool isRobberAppear(const DataGroup& group) {
    return std::ranges::any_of(banditCamps(),
                               [&](const DataSheshi* camp) { return camp->groupid == group.id; });
}

}  // namespace DataHelper
