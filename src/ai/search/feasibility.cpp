#include "ai/search/feasibility.h"

#include <algorithm>

#include "ai/armies/routes.h"
#include "ai/config.h"
#include "ai/graph/ai_map.h"
#include "ai/search/options.h"
#include "base/lists.h"
#include "base/log.h"
#include "combat/attack/reach.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/map_objects.h"
#include "rules/formulas/weapon_classes.h"
#include "state/map/map_data.h"
#include "state/map/ranges.h"
#include "state/map/tile.h"
#include "state/records/building.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace AIHelper {
namespace {

using BattleHelper::AttackRange;
using CONST::ARMYDELEGATE;
using CONST::ZHANFAID;
using Tiles = std::vector<GridXY>;
using enum TESTCANATTACK_RS;

// An army that stands outside the area looks at no more than this many targets, which bounds the
// route searches that follow.
constexpr std::size_t kTargetsFromAfar = 2;

bool isWater(GridXY xy) { return MapData::getTile(xy)->kindOfWater(); }

Tiles ringAround(GridXY xy, AttackRange range) { return MapData::getRangeEx(xy, range.max, range.min); }

Tiles targetsIn(const Tiles& area, const DataArmy& army) {
    using namespace GET_OBJ_OPTION;
    return DataHelper::getObjXyInList(area, army.groupid, ENEMY | SHESHI | ARMY | EMPTY);
}

Tiles placesForTactic(const DataArmy& army, GridXY target, ZHANFAID tactic) {
    // A tactic that the army lacks the morale for offers no places.
    if (tactic == ZHANFAID::ID_INVALID || Datacenter::getZhanfaInfo(tactic)->sp > army.qili) return {};
    // Relies on the warship tactics lying together in the enumeration, from S_HUOSHI to S_TOUSHI.
    const bool naval = tactic >= ZHANFAID::S_HUOSHI && tactic <= ZHANFAID::S_TOUSHI;
    return filtered(ringAround(target, BattleHelper::getAttackRange(army, !naval, tactic)),
                    [=](GridXY xy) { return isWater(xy) == naval; });
}

// For a blow first, then for a volley, then for the tactics of engines and warships.
Tiles placesAgainst(const DataArmy& army, GridXY target, AttackRange melee) {
    Tiles places;
    const auto add = [&](const Tiles& more) { places.insert(places.end(), more.begin(), more.end()); };
    if (army.canNormalAttack()) add(ringAround(target, melee));
    // No volley is aimed at a target in a forest; OptionLister keeps the same rule.
    if (army.canArch() && MapData::getTile(target)->terrain != CONST::TERRAIN::SEN)
        add(ringAround(target, BattleHelper::getAttackRange(army, true, ZHANFAID::ID_INVALID)));
    if (DataHelper::isLandBigWp(army.wp_l) || DataHelper::isWaterBigWp(army.wp_w)) {
        for (const ZHANFAID tactic : army.getAllZhanfaId()) add(placesForTactic(army, target, tactic));
    }
    // The rings may overlap, so a tile can appear twice. Its order stays that of the approaches,
    // which decides what testCanAttackV1 tries first.
    return filtered(places, [&](GridXY xy) { return stayableForAttack(xy, army); });
}

Tiles targetsAround(const DataSheshi& sheshi, const DataArmy& army) {
    if (!sheshi.building) {
        Log::error("err target type:{0},name={1}", sheshi.type, sheshi.DebugName());
        return {};
    }
    const Tiles area = sheshi.building->asCity()
                           ? MapData::getCityXyList(sheshi.building->id)
                           : MapData::getRange(sheshi.xy, AI::cfg().front_defend_range, true);
    Tiles targets = targetsIn(area, army);
    // Sorting comes before the cut, so the two nearest targets remain. An army inside the area
    // keeps them all, in the order found.
    if (!contains(area, army.cxy) && targets.size() > kTargetsFromAfar) {
        sortAscending(targets, [&](GridXY xy) { return xy.distanceFrom(army.cxy); });
        targets.resize(kTargetsFromAfar);
    }
    return targets;
}

// The id alone does not tell an army from a facility, so both are looked up and the order decides.
// An order that fits neither gives no targets, and the tests then answer NONE.
Tiles targetsOf(const DataArmy& army, ARMYDELEGATE order, int targetid) {
    const DataArmy* enemy = Datacenter::getArmy(targetid);
    const DataSheshi* sheshi = Datacenter::getSheshi(targetid);
    const bool area = order == ARMYDELEGATE::ATTACK_AREA || order == ARMYDELEGATE::DEFEND_AREA;
    if (area && sheshi) return targetsAround(*sheshi, army);
    if (order == ARMYDELEGATE::ATTACK_SHESHI && sheshi) return {sheshi->xy};
    if (order == ARMYDELEGATE::ATTACK_ARMY && enemy) return {enemy->cxy};
    return {};
}

}  // namespace

// The home must have a facility, as its tile becomes the army's place.
DataArmy newTestArmy(DataBuilding& home, DataHero& leader, CONST::WEAPON land, CONST::WEAPON water) {
    DataArmy army;
    army.setGroup(home.group);
    army.setSubGroup(home.subgroup);
    army.setSheshi(home.sheshi);
    army.cxy = home.sheshi->xy;
    army.setQili(home.qili);
    army.setHerolist({&leader});
    army.soldier = 1;
    army.wp_l = land;
    army.wp_w = water;
    // Comes after the heroes, soldiers and weapons are set, so that the attributes are worked out
    // from them.
    DataHelper::calcArmyAttr(army);
    return army;
}

TESTCANATTACK_RS testCanAttackV2(const DataArmy& army, int targetid) {
    const AIBuilding* place = AIMap::getAIBuilding(targetid);
    if (!place) return NONE;
    // A blow against a city's surroundings is tried with the range 2 and 1, elsewhere with 1 and
    // 0.
    const int walls = place->building->asCity() ? 1 : 0;
    const auto isExposed = [&](GridXY xy) { return !placesAgainst(army, xy, {walls + 1, walls}).empty(); };
    // One target that can be struck from somewhere is enough.
    if (std::ranges::none_of(targetsIn(place->defend_range, army), isExposed)) return NONE;

    // An army that defends its own home has no road to judge by, so the kind of facility decides.
    if (army.sheshiid == targetid)
        return place->sheshi().type == CONST::SHESHITYPE::HARBOR ? WATER_BATTLE : LAND_BATTLE;
    const ABLink* road = AIMap::getABLink(army.sheshiid, targetid);
    return road && road->hasAttr(ABLINKATTR::WATER) ? WATER_BATTLE : LAND_BATTLE;
}

TESTCANATTACK_RS testCanAttackV1(const DataArmy& army, ARMYDELEGATE order, int targetid) {
    // Shared by all targets and places, so that routes for this army are looked up in one cache.
    PathCache paths(army);
    for (const GridXY target : targetsOf(army, order, targetid)) {
        for (const GridXY place : placesAgainst(army, target, {1, 1})) {
            const std::optional<Route>& route = paths.routeTo(place);
            // An empty path has no tiles to judge by, and would pass as water below, since 0 >= 0.
            if (!route || route->path.empty()) continue;
            // A tie counts as water: 2 of 4 tiles give 4 >= 4, while 2 of 5 give 4 >= 5 and so a
            // land battle.
            const bool mostlyWater = 2 * std::ranges::count_if(route->path, isWater) >= countOf(route->path);
            return mostlyWater ? WATER_BATTLE : LAND_BATTLE;
        }
    }
    return NONE;
}

}  // namespace AIHelper
