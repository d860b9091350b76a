/*
 * Prices a city's food, trades it for gold both ways and draws the merchants' months.
 * `calcTradeEffect` gives the factor that the selling and buying formulas take as `effect`.
 */
#include "rules/formulas/trade.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "base/numeric.h"
#include "base/random.h"
#include "state/records/building.h"
#include "state/records/cfg/limits.h"
#include "state/records/hero.h"
#include "state/records/setting.h"

namespace DataHelper {

using CONST::CITYSPEC;

namespace {

constexpr int kMerchantMonths = 4;
constexpr int kMetropolisMerchantMonths = 8;
constexpr int kAverageHaggler = 50;
constexpr float kEffectPerPoint = 0.00285736f;
constexpr float kSellingShare = 0.8f;

// Keeps a price of 0 from dividing by zero or making food free of charge to count.
int foodPerGold(const DataCity& city) { return std::max(city.shijia, 1); }

}  // namespace

// The price is food per gold: 9000 food and 2000 gold give 4 before the limits apply. Without gold
// there is no ratio, so the middle of the range stands in.
int calcShijia(const DataCity& city) {
    using Cfg::CITY::SHIJIA_RANGE_DOWN, Cfg::CITY::SHIJIA_RANGE_UP;
    if (city.gold == 0) return (SHIJIA_RANGE_UP + SHIJIA_RANGE_DOWN) / 2;
    return keepWithin(city.food / city.gold, SHIJIA_RANGE_DOWN, SHIJIA_RANGE_UP);
}

int calcShangrenMask(const DataCity& city) {
    const int visits = city.hasSpecAttr(CITYSPEC::DADUSHI) ? kMetropolisMerchantMonths : kMerchantMonths;
    std::vector<int> months(kMonthsPerYear);
    std::iota(months.begin(), months.end(), 0);

    int mask = 0;
    for (int visit = 0; visit < visits; ++visit) {
        const int month = randomOneInList(months);
        // A drawn month leaves the list, so the mask has exactly as many bits as visits.
        std::erase(months, month);
        mask |= 1 << month;
    }
    return mask;
}

// A `Zheng` of 85 gives 1.10.
float calcTradeEffect(const DataHero& hero) {
    return toInt(100 * (1 + (hero.Zheng() - kAverageHaggler) * kEffectPerPoint)) / 100.0f;
}

// At price 4 and effect 1, 1000 food sells for 200 gold but costs 250 to buy.
int calcSellFood(const DataCity& city, int food, float effect) {
    return toInt(static_cast<float>(food) / foodPerGold(city) * effect * kSellingShare);
}

// The 64-bit product cannot overflow before the effect scales it.
int calcBuyFood(const DataCity& city, int gold, float effect) {
    return toInt(std::int64_t{foodPerGold(city)} * gold * effect);
}

int calcBuyFoodNeed(const DataCity& city, int food, float effect) {
    const int gold = ceilToInt(food / (foodPerGold(city) * effect));
    // Rounding must not make the food that some gold buys cost more than that gold.
    return gold > 0 && calcBuyFood(city, gold - 1, effect) >= food ? gold - 1 : gold;
}

}  // namespace DataHelper
