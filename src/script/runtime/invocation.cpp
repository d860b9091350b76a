/*
 * Carries a call from owner, function and arguments to a result, with one path for native
 * functions and one for scripted ones. A scripted call tests for a forced stop, counts a step,
 * checks the stack, leases a scope, fills its variable slots and runs the body. Calls by value or
 * by property name first resolve the function and then join that path. Construction wraps the same
 * call in making, linking and announcing an instance.
 */
#include "script/runtime/invocation.h"

#include <algorithm>
#include <array>

#include "base/scoped.h"
#include "script/runtime/call_frames.h"
#include "script/runtime/context.h"
#include "script/runtime/evaluators/program.h"
#include "script/runtime/interop/host_object.h"
#include "script/runtime/machine.h"
#include "script/runtime/properties.h"
#include "script/runtime/values/conversions.h"

namespace script {

/// A named inner function sees the variables of whoever calls it. When it calls itself, directly or not, it
/// sees what its first call saw.
CallScope* outerScopeOfInner(const ScriptContext& context, const FunctionObject& function) {
    // When f, called from g, calls itself, the current scope is f's own, so the walk stops at once
    // and gives g's scope again instead of f's.
    for (CallScope* scope = context.CurrentCallScope(); scope; scope = scope->Outer.get()) {
        if (scope->CurrentFunction.get() == &function && scope->Outer) return scope->Outer.get();
    }
    return context.CurrentCallScope();
}

namespace {

/// A parameter without an argument stays undeclared.
void declareOnEntry(ScriptContext& context, const FunctionCode& code, const Arguments& args, Value* slots) {
    // Surplus arguments reach no parameter: three arguments for two parameters make this 2, and
    // one argument makes it 1.
    const std::size_t given = std::min(args.size(), code.parameterSlots.size());
    if (code.bindsInPlace && code.parametersFirst) {
        // The scope's variables are all unset.
        std::uninitialized_copy_n(args.begin(), given, slots);
        return;
    }
    if (code.bindsInPlace) {
        // For parameters `a, a` and arguments 1 and 2, both rounds meet the same slot: the first
        // constructs 1 there, the second finds it set and assigns 2.
        for (std::size_t i = 0; i < given; ++i) {
            Value& parameter = slots[code.parameterSlots[i]];
            // The scope's variables are all unset, but for a parameter that has the name of an earlier one.
            if (parameter.isUnset()) ::new (&parameter) Value(args[i]);
            else parameter = args[i];
        }
        return;
    }
    // Inner functions go in first, so that an argument wins over an inner function with the
    // parameter's name.
    for (const auto& [slot, inner] : code.innerFunctions)
        slots[slot] = CreateAndInitFunction(context, *inner);
    for (std::size_t i = 0; i < given; ++i) slots[code.parameterSlots[i]] = args[i];
    // A call without any argument list leaves null here, while an empty list gives a host list of
    // length 0.
    if (code.argumentsSlot != kNoSlot) {
        slots[code.argumentsSlot] =
            args.isNone() ? Value() : make<HostList>(ValueList(args.begin(), args.end()));
    }
}

Value invokeScripted(ScriptContext& context, const Value& owner, FunctionObject& function,
                     const Arguments& args) {
    const FunctionCode* code = function.code();
    if (!code) throw KeloScriptRuntimeException("The function has no body to run.");
    checkStack();

    const ScopeLease scope(*code, owner, function);
    declareOnEntry(context, *code, args, scope->slots());
    return runScripted(context, function, *code, scope);
}

}  // namespace

Value invokeNative(ScriptContext& context, const Value& owner, NativeFunctionObject& function,
                   const Arguments& args) {
    if (context.IsForceStop()) return {};
    context.step();
    if (function.isAsync() && !context.canWait) return {};
    Value result = function.Invoke({context, owner, args});
    // The function may have waited and the engine may be gone by now, so this comes before the
    // script goes on.
    context.checkAlive();
    return result;
}

Value invoke(ScriptContext& context, const Value& owner, AbstractFunctionObject& function,
             const Arguments& args, SourcePosition site) {
    if (function.role() == ObjectValue::Role::NativeFunction) {
        return invokeNative(context, owner, static_cast<NativeFunctionObject&>(function), args);
    }
    if (context.IsForceStop()) return {};
    context.step();
    // Written before the new scope is leased, while the top scope is still the caller's.
    context.topScope().Position = site;
    return invokeScripted(context, owner, static_cast<FunctionObject&>(function), args);
}

Value invoke(ScriptContext& context, const Value& owner, FunctionObject& function, const Value& first,
             const Value& second) {
    const FunctionCode* code = function.code();
    if (!code || !code->bindsInPlace || !code->parametersFirst) {
        const std::array arguments{first, second};
        return invoke(context, owner, function, std::span<const Value>(arguments));
    }
    if (context.IsForceStop()) return {};
    context.step();
    context.topScope().Position = {};
    checkStack();

    const ScopeLease scope(*code, owner, function);
    // The scope's variables are all unset.
    Value* slots = scope->slots();
    // A function with one parameter gets only the first value, and one with none gets neither.
    const std::size_t given = code->parameterSlots.size();
    if (given > 0) ::new (&slots[0]) Value(first);
    if (given > 1) ::new (&slots[1]) Value(second);
    return runScripted(context, function, *code, scope);
}

Value invokeValue(ScriptContext& context, const Value& owner, const Value& function, Arguments args) {
    const Ref callee = asFunction(function);
    if (!callee) throw KeloScriptRuntimeException(utf8Of(function) + " is not a function");
    return invoke(context, owner, *callee, args);
}

Value invokeIfPresent(ScriptContext& context, const Value& owner, const Name& name, Arguments args) {
    const Ref callee = asFunction(GetProperty(context, owner, name));
    return callee ? invoke(context, owner, *callee, args) : Value();
}

Value startInvocation(ScriptContext& context, const Value& owner, const Value& function, Arguments args) {
    // The chain may outlive this call, so it owns copies of everything. Whether there was an
    // argument list is kept apart, because an empty ValueList cannot tell.
    const auto chain = [owner, function, isNone = args.isNone(),
                        values = ValueList(args.begin(), args.end())](ScriptContext& own) {
        return invokeValue(own, owner, function, isNone ? Arguments::none() : values);
    };
    return context.Srm().StartChain(chain, &context);
}

Value construct(ScriptContext& context, AbstractFunctionObject& constructor, Arguments args) {
    const ScopedValue neverWaits(context.canWait, false);
    Value instance = constructor.CreateObject({context, context.ThisObject(), args});
    if (instance.isNull()) instance = make<ObjectValue>();
    // Linked before the constructor runs, so that its code already has a linked `this`.
    if (auto* object = instance.as<ObjectValue>()) object->LinkTo(constructor);
    invoke(context, instance, constructor, args);
    ScriptRunningMachine& srm = context.Srm();
    // Reached only when the constructor has returned: if it throws, the instance is neither
    // counted nor announced.
    srm.CountCreatedObject();
    if (srm.NewObjectCreated.hasHandlers()) srm.NewObjectCreated.raise({instance, constructor});
    return instance;
}

}  // namespace script
