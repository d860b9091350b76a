/*
 * Keeps up the military works around a city and chooses where new ones stand. One call does at
 * most one kind of job: a damaged work comes first, then a new one while the quota allows it, then
 * better towers. Repairs and new works are done by an army that must be raised, fed and sent out,
 * whereas towers are improved on the spot. Sites are found by drawing a point on the road to the
 * strongest foreign neighbour and taking the nearest free tile in the city's defence range.
 */
#include "ai/military/fortification.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "ai/config.h"
#include "ai/military/army_turns.h"
#include "ai/military/formation.h"
#include "ai/trace.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/random.h"
#include "rules/effects/facilities.h"
#include "rules/effects/sides.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/city_facilities.h"
#include "rules/formulas/construction.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/map_objects.h"
#include "rules/formulas/supplies.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/map/movement.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/place_info.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace AI_JUNSHI {
namespace {

using namespace CONST::SHESHITYPE;
using Works = std::vector<DataSheshi*>;

constexpr int kBuilders = 1000;
constexpr int kLeastTreasury = 10000;
constexpr float kTilesPerTurn = 5.0f;
constexpr int kSpareTurns = 3;
constexpr float kBorderChance = 0.2f;

struct Quota {
    int type;
    float share;
};

// Order matters: nextType takes the first type that is below its share.
constexpr std::array kQuotas{Quota{JIANLOU, 0.5f}, Quota{TAIGUTAI, 0.25f}, Quota{JUNYUETAI, 0.25f}};

// Builders need somewhere to stand, so one free neighbouring tile is enough. A work that is closed
// in on all sides gets no repair and no new one is placed there.
bool isAccessible(GridXY xy) {
    return std::ranges::any_of(MapData::getHexNeighbor(xy),
                               [](GridXY next) { return MapData::Stayable(next, nullptr); });
}

Works worksOf(const DataCity& city) {
    return filtered(LogicHelper::getSheshiInArea(city, GET_OBJ_OPTION::MYSIDE), [](const DataSheshi* sheshi) {
        return sheshi->sheshiinfo->classs == CONST::SHESHICLASS::JUNSHISHESHI;
    });
}

// A work that some army is already under orders to build or repair is passed over, so that no
// second party sets out for it.
bool awaitsRepair(const DataSheshi* sheshi) {
    return !sheshi->isMaxHp() && !getArmyForBuildSheshi(*sheshi) && isAccessible(sheshi->xy);
}

// With no enemy at the other end of a link the answer is 0, and the city goes straight on to
// improving towers. Under threat, a difficulty of 2 and a level of 3 allow five works. The
// building must have an owner.
int worksAllowed(const AIBuilding& ab) {
    const DataGroup& owner = *ab.building->group;
    const bool threatened = std::ranges::any_of(ab.nbalink, [&](const ABLink& link) {
        const DataGroup* other = link.destAb->building->group;
        return other && DataHelper::getGroupRelation(owner.id, other->id) == CONST::GROUPRELATION::ENEMY;
    });
    return threatened ? toInt(Datacenter::curGame->setting.diff) + owner.groupfix->level : 0;
}

// With no works, nothing is below its share and the fallback gives JIANLOU. One JIANLOU is
// followed by TAIGUTAI (0 < 0.25), then JUNYUETAI (0 < 0.5), then JIANLOU again (1 < 1.5). Works
// of other types raise the total without filling any share.
int nextType(const Works& works) {
    for (const Quota& quota : kQuotas) {
        if (std::ranges::count(works, quota.type, &DataSheshi::type) < quota.share * countOf(works))
            return quota.type;
    }
    return JIANLOU;
}

// Nothing when the city cannot spare them.
std::optional<Provisions> provisionsFor(const DataCity& city, const SheshiInfo& kind, const HeroList& builder,
                                        int distance) {
    // The way is counted there and back, each leg rounded up: 12 tiles make 3 turns, so a job of 4
    // turns needs food for 4 + 6 + 3 = 13. The cap on food may leave the builders with less.
    const int turns = DataHelper::calcSheshiBuildXuns(kind, builder) +
                      2 * ceilToInt(distance / kTilesPerTurn) + kSpareTurns;
    const int food = std::min(DataHelper::calcArmyNeedFood(kBuilders, turns, false), Cfg::ARMY::MAX_FOOD);
    // The soldiers are not checked here; checkAndBuildArmyBuilding has already made sure of them.
    // A repair carries the full price of the work, just as a new one does.
    if (city.food < food || city.gold < kind.cost) return std::nullopt;
    return Provisions{.soldier = kBuilders, .gold = kind.cost, .food = food};
}

// The work is "build" or "repair", for the log.
void sendBuilders(DataCity& city, const HeroList& builder, Provisions provisions, const DataSheshi& sheshi,
                  std::string_view work) {
    // The empty braces give the builders the default weapons of Arms.
    DataArmy& army = newArmy(city, builder, {}, provisions);
    constexpr auto order = CONST::ARMYDELEGATE::BUILD;
    if (work == "repair")
        trace(Dbg::AIJunshilog, "send army {0} ,delegate={1}(repair),sheshi={2}", army, order, sheshi);
    else trace(Dbg::AIJunshilog, "send army {0},delegate={1},sheshi={2}", army, order, sheshi);
    trace(Dbg::AIArmyDelegatelog, "{0} {1} {2} delegate={3}", army, work, sheshi, order);
    sendOutOf(city, army, CONST::ARMYDELEGATE::BUILD, sheshi.id);
}

void repair(DataCity& city, const HeroList& builder, const DataSheshi& sheshi) {
    const auto provisions =
        provisionsFor(city, *sheshi.sheshiinfo, builder, sheshi.xy.distanceFrom(city.sheshi->xy));
    if (provisions) sendBuilders(city, builder, *provisions, sheshi, "repair");
}

// The building must be a city, which the caller has checked. The work is added to the map only
// once its provisions are certain, since addSheshi is called among the arguments of sendBuilders;
// a city that cannot pay leaves no trace on the map.
void build(const AIBuilding& ab, const HeroList& builder, int type) {
    DataCity& city = *ab.building->asCity();
    const SheshiInfo& kind = *Datacenter::getSheshiInfo(type);
    const std::optional<BuildingSite> site = findPositionToBuildArmyBuilding(ab, kind);
    const auto provisions = site ? provisionsFor(city, kind, builder, site->path_len) : std::nullopt;
    if (provisions)
        sendBuilders(city, builder, *provisions, LogicHelper::addSheshi(city.groupid, site->xy, type),
                     "build");
}

// All finished JIANLOU are replaced in the same call, each with its own draw among the types that
// the force's techs open up. Without either tech nothing happens.
void upgradeTowers(const DataGroup& group, const Works& works) {
    std::vector<int> better;
    if (group.hasTech(CONST::TECHID::QIANGHUASHESHI)) better.push_back(LIANNULOU);
    if (group.hasTech(CONST::TECHID::KAIFATOUSHI)) better.push_back(TOUSHITAI);
    if (better.empty()) return;
    for (DataSheshi* tower : works) {
        if (tower->type != JIANLOU || !tower->comp) continue;
        const DataSheshi& upgraded = LogicHelper::updateSheshi(*tower, DataHelper::randomOneInList(better));
        trace(Dbg::AIJunshilog, "update sheshi {0}->{1} at {2}", *tower, upgraded, upgraded.xy);
        Log::warning("update sheshi {0}->{1} at {2}", tower->DebugName(), upgraded.DebugName(),
                     upgraded.xy.ToString());
    }
}

// Neighbours without an owner or of the same force do not count, but relations play no part, so
// the road may lead to a force that is not an enemy. Between equal garrisons the first link wins;
// null means there is no foreign neighbour.
const ABLink* roadToStrongestNeighbour(const AIBuilding& ab) {
    const ABLink* road = nullptr;
    for (const ABLink& link : ab.nbalink) {
        const DataBuilding& next = *link.destAb->building;
        if (!next.group || next.group == ab.building->group) continue;
        if (!road || next.soldier > road->destAb->building->soldier) road = &link;
    }
    return road;
}

// The tiles that the link itself holds; one recorded against the way of its path holds none.
std::vector<GridXY> tilesOf(const ABLink& road) {
    if (!road.normal_path.empty()) return road.normal_path;
    const DataGroup* owner = road.sourceAb->building->group;
    return owner && owner->hasTech(CONST::TECHID::NANSUOXINGJUN) ? road.nansuo_path : std::vector<GridXY>{};
}

std::optional<BuildingSite> drawBreakPoint(const ABLink& road) {
    const std::vector<GridXY> tiles = tilesOf(road);
    if (tiles.empty()) return std::nullopt;
    const DataBuilding* city = road.sourceAb->building;
    // The neighbour lies in the city's own area, so there is no border to look for and the very
    // first tile is taken.
    if (road.destAb->sheshi().area == city) return BuildingSite{tiles.front(), 1};

    const auto isAtHome = [=](GridXY xy) { return MapData::getTile(xy)->city == city; };
    // The first tile beyond the city's area. If tiles 0 to 7 belong to the city, it is tile 8, and
    // the length handed on is 9.
    const auto border = std::ranges::find_if_not(tiles, isAtHome);
    if (DataHelper::isSucc(kBorderChance) && border != tiles.end())
        return BuildingSite{*border, toInt(border - tiles.begin()) + 1};

    // Reached when the border was not drawn, or when the whole path lies within the city's area.
    const std::vector<GridXY> atHome = filtered(tiles, isAtHome);
    if (atHome.empty()) return std::nullopt;
    const GridXY xy = DataHelper::randomOneInList(atHome);
    return BuildingSite{xy, indexOf(atHome, xy)};
}

}  // namespace

void checkAndBuildArmyBuilding(const AIBuilding& ab) {
    DataCity* city = ab.building->asCity();
    if (!city || !DataHelper::isNeizhengSheshiFull(*city)) return;
    const HeroList builder = DataHelper::getTopWorkFreeHeroList(*city, CONST::HEROATTR::ZHENG, true, 1);
    const int spareSoldiers = city->soldier - AI::byState(AI::cfg().ai_building_city_min_soldier, ab.state);
    if (builder.empty() || city->gold < kLeastTreasury || spareSoldiers < kBuilders) return;

    const Works works = worksOf(*city);
    // A damaged work ends the matter for this call even if the city cannot afford the repair:
    // nothing is built or improved in its place.
    if (const auto damaged = std::ranges::find_if(works, awaitsRepair); damaged != works.end())
        repair(*city, builder, **damaged);
    else if (countOf(works) < worksAllowed(ab)) build(ab, builder, nextType(works));
    else upgradeTowers(*city->group, works);
}

std::optional<BuildingSite> findPositionToBuildArmyBuilding(const AIBuilding& ab, const SheshiInfo& kind) {
    const ABLink* road = ab.building->asCity() ? roadToStrongestNeighbour(ab) : nullptr;
    if (!road) return std::nullopt;
    std::vector<GridXY> sites = filtered(ab.defend_range, [&](GridXY xy) {
        return DataHelper::isSheshiCanBuildAt(kind, xy) && isAccessible(xy);
    });
    // The point is drawn at random, so two calls for the same city may give different sites.
    const std::optional<BuildingSite> onRoad = sites.empty() ? std::nullopt : drawBreakPoint(*road);
    if (!onRoad) return std::nullopt;

    // Keeps the road itself free when there is another choice. A single site is kept even if it
    // lies on the road, because the search for the nearest needs at least one.
    if (sites.size() > 1) std::erase(sites, onRoad->xy);
    // The length belongs to the point on the road and not to the site beside it, which makes it an
    // estimate for the builders' food.
    return BuildingSite{std::ranges::min(sites, {}, [&](GridXY xy) { return xy.distanceFrom(onRoad->xy); }),
                        onRoad->path_len};
}

DataArmy* getArmyForBuildSheshi(const DataSheshi& sheshi) {
    // The order has to be checked along with the id, as under ATTACK_ARMY the same field holds the
    // id of an army.
    const auto builders = Datacenter::getArmys([&](const DataArmy& army) {
        return army.delegateType == CONST::ARMYDELEGATE::BUILD && army.targetid == sheshi.id;
    });
    return builders.empty() ? nullptr : builders.front();
}

}  // namespace AI_JUNSHI
