/*
 * Works out how many conscripts a city's pool gains in a turn, and a ceiling of ten such gains,
 * which therefore drops to zero whenever growth stops.
 */
#include "rules/formulas/conscripts.h"

#include "base/lists.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"

namespace DataHelper {
namespace {

constexpr int kAppealPerFacility = 10;
constexpr int kTurnsToFillPool = 10;

}  // namespace

int calcBingyiAddPerXun(const DataCity& city) {
    if (!city.group || !city.taishou || city.food <= 0 || city.foodincome < 0) return 0;
    const DataHero* master = city.group->master;
    const int appeal = city.taishou->Mei() + (master ? master->Mei() : 0) +
                       kAppealPerFacility * countOf(city.neizhengSheshilist);
    // Order 80 and appeal 200 give 320. Dividing last loses less to rounding.
    return 2 * city.zhian * appeal / 100;
}

int calcBingyiMax(const DataCity& city) { return kTurnsToFillPool * calcBingyiAddPerXun(city); }

}  // namespace DataHelper
