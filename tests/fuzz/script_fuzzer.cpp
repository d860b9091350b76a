// Compiles and runs any bytes as a script. Anything but a script error is a finding, and so is an object that
// outlives its engine.
#include <cstdlib>

#include "base/log.h"
#include "base/tasks.h"
#include "script/runtime/diagnostics/debugger.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"

namespace {

using namespace script;

// An endless loop is no fault of the engine's, so every script gets little of everything.
constexpr std::int64_t kSteps = 2000;
constexpr std::size_t kHeapBytes = 1 << 20;
constexpr int kFrames = 4;

// What cases/lib/prelude.js gives the script cases, so that they serve as seeds.
constexpr std::string_view kPrelude = "function fails(f) { try { f(); } catch (e) { show(e.dumpStack()); } }";

void equip(ScriptRunningMachine& machine) {
    ScriptDebugger::Attach(machine);
    machine.UnhandledErrorHandler = [](const ErrorObject& error) { error.GetFullErrorInfo(); };
    addWaitingFunction(machine.GlobalObject(), "wait", [](const NativeCall&) { tasks::nextFrame(); });
    addFunction(machine.GlobalObject(), "show", [](const NativeCall& call) {
        for (const Value& value : call.args) hostText(value);
    });
    machine.Run(kPrelude);
    machine.LimitSteps(kSteps);
}

void run(std::string_view source) {
    ScriptRunningMachine machine(CoreFeatures::FullFeatures);
    machine.WorkPath = "no such folder";
    equip(machine);
    tasks::start([&] {
        try {
            machine.RunAsync(source, "fuzz.js", [](ErrorObject&) {});
        } catch (const KeloScriptException& failure) {
            failure.GetFullErrorInfo();
        }
    });
    for (int frame = 0; frame < kFrames; ++frame) tasks::runFrame(tasks::kVirtualFrameSeconds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::string_view kImport = "import \"lib/prelude.js\";";
    std::string_view source(reinterpret_cast<const char*>(data), size);
    if (source.starts_with(kImport)) source.remove_prefix(kImport.size());

    Log::setConsoleLevel(Log::Level::Error);
    heap::setLimit(kHeapBytes);
    run(source);
    tasks::closeAll();
    if (ObjectValue::js_obj_count != 0 || Log::errorCount() != 0) std::abort();
    return 0;
}
