// One running chain of script calls: its engine, its call stack, and whether it may wait.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "script/runtime/call_scope.h"
#include "script/runtime/values/errors.h"

namespace script {

/// Unwinds a chain whose engine is gone. Nothing catches it but the engine's entry points, which then give
/// null.
struct RunAbandoned {};

/// Unwinds a chain that has run too long without waiting. Scripts cannot catch it, nor run their clean-ups
/// for it; the engine's entry point throws its error on to the host.
struct StepsExhausted {
    Ref<ErrorObject> error;
};

/// The steps that a chain has taken since it began, or since it last waited.
struct StepBudget {
    int untilPause = 0;
    int granted = 0;          // at the last pause
    std::int64_t spent = 0;   // up to the last pause
    std::int64_t frame = -1;  // of the last pause: a chain that waited resumes in a later frame

    std::int64_t taken() const { return spent + granted - untilPause; }
};

/// What an engine shares with its running chains, which may outlive it.
struct EngineLink final : Cell {
    explicit EngineLink(ScriptRunningMachine& engine) : machine(&engine) {}
    /// With the engine and its last chain gone, so should their cycles be.
    ~EngineLink() override { heap::collectCycles(); }

    ScriptRunningMachine* machine;  // null once it is destroyed
    bool isForceStop = false;
    std::int64_t stepsPerCall = 0;  // 0 for no limit
    std::int64_t largestCall = 0;   // the most steps that a chain has taken without waiting
};

class ScriptContext;

/// What a chain that another starts takes from it: the count of scopes that the two share, and where on
/// the starter's stack it began, so that its errors list the starter's calls below its own for as long as
/// the starter runs.
struct ChainStart {
    std::shared_ptr<std::size_t> depth;
    std::shared_ptr<const ScriptContext*> starter;  // null once the starter has ended
    std::size_t starterLevels = 0;                  // of the starter's scopes that lie below the new chain
};

class ScriptContext {
public:
    /// The most scopes on one stack, the entry scope included.
    static constexpr int MAX_STACK = 50;

    /// A chain may begin inside a scope of another, and then sees its variables. One that another chain
    /// starts is given the starter's `startHere()`: the two stand on one stack, whose scopes count
    /// against the limit whichever chain pushed them.
    ScriptContext(ScriptRunningMachine& srm, bool mayWait, CallScope* inherited = nullptr,
                  ChainStart start = {});
    /// A fresh stack for a function that the engine calls back: a comparer, a reviver, an appendChild.
    ScriptContext(const ScriptContext& caller, bool mayWait);
    ScriptContext(const ScriptContext&) = delete;
    ScriptContext& operator=(const ScriptContext&) = delete;
    ~ScriptContext();

    /// Keeps a scope on the stack for as long as it lives.
    class Activation {
    public:
        Activation(ScriptContext& context, CallScope& scope) : m_context(context) {
            context.PushCallStack(scope);
        }
        Activation(const Activation&) = delete;
        Activation& operator=(const Activation&) = delete;
        ~Activation() { m_context.PopCallStack(); }

    private:
        ScriptContext& m_context;
    };

    void checkAlive() const {
        if (!m_link->machine) throw RunAbandoned{};
    }
    ScriptRunningMachine& Srm() const {
        checkAlive();
        return *m_link->machine;
    }
    bool IsForceStop() const { return m_link->isForceStop; }
    /// Counts one call or one turn of a loop. Now and then, it pauses to tidy the heap, and to end a chain
    /// that has taken more steps than a call may.
    void step() {
        if (--m_budget->untilPause < 0) pause();
    }
    /// Counts as so many steps the work that the host does for one call, such as a list that it hands out,
    /// which grows with what the script has made.
    void steps(std::size_t count) {
        constexpr std::size_t kMostAtOnce = std::numeric_limits<int>::max() / 2;
        m_budget->untilPause -= static_cast<int>(std::min(count, kMostAtOnce));
        if (m_budget->untilPause < 0) pause();
    }

    ObjectValue& GlobalObject() const { return *m_global; }
    /// None at the top level of a script.
    CallScope* CurrentCallScope() const { return m_current; }
    CallScope& topScope() const { return *m_stack[m_depth - 1]; }
    /// From the entry scope up.
    std::span<CallScope* const> CallStack() const { return {m_stack.data(), m_depth}; }
    /// The scopes now on this stack and on those of the chains that it started or that started it.
    std::size_t depth() const { return *m_count; }
    /// The count of scopes that a chain this one starts is to share.
    std::shared_ptr<std::size_t> sharedDepth() const;
    /// What a chain that this one starts now, inside its current scope, is to be given.
    ChainStart startHere() const;
    const Value& ThisObject() const { return topScope().ThisObject; }
    Value& slot(int index) const { return m_current->slots()[index]; }

    /// An error at this place, with the calls now in progress.
    Ref<ErrorObject> CreateErrorObject(SourcePosition position, std::string message);
    KeloScriptRuntimeException CreateRuntimeError(SourcePosition position, std::string message);

    /// The one difference between the two forms of running: without it, a native
    /// function that waits gives null.
    bool canWait;

    /// What the `return` now travelling upward carries; at the top level, the value of the last statement.
    void setResult(Value value) {
        // Written whole, so that reading it back a moment later need not wait for two halves.
        std::destroy_at(&m_result);
        std::construct_at(&m_result, std::move(value));
    }
    Value takeResult() { return std::move(m_result); }

private:
    void PushCallStack(CallScope& scope) {
        if (depth() >= MAX_STACK) throw CallStackOverflowException();
        m_stack[m_depth++] = m_current = &scope;
        ++*m_count;
    }
    void PopCallStack() {
        --*m_count;
        m_current = --m_depth > 1 ? &topScope() : nullptr;
    }
    void pause();
    /// The scope at the bottom of a new stack: the one that the last chain to end left, where nothing kept
    /// it.
    static Ref<CallScope> entryScope(ScriptRunningMachine& srm, const Ref<ObjectValue>& global);
    /// Lists, innermost first, the lowest `levels` scopes of this stack, and below them the starter's that
    /// are still there.
    void listCallStack(ErrorObject& error, std::size_t levels) const;

    Ref<EngineLink> m_link;
    StepBudget m_ownBudget;
    StepBudget* m_budget = &m_ownBudget;  // a callback's is its caller's
    Ref<ObjectValue> m_global;
    Ref<CallScope> m_entry;
    Ref<CallScope> m_inherited;
    Value m_result;
    CallScope* m_current = nullptr;
    int m_callbackNesting = 0;
    std::size_t m_depth = 0;
    std::size_t m_ownCount = 0;
    mutable std::shared_ptr<std::size_t> m_sharedCount;  // once a chain that shares it has been started
    mutable std::size_t* m_count = &m_ownCount;
    mutable std::shared_ptr<const ScriptContext*> m_self;  // once a chain has been started from here
    std::shared_ptr<const ScriptContext*> m_starter;
    std::size_t m_starterLevels = 0;
    // A started chain's stack repeats its starter's entry and current scope, which count once, and the
    // starter's calls may have ended since: so it may hold one scope more than the limit.
    std::array<CallScope*, MAX_STACK + 1> m_stack;
};

}  // namespace script
