/*
 * Carries out a building's work at home: new facilities, conscription, patrols, drills and
 * weapons. Each operation tests its own conditions, takes its officers from crewFor and then hands
 * the work over, returning without effect when something is lacking. The tests matter even after
 * planning, because earlier actions of the same plan may have used up officers, points or gold.
 */
#include "ai/planning/domestic.h"

#include <array>
#include <map>

#include "ai/trace.h"
#include "base/random.h"
#include "rules/effects/city_orders.h"
#include "rules/effects/workshops.h"
#include "rules/formulas/city_facilities.h"
#include "rules/formulas/city_yields.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/production.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/place_info.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"
#include "state/store/rule_lookups.h"
#include "turn/tasks/domestic.h"

namespace AI_NEIZHENG {
namespace {

using namespace CONST::SHESHITYPE;
using CONST::HEROATTR;
using CONST::WEAPON;

constexpr int kCrewSize = 3;

// clang-format off
constexpr std::array m_dev_orders{
    SHICHANGL1, SHICHANGL1, NONGCHANGL1, NONGCHANGL1,
    BINGSHEL1, DUANYECHANGL1, JIUSHEL1, GONGFANG, ZAOCHUANCHANG,
    SHICHANGL1, SHICHANGL1, NONGCHANGL1, NONGCHANGL1,
    SHICHANGL1, SHICHANGL1, NONGCHANGL1, NONGCHANGL1,
    SHICHANGL1, SHICHANGL1, NONGCHANGL1, NONGCHANGL1,
    SHICHANGL1, SHICHANGL1, NONGCHANGL1, NONGCHANGL1,
};
// clang-format on

// Empty also when the legion lacks the command points, or the building the gold.
HeroList crewFor(const DataBuilding& building, HEROATTR talent, int points, int gold) {
    // Having exactly the points or gold asked for is enough, so a caller that wants some left over
    // must ask for more.
    if (building.subgroup->mp < points || building.gold < gold) return {};
    return DataHelper::getTopWorkFreeHeroList(building, talent, true, kCrewSize);
}

}  // namespace

int calcNextDevType(const DataCity& city) {
    std::map<int, int> unmatched;
    // Facilities are counted by type, then crossed off against the build order. A city with two
    // SHICHANGL1 and one NONGCHANGL1 matches the first three entries, and the fourth, a second
    // NONGCHANGL1, is what it builds next.
    for (const DataSheshi* facility : city.neizhengSheshilist) ++unmatched[facility->type];
    for (const int type : m_dev_orders) {
        // A type the city lacks starts at 0 through operator[], so its first entry in the order is
        // returned.
        if (unmatched[type]-- == 0) return type;
    }
    return INVALID;
}

void doCityDev(DataCity& city) {
    const SheshiInfo* kind = Datacenter::getSheshiInfo(calcNextDevType(city));
    if (!kind || kind->id == INVALID) return;
    // One more than the price is asked for: a facility that costs 500 needs 501 gold in the city.
    const HeroList crew = crewFor(city, HEROATTR::ZHENG, Cfg::MP::DEV, kind->cost + 1);
    const std::vector<GridXY> plots = DataHelper::getNeizhengXYList(city, PlotFilter::Unused);
    if (crew.empty() || plots.empty()) return;

    const GridXY plot = DataHelper::randomOneInList(plots);
    TaskHelper::startNeizhengSheshiTask(city, plot, kind->id, crew);
    trace(Dbg::AINeizhenglog, "{0} dev {1} at {2}", city, kind->Name(), plot);
}

void doZhengbing(DataCity& city) {
    if (city.bingyi <= 0 || !city.getSpecSheshi(BINGSHEL1, QUERY_NEIZHENG_SHESHI_STATE::FREE)) return;
    const HeroList crew = crewFor(city, HEROATTR::MEI, Cfg::MP::ZHENGBING, Cfg::GOLD::ZHENGBING);
    if (crew.empty()) return;
    // The number of soldiers is worked out from the crew, so the crew has to be chosen first.
    const int soldiers = DataHelper::calcZhengbing(city, crew);
    LogicHelper::doZhengbing(city, soldiers, crew);
    trace(Dbg::AINeizhenglog, "{0} zhengbing {1}", city, soldiers);
}

void doXuncha(DataCity& city) {
    const HeroList crew = crewFor(city, HEROATTR::TONG, Cfg::MP::XUNCHA, Cfg::GOLD::XUNCHA);
    if (crew.empty()) return;
    LogicHelper::doXuncha(city, crew);
    trace(Dbg::AINeizhenglog, "{0} xuncha", city);
}

void doXunlian(DataBuilding& building) {
    const HeroList crew = crewFor(building, HEROATTR::WU, Cfg::MP::XUNLIAN, 0);
    if (crew.empty()) return;
    LogicHelper::doXunlian(building, crew);
    trace(Dbg::AINeizhenglog, "{0} xunlian", building);
}

void doShengchanbingzhuang(const AIBuilding& ab) {
    DataCity& city = *ab.building->asCity();
    const WEAPON weapon = getCityNeedWeapon(ab);
    // JIAN stands for nothing missing; it is the value that getCityNeedWeapon starts from.
    if (weapon == WEAPON::JIAN || !LogicHelper::canShengchan(city, weapon)) return;
    if (ab.AI_needWp.at(weapon) >= DataHelper::calcMaxWeapon(&city, weapon)) return;
    const HeroList crew =
        crewFor(city, HEROATTR::ZHI, Cfg::MP::SHENGCHANBINGZHUANG, Datacenter::getWeaponInfo(weapon)->cp);
    if (crew.empty()) return;
    LogicHelper::doBingzhuang(city, weapon, crew);
    trace(Dbg::AINeizhenglog, "{0} shengchanbingzhuang :{1}", city, weapon);
}

WEAPON getCityNeedWeapon(const AIBuilding& ab) {
    WEAPON best = WEAPON::JIAN;
    float bestScore = 0.0f;
    for (const WEAPON weapon : DataHelper::supportWeapon) {
        const int need = ab.AI_needWp.at(weapon);
        // Skipping needs below 1 also keeps the division below from dividing by zero.
        if (need < 1) continue;
        const float missing = 1.0f - 1.0f * ab.building->stockOf(weapon) / need;
        const float score = missing * ab.AI_needWpPriority.at(weapon);
        // With 400 in stock, 1000 needed and a priority of 2, the score is 0.6 * 2 = 1.2. At a
        // positive priority a full stock scores 0 and a surplus less, so neither is picked. On a
        // tie the earlier weapon stays.
        if (score <= bestScore) continue;
        best = weapon;
        bestScore = score;
    }
    return best;
}

}  // namespace AI_NEIZHENG
