/*
 * Turns soldiers, food and turns into one another for armies in the field, all at the ration of
 * the army's kind. Need is rounded down and endurance up, so the two are not exact inverses.
 */
#include "rules/formulas/supplies.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/random.h"
#include "state/records/army.h"
#include "state/records/cfg/limits.h"
#include "state/records/hero.h"

namespace DataHelper {
namespace {

// A starving army loses between these many men, less its leader's charm and his command.
constexpr int kFewestDeserters = 550;
constexpr int kMostDeserters = 1050;

float rationsPerTurn(int soldiers, bool isTransport) {
    return (isTransport ? Cfg::ARMY::TRANS_NEED_FOOD : Cfg::ARMY::BATTLE_NEED_FOOD) * soldiers;
}

}  // namespace

int calcArmyNeedFood(int soldiers, int xuns, bool isTransport) {
    return std::max(floorToInt(rationsPerTurn(soldiers, isTransport) * xuns), 1);
}

// Without soldiers the ration would be 0, so the test also prevents a division by zero.
int calcArmyXunsByFood(int soldiers, int food, bool isTransport) {
    return soldiers > 0 ? ceilToInt(food / rationsPerTurn(soldiers, isTransport)) : 0;
}

// With charm 80 and command 70 the draw runs from 470 to 980, and `max` then caps it.
int calcArmySoldierEscape(const DataHero& leader, int max) {
    return std::min(Rng::rules().range(kFewestDeserters - leader.Mei(), kMostDeserters - leader.Tong()), max);
}

int calcSoldierFromArmylist(const std::vector<DataArmy*>& armies) {
    int soldiers = 0;
    for (const DataArmy* army : armies) soldiers += army->soldier;
    return soldiers;
}

}  // namespace DataHelper
