/*
 * Creates army records for buildings and camps, picks their leaders and estimates marches. Every
 * new army goes through muster, which fills it, works out its attributes and puts it on the map;
 * those from a building are then paid for out of its stores. None gets an order here, so the
 * caller must give one.
 */
#include "ai/military/formation.h"

#include <algorithm>
#include <optional>

#include "ai/graph/ai_building.h"
#include "ai/graph/ai_map.h"
#include "base/lists.h"
#include "base/log.h"
#include "ports/map.h"
#include "ports/script.h"
#include "rules/effects/garrison.h"
#include "rules/field/armies.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/hero_ranking.h"
#include "setup/lifecycle/armies.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"

namespace AI_JUNSHI {
namespace {

constexpr int kShortlist = 3;
constexpr int kLeastCommand = 30;
constexpr int kCommandPerGrade = 100;
constexpr int kUnknownLength = 9999;
constexpr int kBattleTilesPerTurn = 5;
constexpr int kTransportTilesPerTurn = 6;

// The loads and weapons go in before the attributes are worked out, and the script is told last,
// when the army has its place.
void muster(DataArmy& army, GridXY xy, Arms arms, Provisions provisions) {
    army.setSoldier(provisions.soldier);
    army.setFood(provisions.food);
    army.setGold(provisions.gold);
    army.wp_l = arms.land;
    army.wp_w = arms.water;
    DataHelper::calcArmyAttr(army);
    LogicHelper::addArmy(army);
    LogicHelper::setArmyPos(army, xy);
    ports::script().UpdateArmyInfo(army);
}

void musterAt(DataBuilding& building, DataArmy& army, Arms arms, Provisions provisions) {
    muster(army, building.sheshi->xy, arms, provisions);
    // The building is charged from the army and not from the provisions, so muster must have
    // filled the army first.
    LogicHelper::buildingRes2Army(building, army);
    ports::map().updateBuildingHud(building);
}

}  // namespace

DataArmy& newArmy(DataBuilding& building, const HeroList& heroes, Arms arms, Provisions provisions) {
    DataArmy& army = Datacenter::newDataArmy(building, heroes);
    musterAt(building, army, arms, provisions);
    return army;
}

DataArmy& newTransArmy(DataBuilding& building, const HeroList& heroes, Provisions provisions,
                       const TransResource& load) {
    if (heroes.empty() || provisions.food == 0) Log::error("something wrong");
    DataArmy& army = Datacenter::newDataArmy(building, heroes);
    // Type and load have to be set before musterAt, which works out the attributes and charges the
    // building.
    army.type = CONST::ARMYTYPE::TRANS;
    army.trans = load;
    musterAt(building, army, {}, provisions);
    return army;
}

DataArmy& newArmy(DataSheshi& camp, const HeroList& heroes, Arms arms, Provisions provisions) {
    DataArmy& army = Datacenter::newDataArmy(camp, heroes);
    muster(army, camp.xy, arms, provisions);
    return army;
}

// The shortlist is made by Tong alone, so an apter hero in fourth place is not considered. Among
// the three a grade of aptitude weighs as much as 100 Tong: grade 2 with 70 gives 270 and beats
// grade 1 with 95, which gives 195.
DataHero* calc3HeroForArmy(const DataBuilding& building, CONST::WEAPON wp) {
    const HeroList fit =
        filtered(DataHelper::getTopWorkFreeHeroList(building, CONST::HEROATTR::TONG, true, kShortlist),
                 [](const DataHero* hero) { return hero->Tong() >= kLeastCommand; });
    if (fit.empty()) return nullptr;
    return std::ranges::max(fit, {}, [=](const DataHero* hero) {
        return hero->aptitude(DataHelper::weapon2weaponType(wp)) * kCommandPerGrade + hero->Tong();
    });
}

std::optional<int> calcMoveXunNeedFromSheshi(const DataSheshi& from, const DataSheshi& to) {
    const ABLink* link = AIMap::getABLink(from.id, to.id);
    if (!link) return std::nullopt;
    // A link marked REVERSE leaves its path to the link in the other direction, which must
    // therefore exist.
    if (link->hasAttr(ABLINKATTR::REVERSE)) link = AIMap::getABLink(to.id, from.id);
    // Stays at 9999 when both paths are empty, which gives 1999 turns instead of nothing.
    // Otherwise the shorter path counts, and 12 tiles make 2 turns, as the division drops the
    // rest.
    int tiles = kUnknownLength;
    for (const auto* path : {&link->normal_path, &link->nansuo_path}) {
        if (!path->empty()) tiles = std::min(tiles, countOf(*path));
    }
    return tiles / kBattleTilesPerTurn;
}

std::optional<int> calcMoveXunNeed(const DataSheshi& from, const DataSheshi& to, const DataGroup* group) {
    const auto path = AIMap::calcABPath(from, to, group);
    if (!path) return std::nullopt;
    return countOf(*path) / kTransportTilesPerTurn;
}

}  // namespace AI_JUNSHI
