// What it costs to start, save and load a game of a built-in scenario. The argument is the scenario.
#include <benchmark/benchmark.h>

#include "base/log.h"
#include "base/platform.h"
#include "base/tasks.h"
#include "setup/new_game.h"
#include "setup/saves.h"
#include "setup/startup.h"
#include "support/temp_dir.h"

namespace {

constexpr int kSlot = 1;

void startGame(const benchmark::State& state) {
    static const TempDir dataDir;
    Log::setConsoleLevel(Log::Level::Error);
    Platform::setDataDir(dataDir.path());
    Datacenter::initOnce();
    Datacenter::loadStory(static_cast<int>(state.range(0)), false);
}

void saveGame() {
    tasks::run([] { Datacenter::saveAsync(kSlot); });
}

void newGame(benchmark::State& state) {
    startGame(state);
    for ([[maybe_unused]] auto _ : state) Datacenter::loadStory(static_cast<int>(state.range(0)), false);
}

// "CPU" is the main thread's share; "Time" also holds the compressing and writing in the background.
void save(benchmark::State& state) {
    startGame(state);
    for ([[maybe_unused]] auto _ : state) saveGame();
}

void load(benchmark::State& state) {
    startGame(state);
    saveGame();
    for ([[maybe_unused]] auto _ : state) Datacenter::loadSave(kSlot);
}

// With one save in the slots.
void startUp(benchmark::State& state) {
    startGame(state);
    saveGame();
    for ([[maybe_unused]] auto _ : state) Datacenter::initOnce();
}

void onEveryScenario(benchmark::internal::Benchmark* run) {
    run->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(newGame)->Apply(onEveryScenario);
BENCHMARK(save)->Apply(onEveryScenario);
BENCHMARK(load)->Apply(onEveryScenario);
BENCHMARK(startUp)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
