// Gives scripts the global `debug`, with `assert` and a count of the objects made.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "script/runtime/values/object.h"

namespace script {

class ScriptRunningMachine;

struct Breakpoint {
    std::string FilePath;
    int Line = 0;
    int Index = 0;
    int Length = 0;
    std::string TestCode;
};

class ScriptDebugger {
public:
    /// The engine keeps the debugger alive, and `debug` comes back after each reset.
    static std::shared_ptr<ScriptDebugger> Attach(ScriptRunningMachine& srm);

    void RestoreDebugger(ScriptRunningMachine& srm) const;
    /// Breakpoints are only kept; the evaluator does not stop at them.
    void AddBreakpoint(Breakpoint breakpoint) { Breakpoints.push_back(std::move(breakpoint)); }

    Ref<ObjectValue> DebugObject;
    int TotalObjectCreated = 0;
    std::vector<Breakpoint> Breakpoints;
};

}  // namespace script
