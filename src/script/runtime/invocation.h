// Calling functions and constructors inside a running chain.
#pragma once

#include <span>

#include "script/lang/token.h"
#include "script/runtime/values/functions.h"

namespace script {

class Node;

/// The owner becomes `this`; the site is where the caller's line in a call stack points. The
/// caller keeps the function alive.
Value invoke(ScriptContext& context, const Value& owner, AbstractFunctionObject& function,
             const Arguments& args, SourcePosition site = {});
/// The same as `invoke` with two arguments, which go straight into the first variables where the function's
/// parameters have names of their own, without a list of their own: for a comparer, which is called often.
Value invoke(ScriptContext& context, const Value& owner, FunctionObject& function, const Value& first,
             const Value& second);
/// The same as `invoke`, for a native function.
Value invokeNative(ScriptContext& context, const Value& owner, NativeFunctionObject& function,
                   const Arguments& args);
/// Fails if the value is no function.
Value invokeValue(ScriptContext& context, const Value& owner, const Value& function, Arguments args);
/// Gives null if the owner has no such function.
Value invokeIfPresent(ScriptContext& context, const Value& owner, const Name& name, Arguments args);
/// Starts the call as a chain of its own, which may go on after this has returned. Gives the operation.
Value startInvocation(ScriptContext& context, const Value& owner, const Value& function, Arguments args);

/// Makes an instance and runs the constructor on it. A constructor never waits, and its result is dropped.
Value construct(ScriptContext& context, AbstractFunctionObject& constructor, Arguments args);

/// A new function object, with a prototype of its own.
Ref<FunctionObject> CreateAndInitFunction(ScriptContext& context, const FunctionCode& code);

}  // namespace script
