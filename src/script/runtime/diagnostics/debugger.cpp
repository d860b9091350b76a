/*
 * Puts a `debug` object among the engine's globals, whose `assert` throws when a check fails and
 * whose counter reports objects made. The count is the engine's own running total less a starting
 * mark, so nothing has to be updated as objects are made.
 */
#include "script/runtime/diagnostics/debugger.h"

#include <algorithm>
#include <limits>

#include "base/format.h"
#include "script/runtime/comparisons.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"

namespace script {
namespace {

constexpr const char* DEBUG_OBJECT_NAME = "debug";

/// assert(condition), assert(actual, expected) or assert(actual, expected, message).
void checkAssertion(const NativeCall& call) {
    const Arguments args = call.args;
    if (args.size() <= 1) {
        if (!GetBoolValue(args[0])) throw KeloScriptAssertionException("assertion failed.");
    } else if (args.size() <= 3 && !compare(TokenType::EQUALS, args[0], args[1])) {
        throw KeloScriptAssertionException(
            args.size() == 3 ? utf8Of(args[2])
                             : strFormat("expect '{0}' but '{1}'", utf8Of(args[1]), utf8Of(args[0])));
    }
}

}  // namespace

std::shared_ptr<ScriptDebugger> ScriptDebugger::Attach(ScriptRunningMachine& srm) {
    auto debugger = std::make_shared<ScriptDebugger>();
    debugger->m_srm = &srm;
    debugger->m_countedFrom = srm.CreatedObjects();
    // The handler holds a strong pointer, and this subscription is what keeps the debugger alive
    // once the caller drops its own.
    srm.Resetted.subscribe([debugger, &srm] { debugger->RestoreDebugger(srm); });

    debugger->DebugObject = srm.CreateNewObject();
    addFunction(*debugger->DebugObject, "assert", checkAssertion);
    // The debugger holds DebugObject, which holds this property, so a strong pointer here would
    // close a cycle.
    debugger->DebugObject->DefineOwnProperty("total_created_objects",
                                             make<ExternalProperty>([weak = std::weak_ptr(debugger)] {
                                                 const std::shared_ptr<ScriptDebugger> alive = weak.lock();
                                                 return alive ? Value(alive->TotalObjectCreated()) : Value();
                                             }));
    debugger->RestoreDebugger(srm);
    return debugger;
}

int ScriptDebugger::TotalObjectCreated() const {
    const std::int64_t count = m_srm ? m_srm->CreatedObjects() - m_countedFrom : 0;
    // The difference is taken in 64 bits and capped, so a very large count stays at the highest
    // int and does not wrap.
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

void ScriptDebugger::SetTotalObjectCreated(int count) {
    // Moves the mark, not the engine's total: with 500 objects made and a count of 20, the mark
    // becomes 480, and the next object brings the count to 21.
    if (m_srm) m_countedFrom = m_srm->CreatedObjects() - count;
}

void ScriptDebugger::RestoreDebugger(ScriptRunningMachine& srm) const {
    srm.SetGlobalVariable(DEBUG_OBJECT_NAME, DebugObject);
}

}  // namespace script
