// What it costs to start a task and to wait a frame.
#include <benchmark/benchmark.h>

#include "base/tasks.h"

namespace {

void startTask(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) tasks::start([] {});
}
BENCHMARK(startTask);

void frameWithWaitingTasks(benchmark::State& state) {
    tasks::Scope scope;
    for (int i = 0; i < state.range(0); ++i) scope.start([] { tasks::until([] { return false; }); });
    for ([[maybe_unused]] auto _ : state) tasks::runFrame(tasks::kVirtualFrameSeconds);
}
BENCHMARK(frameWithWaitingTasks)->Arg(1)->Arg(100);

}  // namespace
