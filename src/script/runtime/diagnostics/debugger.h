// Gives scripts the global `debug`, with `assert` and a count of the objects made.
#pragma once

#include <cstdint>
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

    /// The objects that the engine has made since the debugger was attached.
    int TotalObjectCreated() const;
    void SetTotalObjectCreated(int count);

    Ref<ObjectValue> DebugObject;
    std::vector<Breakpoint> Breakpoints;

private:
    const ScriptRunningMachine* m_srm = nullptr;  // which keeps the debugger, and so outlives it
    std::int64_t m_countedFrom = 0;
};

}  // namespace script
