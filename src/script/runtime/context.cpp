#include "script/runtime/context.h"

#include "base/tasks.h"
#include "script/runtime/machine.h"

namespace script {
namespace {

constexpr int kStepsBetweenPauses = 256;

const ScopeLayout& noVariables() {
    static const ScopeLayout layout;
    return layout;
}

}  // namespace

Ref<CallScope> ScriptContext::entryScope(ScriptRunningMachine& srm, const Ref<ObjectValue>& global) {
    // The host calls its handlers one after another, each in a chain of its own.
    if (Ref<CallScope> spare = std::move(srm.m_spareEntry);
        spare && spare->ThisObject.as<ObjectValue>() == global.get()) {
        spare->Position = {};
        return spare;
    }
    return CallScope::create(noVariables(), global, nullptr);
}

ScriptContext::~ScriptContext() {
    m_link->largestCall = std::max(m_link->largestCall, m_budget->taken());
    if (m_self) *m_self = nullptr;
    if (m_link->machine && !m_entry->isShared()) m_link->machine->m_spareEntry = std::move(m_entry);
}

ScriptContext::ScriptContext(ScriptRunningMachine& srm, bool mayWait, CallScope* inherited, ChainStart start)
    : canWait(mayWait),
      m_link(srm.m_link),
      m_global(&srm.GlobalObject()),
      m_entry(entryScope(srm, m_global)),
      m_inherited(inherited),
      m_starter(std::move(start.starter)),
      m_starterLevels(start.starterLevels) {
    checkStack();
    m_stack[m_depth++] = m_entry.get();
    ++m_ownCount;
    if (inherited) PushCallStack(*inherited);
    // A started chain runs as if on its starter's stack: our entry scope stands for the starter's, and the
    // inherited scope is the starter's current one, so neither counts again. From here on, what either
    // chain pushes or pops counts for both, also while the other waits.
    if (start.depth) {
        m_sharedCount = std::move(start.depth);
        m_count = m_sharedCount.get();
    }
}

std::shared_ptr<std::size_t> ScriptContext::sharedDepth() const {
    if (!m_sharedCount) {
        m_sharedCount = std::make_shared<std::size_t>(*m_count);
        m_count = m_sharedCount.get();
    }
    return m_sharedCount;
}

ChainStart ScriptContext::startHere() const {
    if (!m_self) m_self = std::make_shared<const ScriptContext*>(this);
    // The new chain's inherited scope is our current one, which it lists itself.
    return {sharedDepth(), m_self, m_current ? m_depth - 1 : m_depth};
}

ScriptContext::ScriptContext(const ScriptContext& caller, bool mayWait)
    : ScriptContext(caller.Srm(), mayWait) {
    m_budget = caller.m_budget;
    m_callbackNesting = caller.m_callbackNesting + 1;
    if (m_callbackNesting == MAX_STACK) throw CallStackOverflowException();
}

void ScriptContext::pause() {
    StepBudget& budget = *m_budget;
    if (budget.frame != tasks::frameCount()) {
        m_link->largestCall = std::max(m_link->largestCall, budget.spent);
        budget.frame = tasks::frameCount();
        budget.spent = 0;
    }
    budget.spent = budget.taken();
    budget.granted = budget.untilPause = 0;  // so each further step of an exhausted chain ends it again
    if (m_link->stepsPerCall > 0 && budget.spent > m_link->stepsPerCall) {
        throw StepsExhausted{CreateErrorObject(
            topScope().Position, "The script was stopped: it ran for more than " +
                                     std::to_string(m_link->stepsPerCall) + " steps without waiting.")};
    }
    budget.granted = budget.untilPause = kStepsBetweenPauses;
    heap::tidy();
}

Ref<ErrorObject> ScriptContext::CreateErrorObject(SourcePosition position, std::string message) {
    Ref<ErrorObject> error =
        Srm().Adopt(make<ErrorObject>(std::move(message), position), *Srm().Builtins().ErrorFunction);
    topScope().Position = position;
    listCallStack(*error, m_depth);
    return error;
}

void ScriptContext::listCallStack(ErrorObject& error, std::size_t levels) const {
    // While the starter runs, its scopes stand in for our entry scope: it ended at the level where we began,
    // or lower if its calls have ended since.
    const ScriptContext* starter = m_starter ? *m_starter : nullptr;
    for (std::size_t level = levels; level-- > (starter ? 1 : 0);)
        error.CallStack.push_back(make<CallScopeObject>(*m_stack[level]));
    if (starter) starter->listCallStack(error, std::min(m_starterLevels, starter->m_depth));
}

KeloScriptRuntimeException ScriptContext::CreateRuntimeError(SourcePosition position, std::string message) {
    return KeloScriptRuntimeException(CreateErrorObject(position, std::move(message)));
}

}  // namespace script
