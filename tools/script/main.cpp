// meridox-script: runs one file of the scenario language, without the game.
#include <iostream>

#include "base/files.h"
#include "base/tasks.h"
#include "script/runtime/diagnostics/debugger.h"
#include "script/runtime/machine.h"
#include "script/runtime/timers.h"
#include "script/runtime/values/conversions.h"

namespace {

using namespace script;

constexpr int kScriptFailed = 1;
constexpr int kWrongUsage = 2;
constexpr std::string_view kUsage =
    "Usage: meridox-script [--async] FILE\n"
    "Runs a scenario script. Its output goes to standard output, its errors to standard error.\n"
    "  --async  run it as the game runs events, and then its timers, in virtual time, until none is left\n";

// Only WriteLine ends the line. Bytes go out one at a time and unformatted, so zeros among them
// survive.
class ConsoleOutput final : public IStandardOutputListener {
    void WriteBytes(std::span<const std::uint8_t> bytes) override {
        for (const std::uint8_t byte : bytes) std::cout.put(static_cast<char>(byte));
    }
    void WriteLine(std::string_view line) override { std::cout << line << '\n'; }
    void Write(const Value& value) override { std::cout << utf8Of(value); }
};

/// A whole program, such as the benchmarks, runs as one call: a loop without end stops after some ten
/// seconds.
constexpr std::int64_t kStepsPerProgram = 1'000'000'000;

int runFile(const Files::Path& path, bool waiting) {
    int exitCode = 0;
    // Shared by the machine's handler and the catch below, so either way the error is printed and
    // the exit code set. It holds a reference to exitCode, which is declared before the machine
    // and so outlives it.
    const auto report = [&exitCode](const ErrorObject& error) {
        const std::string text = error.GetFullErrorInfo();
        // Ends the message with one line break, whether or not the text brings its own.
        std::cerr << text << (text.ends_with('\n') ? "" : "\n");
        exitCode = kScriptFailed;
    };

    ScriptRunningMachine machine(CoreFeatures::FullFeatures);
    ScriptDebugger::Attach(machine);
    machine.LimitSteps(kStepsPerProgram);
    machine.WorkPath = path.parent_path();
    machine.StandardInputProvider = std::make_unique<BuiltinConsoleInputProvider>();
    machine.AddStdOutputListener(std::make_shared<ConsoleOutput>());
    machine.UnhandledErrorHandler = report;

    const std::optional<std::string> text = Files::read(path);
    // Thrown outside the try, so it goes past report to main, which prints it and returns
    // kScriptFailed.
    if (!text) throw FileError("File not found: " + path.string());
    try {
        if (!waiting) machine.Run(*text, path);
        else tasks::run([&] { machine.RunAsync(*text, path); });
    } catch (const KeloScriptException& failure) {
        // A script that ends this way does not get its timers run.
        report(*failure.reportable());
        return exitCode;
    }
    // Each round advances the tasks by one virtual frame, so a long timer costs no real waiting.
    // The exit code is returned only afterwards, so an error reported from a timer still counts.
    while (waiting && KeloTimerHost::Inst && !KeloTimerHost::Inst->empty()) {
        tasks::runFrame(tasks::kVirtualFrameSeconds);
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    // Help wins wherever it stands among the words, even beside a wrong one.
    if (std::erase(words, "--help") > 0) {
        std::cout << kUsage;
        return 0;
    }
    const bool waiting = std::erase(words, "--async") > 0;
    // With --async taken out, one file name must remain. A misspelt option is refused here, and is
    // not taken for a file.
    if (words.size() != 1 || words[0].starts_with("--")) {
        std::cerr << kUsage;
        return kWrongUsage;
    }

    // Starts as a failure, so an exception that skips the assignment still gives exit code 1.
    int exitCode = kScriptFailed;
    try {
        // Made absolute because runFile takes the parent folder as the working path, and a bare
        // "a.js" has an empty parent.
        exitCode = runFile(std::filesystem::absolute(words[0]), waiting);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
    }
    // Runs after success and failure alike, when the machine in runFile is already gone.
    tasks::closeAll();
    return exitCode;
}
