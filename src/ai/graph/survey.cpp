/*
 * Finds the roads between adjoining cities and stores them as links in the graph's records.
 * neighbourPairs lists the pairs, findWays searches up to two ways for each, and slicePath cuts
 * these at the buildings they meet and files the pieces through addStretch. The searches may run
 * on worker threads, but the cutting waits until they are done and runs in sequence, because
 * different roads can change the same building's links.
 */
#include "ai/graph/survey.h"

#include <algorithm>
#include <iterator>

#include "ai/config.h"
#include "ai/graph/ai_building.h"
#include "ai/graph/ai_map.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/stopwatch.h"
#include "base/tasks.h"
#include "base/worker_pool.h"
#include "state/map/map_data.h"
#include "state/map/movement.h"
#include "state/map/paths.h"
#include "state/map/tile.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace AIMap {
namespace {

/// The ways between two neighbouring cities. Either is empty when there is none.
struct Road {
    AIBuilding* source = nullptr;  // the one with the lower id
    AIBuilding* dest = nullptr;
    TilePath crossing{};  // may lead over shallows and mountain trails
    TilePath avoiding{};
};

std::vector<Road> neighbourPairs() {
    std::vector<Road> roads;
    for (const DataCity* city : Datacenter::getCitys()) {
        for (const DataCity* neighbour : city->nbslist) {
            // A neighbour without a force stays in; only one whose force is inactive is skipped.
            if (neighbour->group && !neighbour->group->active) continue;
            // Sorting the ids makes 3 to 7 and 7 to 3 the same road, so the check below keeps it
            // from being surveyed twice.
            const auto [lower, higher] = std::minmax(city->sheshi->id, neighbour->sheshi->id);
            const Road road{.source = getAIBuilding(lower), .dest = getAIBuilding(higher)};
            const auto isSame = [&](const Road& known) {
                return known.source == road.source && known.dest == road.dest;
            };
            if (std::ranges::none_of(roads, isSame)) roads.push_back(road);
        }
    }
    return roads;
}

// The search keeps to the two cities' areas. It looks past fires: a fire burns out in a turn or two, while
// the roads are surveyed once for the whole game.
void findWays(Road& road) {
    std::vector<GridXY> areas = MapData::getCityXyList(road.source->building->id);
    std::ranges::copy(MapData::getCityXyList(road.dest->building->id), std::back_inserter(areas));
    CalcL2Param request{.source = road.source->sheshi().xy,
                        .dest = road.dest->sheshi().xy,
                        .range = areas,
                        .options = CALCL2OPTION::IGNORE_FIRE};
    road.crossing = MapData::calcL2Path(request).value_or(TilePath{});
    // Where no way exists at all, none can exist that avoids rough ground, so the second search is
    // spared.
    if (road.crossing.empty()) return;
    request.avoidNansuo = true;
    road.avoiding = MapData::calcL2Path(request).value_or(TilePath{});
}

// The reference goes stale once another link is added to the same source, because the vector may
// move its elements.
ABLink& linkBetween(AIBuilding& source, AIBuilding& dest) {
    const auto found = std::ranges::find(source.nbalink, &dest, &ABLink::destAb);
    if (found != source.nbalink.end()) return *found;
    return source.nbalink.emplace_back(ABLink{.sourceAb = &source, .destAb = &dest});
}

void addStretch(AIBuilding& source, AIBuilding& dest, TilePath tiles, int attr) {
    ABLink& link = linkBetween(source, dest);
    link.attr |= attr;
    (link.hasAttr(ABLINKATTR::NORMAL_PATH) ? link.normal_path : link.nansuo_path) = std::move(tiles);
    // The way back needs a link of its own, since lookups go by direction. It takes over the
    // attributes, while the tiles stay with the first link.
    linkBetween(dest, source).attr |= attr | ABLINKATTR::REVERSE;
}

// A path from city A past gate G to city B gives two links: the tiles up to and including G go to
// A-G, and those after G up to and including B go to G-B. An empty path adds nothing.
void slicePath(AIBuilding& source, const TilePath& path) {
    AIBuilding* from = &source;
    TilePath stretch;
    int attr = ABLINKATTR::NORMAL_PATH;
    for (const GridXY xy : path) {
        const TileData& tile = *MapData::getTile(xy);
        AIBuilding* stop = getAIBuilding(tile.sheshiid);
        stretch.push_back(xy);
        // A harbour's own tile does not make the stretch a water route; only water outside the
        // buildings does.
        if (tile.kindOfWater() && !stop) attr |= ABLINKATTR::WATER;
        // A single rough tile costs the whole stretch its NORMAL_PATH, but the next stretch starts
        // afresh.
        if (tile.kinkOfNansuo()) attr = (attr & ~ABLINKATTR::NORMAL_PATH) | ABLINKATTR::NANSUO_PATH;
        if (!stop || stop == from) continue;

        addStretch(*from, *stop, std::exchange(stretch, {}), attr);
        from = stop;
        attr = ABLINKATTR::NORMAL_PATH;
    }
}

}  // namespace

void initNBABMapAsync() {
    const auto start = Misc::StartTime();
    Log::info("recalc ablink");
    std::vector<Road> roads = neighbourPairs();
    if (AI::usesThreads()) {
        // Each index writes to its own road, and the vector must not grow while the searches run.
        const auto findOne = [&](int index) { findWays(roads[static_cast<std::size_t>(index)]); };
        tasks::inBackground([&] { WorkerPool::shared().forEach(countOf(roads), findOne); });
        const auto found = [&](TilePath Road::* way) {
            return std::ranges::count_if(roads, [&](const Road& road) { return !(road.*way).empty(); });
        };
        Log::warning("normal_path_dic.count={0},nansuo_path_dic.count={1}", found(&Road::avoiding),
                     found(&Road::crossing));
    } else {
        for (Road& road : roads) {
            findWays(road);
            if (road.crossing.empty()) Log::warning("no way?");
        }
    }
    for (const Road& road : roads) {
        // The crossing way has to go in first. A rough stretch lands in nansuo_path only while its
        // link lacks NORMAL_PATH; filed after the avoiding way, it would overwrite the plain
        // road's tiles.
        slicePath(*road.source, road.crossing);
        slicePath(*road.source, road.avoiding);
    }
    Log::info("init ai time:{0}", Misc::DeltaTime(start));
}

}  // namespace AIMap
