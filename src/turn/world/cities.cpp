/*
 * Updates the cities as time passes: public order, the states that befall them, conscripts and the
 * marks of commands already used. A city's state is kept in zaihai and its remaining time in
 * status_remain, and the two have to be changed together. updateCityStatus counts the time down,
 * clears what has run out, draws anew and reports the result.
 */
#include "turn/world/cities.h"

#include "base/numeric.h"
#include "base/random.h"
#include "rules/effects/notices.h"
#include "rules/effects/sides.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/conscripts.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "state/text/labels.h"
#include "turn/world/difficulty.h"
#include "turn/world/flying_numbers.h"

namespace TurnLoop {
namespace {

using CONST::ZAIHAI;

constexpr float kGoodGovernmentChance = 0.5f;  // that the technique spares a city the season's unrest
constexpr int kMostUnrest = 5;

constexpr ByDifficulty<float> kOmenChance{0.05f, 0.10f, 0.15f, 0.20f};
constexpr std::array kDrawnStates{ZAIHAI::FENGSHOU, ZAIHAI::HUANGZAI, ZAIHAI::JUFENG, ZAIHAI::WENYI};
// The order of the messages. It must hold the same states as kDrawnStates, or a drawn one goes
// unreported.
constexpr std::array kReportedStates{ZAIHAI::FENGSHOU, ZAIHAI::HUANGZAI, ZAIHAI::WENYI, ZAIHAI::JUFENG};

bool isSparedUnrest(const DataCity& city) {
    return city.group && city.group->hasTech(CONST::TECHID::ZHENBEIZHENGLING) &&
           DataHelper::isSucc(kGoodGovernmentChance);
}

// An orderly city shakes off the plague sooner.
int drawDuration(const DataCity& city) {
    // The upper bound is left out, so this is 0, 1 or 2, and FENGSHOU lasts 12, 15 or 18 updates.
    const int extra = Rng::rules().range(0, 3);
    const float order = std::min(1.0f * city.zhian / Cfg::CITY::MAX_ZHIAN, 1.0f);
    switch (city.zaihai) {
        case ZAIHAI::FENGSHOU: return 12 + 3 * extra;
        case ZAIHAI::HUANGZAI: return 18 + 3 * extra;
        // Full order gives 3 * (extra + 3), or 9 to 15 updates; no order at all gives 18 to 24.
        case ZAIHAI::WENYI: return 3 * (extra + toInt(6.0f - 3.0f * order));
        default: return 1;
    }
}

// True when something befalls the city.
bool drawStatus(DataCity& city) {
    if (!DataHelper::isSucc(atPresentDifficulty(kOmenChance, 0.0f))) {
        // HOLD marks a city that drew nothing. With no time left on it, the next update clears it
        // and draws again.
        city.zaihai = ZAIHAI::HOLD;
        return false;
    }
    city.zaihai = DataHelper::randomOneInList(kDrawnStates);
    // The state must be set first, because drawDuration reads it.
    city.status_remain = drawDuration(city);
    return true;
}

void report(ZAIHAI state, const std::vector<const DataCity*>& struck) {
    std::string names;
    int count = 0;
    for (const DataCity* city : struck) {
        if (city->zaihai == state) names += (count++ > 0 ? "," : "") + city->NameUI();
    }
    if (count == 0) return;
    LogicHelper::showMessage(count == 1 ? "MSG.ZAIHAI_REPORT" : "MSG.ZAIHAI_REPORT_S", names,
                             ui_helper::cityZaihai2Str(state));
}

}  // namespace

void updateZhian() {
    for (DataCity* city : Datacenter::getCitys()) {
        if (isSparedUnrest(*city)) continue;
        // Cut to the order that is left, so it cannot fall below 0: with 2 left, a draw of 4 takes
        // only 2.
        const int unrest = std::min(city->zhian, Rng::rules().range(0, kMostUnrest + 1));
        if (unrest < 1) continue;
        city->setZhian(city->zhian - unrest);
        queueNumber(city->sheshi->xy, -unrest, CONST::FLYNUMBERTYPE::ZHIAN);
    }
    waitForNumbers();
}

void updateCityStatus() {
    std::vector<const DataCity*> struck;
    for (DataCity* city : Datacenter::getCitys()) {
        if (city->status_remain > 0) --city->status_remain;
        if (city->status_remain <= 0) city->zaihai = ZAIHAI::NONE;
        // A city whose state has just run out may be struck again in the same update. One without
        // an owner draws nothing.
        if (city->zaihai == ZAIHAI::NONE && city->group && drawStatus(*city)) struck.push_back(city);
    }
    for (const ZAIHAI state : kReportedStates) report(state, struck);
}

void clearCityStatus() {
    for (DataCity* city : Datacenter::getCitys()) {
        city->zaihai = ZAIHAI::NONE;
        city->status_remain = 0;
    }
}

void updateCityBingyiPerXun() {
    for (DataCity* city : Datacenter::getCitys()) {
        // Enemies close by stop the growth for this turn.
        if (LogicHelper::isEnemyInL2Range(*city)) continue;
        const int grown = city->bingyi + DataHelper::calcBingyiAddPerXun(*city);
        // If the maximum has fallen below the present number, the conscripts shrink to it.
        city->setBingyi(keepWithin(grown, 0, DataHelper::calcBingyiMax(*city)));
    }
}

void resetBuildingCmdState() {
    for (DataBuilding* building : Datacenter::getBuildings()) building->rxunlian = false;
    for (DataCity* city : Datacenter::getCitys()) {
        city->rxuncha = city->rshangren = false;
        for (DataSheshi* facility : city->neizhengSheshilist) {
            // A facility still being built, or with a task bound to it, stays marked as used.
            if (facility->comp && !facility->assoTask) facility->used = false;
        }
    }
}

}  // namespace TurnLoop
