#include "ai/search/target_search.h"

#include <algorithm>
#include <optional>

#include "ai/config.h"
#include "ai/graph/ai_building.h"
#include "ai/graph/ai_map.h"
#include "ai/search/options.h"
#include "ai/trace.h"
#include "base/lists.h"
#include "base/numeric.h"
#include "base/platform.h"
#include "base/tasks.h"
#include "base/worker_pool.h"
#include "ports/script.h"
#include "rules/formulas/map_objects.h"
#include "state/map/map_data.h"
#include "state/map/map_object.h"
#include "state/map/movement.h"
#include "state/map/paths.h"
#include "state/map/ranges.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"

namespace AIHelper {
namespace {

using namespace GET_OBJ_OPTION;
using CONST::ARMYDELEGATE;
using CONST::GROUPRELATION;
using Tiles = std::vector<GridXY>;

constexpr int kSmallestSample = 50;
constexpr int kLargestSample = 100;

struct Destinations {
    Tiles tiles{};
    bool distant = false;  // the army is still on its way there, and takes the first that will do
    const DataSheshi* approach = nullptr;  // whatever bars the way to this comes first
};

GROUPRELATION relationTo(const DataArmy& army, int groupid) {
    return DataHelper::getGroupRelation(army.groupid, groupid);
}

bool isUnderTreaty(const DataArmy& army, const DataSheshi& sheshi) {
    const GROUPRELATION relation = relationTo(army, sheshi.groupid);
    return relation == GROUPRELATION::ALLIED || relation == GROUPRELATION::STOPWAR;
}

Destinations toDefend(const DataArmy& army, const AIBuilding& place) {
    const GROUPRELATION relation = relationTo(army, place.building->groupid);
    if (relation != GROUPRELATION::SAME_SIDE && relation != GROUPRELATION::ALLIED) return {};
    if (contains(place.defend_range, army.cxy))
        return {DataHelper::getObjXyInList(place.defend_range, army.groupid, MYSIDE | ENEMY | SHESHI | ARMY)};
    return {DataHelper::getObjXyInList(place.defend_range, army.groupid, ENEMY | ARMY), true,
            &place.sheshi()};
}

Destinations toConquer(const DataArmy& army, const AIBuilding& place) {
    if (isUnderTreaty(army, place.sheshi())) return {};
    const bool distant = !contains(place.defend_range, army.cxy);
    const int options = ENEMY | SHESHI | (distant ? 0 : MYSIDE | ARMY) | (army.isRobber() ? 0 : EMPTY);
    return {DataHelper::getObjXyInList(place.defend_range, army.groupid, options), distant, &place.sheshi()};
}

Destinations destinationsOf(const DataArmy& army) {
    const AIBuilding* place = AIMap::getAIBuilding(army.targetid);
    const DataArmy* enemy = Datacenter::getArmy(army.targetid);
    const DataSheshi* sheshi = Datacenter::getSheshi(army.targetid);
    const ARMYDELEGATE order = army.delegateType;
    if (order == ARMYDELEGATE::DEFEND_AREA && place) return toDefend(army, *place);
    if (order == ARMYDELEGATE::ATTACK_AREA && place) return toConquer(army, *place);
    if (order == ARMYDELEGATE::ATTACK_ARMY && enemy &&
        relationTo(army, enemy->groupid) == GROUPRELATION::ENEMY)
        return {{enemy->cxy}};
    if (order == ARMYDELEGATE::ATTACK_SHESHI && sheshi && !isUnderTreaty(army, *sheshi))
        return {sheshi->range1};
    return {};
}

// A script's rules can only be asked on the main thread, and the first tile is usually enough for one sample.
int batchSize(const SelectTargetParam& param) {
    const bool parallel = param.samp_num > 1 && AI::usesThreads() && !ports::script().hasScript();
    return parallel ? std::max(Platform::detectProcessorCount() - 1, 1) : 1;
}

// What a batch finds beyond the sample is dropped, so that the size of the batches changes nothing.
Candidates evaluate(const SelectTargetParam& param, std::span<const GridXY> tiles) {
    const auto size = static_cast<std::size_t>(batchSize(param));
    Candidates found;
    while (!tiles.empty()) {
        std::vector<Candidates> batch(std::min(size, tiles.size()));
        const auto evaluateOne = [&](int item) {
            const auto index = static_cast<std::size_t>(item);
            batch[index] = testTargetByMultiThread(param, tiles[index]);
        };
        if (batch.size() == 1) evaluateOne(0);
        else WorkerPool::shared().forEach(countOf(batch), evaluateOne);

        for (Candidates& options : batch) {
            std::ranges::move(options, std::back_inserter(found));
            if (countOf(found) >= param.samp_num) return found;
        }
        tiles = tiles.subspan(batch.size());
    }
    return found;
}

// An army takes a harbour from the element by which it comes.
Tiles placesToAssault(const DataArmy& army, const DataSheshi& dest) {
    const int walls = dest.type == CONST::SHESHITYPE::CITY ? 2 : 1;
    Tiles places = filtered(MapData::getRangeEx(dest.xy, walls + 1, walls),
                            [&](GridXY xy) { return stayableForAttack(xy, army); });
    if (dest.type != CONST::SHESHITYPE::HARBOR || dest.id == army.sheshiid) return places;

    const ABLink* road = AIMap::getABLink(dest.id, army.sheshiid);
    const bool byWater = road ? road->hasAttr(ABLINKATTR::WATER) : !army.onLand();
    return filtered(places, [=](GridXY xy) { return MapData::getTile(xy)->kindOfWater() == byWater; });
}

}  // namespace

BestTargetResult selectBestTarget(DataArmy& army) {
    tasks::breathe();
    Destinations destinations = destinationsOf(army);
    Tiles& tiles = destinations.tiles;
    const AreaFilter filter(army);
    filter.filterTestXyList(tiles);
    if (const auto block = destinations.approach ? checkBlocks(army, *destinations.approach) : std::nullopt)
        tiles = {*block};
    if (tiles.empty()) return {};
    sortAscending(tiles, [&](GridXY xy) { return xy.distanceFrom(army.cxy); });

    const AIBuilding* home = AIMap::getAIBuilding(army.sheshiid);
    const int sample = keepWithin(army.herolist.front()->Tong(), kSmallestSample, kLargestSample);
    PathCache paths(army);
    const Candidates candidates = evaluate({.darmy = army,
                                            .scene_idx = home ? home->state : AI_BUILDING_STATE::COMMON,
                                            .samp_num = destinations.distant ? 1 : sample,
                                            .filter = filter,
                                            .paths = paths},
                                           tiles);
    trace(Dbg::PathCalclog, "{0} select target {1} from {2}", army, candidates.size(), tiles.size());
    if (candidates.empty()) return {.resulttype = BestTargetResultType::TARGET_NOT_REACH};
    return {.target = *std::ranges::max_element(candidates, {}, &ANALYSISOBJ::Metric)};
}

std::optional<GridXY> checkBlocks(const DataArmy& army, const DataSheshi& dest) {
    const Tiles places = placesToAssault(army, dest);
    if (places.empty()) return std::nullopt;
    const GridXY goal = std::ranges::min(places, {}, [](GridXY xy) { return MapData::getTile(xy)->risk; });
    const auto path =
        MapData::calcL2Path({.source = army.cxy,
                             .dest = goal,
                             .darmy = &army,
                             .options = CALCL2OPTION::IGNORE_FIRE | CALCL2OPTION::IGNORE_ENEMY_ARMY});
    for (const GridXY xy : path.value_or(TilePath{})) {
        const DataArmy* other = DataHelper::getArmyAtTile(xy);
        if (MapData::getTile(xy)->burning() ||
            (other && relationTo(army, other->groupid) == GROUPRELATION::ENEMY))
            return xy;
    }
    return std::nullopt;
}

}  // namespace AIHelper
