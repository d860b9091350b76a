// The entry points of a compiler from scripts to native code, and the operations such code would call. There
// is no generator: scripts always run through the evaluators.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "script/runtime/values/arguments.h"

namespace script {

namespace KSRuntimeInterface {

Value GetProperty(ScriptContext& context, const Value& owner, const Name& name);
/// Gives the value.
Value SetProperty(ScriptContext& context, const Value& owner, const Name& name, const Value& value);
Value GetThisObject(ScriptContext& context);
Value Plus(ScriptContext& context, const Value& left, const Value& right);
bool LessThan(ScriptContext& context, const Value& left, const Value& right);
bool LessEquals(ScriptContext& context, const Value& left, const Value& right);
/// Starts the function and gives the operation, not the result. A null owner means the context's `this`.
Value CallFunction(ScriptContext& context, const Value& owner, const Value& function, Arguments args);

}  // namespace KSRuntimeInterface

namespace KeloScriptCompiler {

using EntryFunction = std::function<Value(ScriptContext&)>;

/// Gives no entry function, whatever the text.
EntryFunction Compile(std::string_view text, const std::string& filename = "ks");
/// Announces the run on standard output, and then fails for want of an entry function.
void Run(std::string_view script);

}  // namespace KeloScriptCompiler
}  // namespace script
