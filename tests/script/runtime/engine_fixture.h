// An engine set up as the game's is, with its output and its unhandled errors kept for the test.
#pragma once

#include <gmock/gmock.h>

#include "base/tasks.h"
#include "script/runtime/diagnostics/debugger.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"

namespace script {

struct RecordedOutput final : IStandardOutputListener {
    void WriteBytes(std::span<const std::uint8_t> bytes) override { text.append(bytes.begin(), bytes.end()); }
    void WriteLine(std::string_view line) override { text.append(line).append("\n"); }
    void Write(const Value& value) override { text += utf8Of(value); }

    std::string text;
};

class EngineTest : public testing::Test {
protected:
    /// Scripts also get `wait(value)`, which gives its value a frame later.
    EngineTest() {
        ScriptDebugger::Attach(*engine);
        engine->AddStdOutputListener(output);
        engine->UnhandledErrorHandler = [this](const ErrorObject& error) {
            unhandled.push_back(error.Message);
        };
        addWaitingFunction(engine->GlobalObject(), "wait", [](const NativeCall& call) {
            tasks::nextFrame();
            return call.args[0];
        });
    }

    /// The text of the script's value, or "error: " and the message.
    std::string run(const std::string& source) {
        return outcomeOf([&] { return engine->Run(source, "dir/test.js"); });
    }
    std::string runAsync(const std::string& source) {
        std::string outcome;
        tasks::run([&] { outcome = outcomeOf([&] { return engine->RunAsync(source, "dir/test.js"); }); });
        return outcome;
    }

    static std::string outcomeOf(const std::function<Value()>& action) {
        try {
            return utf8Of(action());
        } catch (const KeloScriptException& failure) {
            return std::string("error: ") + failure.what();
        }
    }
    static void runFrames(int count) {
        while (count-- > 0) tasks::runFrame(tasks::kVirtualFrameSeconds);
    }

    std::shared_ptr<RecordedOutput> output = std::make_shared<RecordedOutput>();
    std::vector<std::string> unhandled;
    std::unique_ptr<ScriptRunningMachine> engine =
        std::make_unique<ScriptRunningMachine>(CoreFeatures::FullFeatures);
};

}  // namespace script
