// How a call of a script function takes its scope, runs its body in it and hands the scope back; for the
// evaluators of calls, which run all this where the call is made.
#pragma once

#include <memory>
#include <span>

#include "base/scoped.h"
#include "script/runtime/context.h"
#include "script/runtime/evaluators/program.h"

namespace script {

/// A named inner function sees the variables of whoever calls it. When it calls itself, directly or not, it
/// sees what its first call saw.
CallScope* outerScopeOfInner(const ScriptContext& context, const FunctionObject& function);

/// A call's scope, which goes back to its function for a later call when nothing else has kept it; one that
/// something kept goes back when that lets go of it.
class ScopeLease {
public:
    ScopeLease(const FunctionCode& code, const Value& owner, FunctionObject& function) : m_code(code) {
        if (code.spareScope) {
            moveInto(m_scope, code.spareScope);
            moveInto(code.spareScope, m_scope->Outer);
            --code.spareScopes;
            m_scope->occupy(owner, function);
        } else {
            m_scope = CallScope::createFor(code.layout, owner, function);
        }
    }
    ScopeLease(const ScopeLease&) = delete;
    ScopeLease& operator=(const ScopeLease&) = delete;
    [[gnu::always_inline]] ~ScopeLease() {
        if (m_scope->isShared() || m_code.spareScopes == FunctionCode::kMostSpareScopes) return;
        // Letting go of the function may end its program, and the code with it; so that comes last.
        const Ref<AbstractFunctionObject> function = m_scope->vacate();
        m_scope->Outer = std::move(m_code.spareScope);
        moveInto(m_code.spareScope, m_scope);
        ++m_code.spareScopes;
    }

    CallScope* operator->() const { return m_scope.get(); }
    CallScope& operator*() const { return *m_scope; }

private:
    /// Moves a reference to a place that holds none, without the test and the swap of an assignment.
    static void moveInto(Ref<CallScope>& empty, Ref<CallScope>& from) {
        std::construct_at(&empty, std::move(from));
    }

    static_assert(FunctionCode::kMostSpareScopes == ScriptContext::MAX_STACK - 1);

    const FunctionCode& m_code;
    Ref<CallScope> m_scope;
};

[[gnu::always_inline]] inline Value runScripted(ScriptContext& context, FunctionObject& function,
                                                const FunctionCode& code, const ScopeLease& scope) {
    if (code.isInner) scope->Outer = outerScopeOfInner(context, function);
    const Finally forgetCaller([&] {
        if (code.isInner) scope->Outer = nullptr;
    });

    const ScriptContext::Activation activation(context, *scope);
    if (code.returned) return code.returned->value(context);  // what running the body would give
    return code.body->run(context) == Signal::Return ? context.takeResult() : Value();
}

/// A failure of native code that no call has placed yet is placed at the call that met it.
[[gnu::cold]] inline void placeAtCall(ScriptContext& context, KeloScriptException& failure,
                                      SourcePosition site) {
    if (!failure.error()) failure.placeAt(context.CreateErrorObject(site, failure.what()));
}

/// The same as evaluating the arguments and then calling `invoke`, for a function whose code binds its
/// arguments in place. Whatever fails in the arguments or inside the call leaves it as a script error that
/// `try` can catch, at the site when it has no place of its own.
inline Value invokeInPlace(ScriptContext& context, const Value& owner, FunctionObject& function,
                           std::span<const Node* const> arguments, SourcePosition site) try {
    const FunctionCode& code = *function.code();
    const ScopeLease scope(code, owner, function);
    Value* slots = scope->slots();
    const std::size_t bound = std::min(arguments.size(), code.parameterSlots.size());
    for (std::size_t i = 0; i < bound; ++i) {
        Value& parameter = slots[code.parameterSlots[i]];
        // The scope's variables are all unset, but for a parameter that has the name of an earlier one.
        if (parameter.isUnset()) ::new (&parameter) Value(arguments[i]->value(context));
        else parameter = arguments[i]->value(context);
    }
    for (std::size_t i = bound; i < arguments.size(); ++i) arguments[i]->value(context);

    if (context.IsForceStop()) return {};
    context.step();
    context.topScope().Position = site;
    checkStack();
    return runScripted(context, function, code, scope);
} catch (KeloScriptException& failure) {
    placeAtCall(context, failure, site);
    throw;
} catch (const std::exception& failure) {
    throw KeloScriptRuntimeException(context.CreateErrorObject(site, failure.what()),
                                     std::current_exception());
}

}  // namespace script
