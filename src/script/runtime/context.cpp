#include "script/runtime/context.h"

#include "script/runtime/machine.h"

namespace script {
namespace {

constexpr int kStepsBetweenPauses = 256;

const ScopeLayout& noVariables() {
    static const ScopeLayout layout;
    return layout;
}

}  // namespace

ScriptContext::ScriptContext(ScriptRunningMachine& srm, bool mayWait, CallScope* inherited)
    : canWait(mayWait),
      m_link(srm.m_link),
      m_global(&srm.GlobalObject()),
      m_entry(CallScope::create(noVariables(), m_global, nullptr)),
      m_inherited(inherited) {
    checkStack();
    m_stack[m_depth++] = m_entry.get();
    if (inherited) PushCallStack(*inherited);
}

ScriptContext::ScriptContext(const ScriptContext& caller, bool mayWait)
    : ScriptContext(caller.Srm(), mayWait) {
    m_callbackNesting = caller.m_callbackNesting + 1;
    if (m_callbackNesting == MAX_STACK) throw CallStackOverflowException();
}

void ScriptContext::pause() {
    if (m_link->stepsLeft) {
        *m_link->stepsLeft -= kStepsBetweenPauses;
        if (*m_link->stepsLeft < 0) throw RunAbandoned{};
    }
    m_link->stepsUntilPause = kStepsBetweenPauses;
    heap::tidy();
}

Ref<ErrorObject> ScriptContext::CreateErrorObject(SourcePosition position, std::string message) {
    Ref<ErrorObject> error =
        Srm().Adopt(make<ErrorObject>(std::move(message), position), *Srm().Builtins().ErrorFunction);
    topScope().Position = position;
    for (std::size_t level = m_depth; level-- > 0;)
        error->CallStack.push_back(make<CallScopeObject>(*m_stack[level]));
    return error;
}

KeloScriptRuntimeException ScriptContext::CreateRuntimeError(SourcePosition position, std::string message) {
    return KeloScriptRuntimeException(CreateErrorObject(position, std::move(message)));
}

}  // namespace script
