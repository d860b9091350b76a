// Loads any bytes as a BASIC script of a scenario's event and runs its main function. A script error is a
// std::runtime_error; anything else is a finding.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/log.h"
#include "base/tasks.h"
#include "turn/basic/built_ins.h"
#include "turn/basic/interpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::setConsoleLevel(Log::Level::Error);
    const std::string source(reinterpret_cast<const char*>(data), size);
    try {
        SBASIC::SBasic basic(source, [](const std::string&) {});
        basic.HasInput = false;
        basic.RegisterExternalFunction("pause", SBASIC::FunctionAgent::AsyncTestFun);
        tasks::run([&] {
            if (basic.HasBasicFunction("main")) basic.Exec("main");
        });
    } catch (const std::runtime_error&) {
    }
    tasks::closeAll();
    return 0;
}
