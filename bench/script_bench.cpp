// What it costs the host to call a script's handler, by name and as a function that it holds.
#include <benchmark/benchmark.h>

#include "script/runtime/machine.h"

namespace {

// With bounds 10 and 90, Clamp turns 0 into 10, returns 50 unchanged and turns 91 into 90.
constexpr const char* kHandlers = R"(
function OnNewTurn(year, season) { return year + season.length; }
function Clamp(value, low, high) { return value < low ? low : (value > high ? high : value); }
)";

void handlerByName(benchmark::State& state) {
    script::ScriptRunningMachine machine(script::CoreFeatures::FullFeatures);
    machine.Run(kHandlers, "handlers.js");
    // Built before the loop, so that the timing covers the call and not the making of this value.
    const script::Value season = script::Value(script::Name("spring"));
    double year = 184;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(machine.InvokeFunctionIfExisted("OnNewTurn", {year, season}));
        year += 1;
    }
}
BENCHMARK(handlerByName);

void heldFunction(benchmark::State& state) {
    script::ScriptRunningMachine machine(script::CoreFeatures::FullFeatures);
    machine.Run(kHandlers, "handlers.js");
    // Fetched once, outside the timed loop: the lookup by name is what this benchmark leaves out.
    const script::Value clamp = machine.GetGlobalVariable("Clamp");
    const script::Value global(&machine.GlobalObject());
    double value = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(machine.InvokeFunction(global, clamp, {value, 10.0, 90.0}));
        // The rising value takes the calls through all three outcomes of Clamp, given enough
        // iterations.
        value += 1;
    }
}
BENCHMARK(heldFunction);

}  // namespace
