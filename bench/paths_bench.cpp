// What path and range searches cost on the full map, in the largest scenario.
#include <vector>

#include <benchmark/benchmark.h>

#include "base/platform.h"
#include "rules/formulas/army_attributes.h"
#include "setup/lifecycle/armies.h"
#include "setup/new_game.h"
#include "setup/startup.h"
#include "state/map/facility_marks.h"
#include "state/map/paths.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "support/temp_dir.h"

namespace {

constexpr int kLargestScenario = 8;

// Starts the game on first use, and gives an army of swords at the gate of some force's city.
DataArmy& traveller() {
    static DataArmy& army = []() -> DataArmy& {
        static const TempDir dataDir;
        Platform::setDataDir(dataDir.path());
        Datacenter::initOnce();
        Datacenter::loadStory(kLargestScenario, false);
        MapData::updateAfterStoryLoaded();
        DataCity& home =
            *Datacenter::getCitys([](DataCity& city) { return city.taishou != nullptr; }).front();
        DataArmy& army = Datacenter::newDataArmy(home, {home.taishou});
        DataHelper::calcArmyAttr(army);
        return army;
    }();
    return army;
}

// One search an iteration, over every pair of neighbouring cities in turn.
void pathBetweenNeighbouringCities(benchmark::State& state) {
    DataArmy& army = traveller();
    // No foreign gate bars the way, and every city takes the army in.
    for (DataSheshi* sheshi : Datacenter::getSheshis()) sheshi->setGroup(army.group);
    std::vector<CalcL2Param> trips;
    for (const DataCity* from : Datacenter::getCitys()) {
        for (const DataCity* to : from->nbslist) {
            trips.push_back({.source = from->sheshi->xy, .dest = to->sheshi->xy, .darmy = &army});
        }
    }

    std::size_t searches = 0;
    double found = 0;
    double steps = 0;
    for ([[maybe_unused]] auto _ : state) {
        const std::optional<TilePath> path = MapData::calcL2Path(trips[searches++ % trips.size()]);
        found += path.has_value();
        steps += path ? path->size() : 0;
    }
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
    state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(pathBetweenNeighbouringCities)->Unit(benchmark::kMicrosecond);

void moveRange(benchmark::State& state) {
    const DataArmy& army = traveller();
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(MapData::getMoveRange(army));
}
BENCHMARK(moveRange)->Unit(benchmark::kMicrosecond);

void sightRange(benchmark::State& state) {
    const DataArmy& army = traveller();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(MapData::getRange(army.cxy, army.sight, true));
}
BENCHMARK(sightRange)->Unit(benchmark::kMicrosecond);

}  // namespace
