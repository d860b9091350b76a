/*
 * Forwards the operations that compiled code would need to the same property, operator and
 * invocation functions of the runtime, so that they follow the same rules, and provides a compile
 * and a run step that produce no code.
 */
#include "script/runtime/compiler/compiler.h"

#include <cstdio>

#include "script/runtime/comparisons.h"
#include "script/runtime/context.h"
#include "script/runtime/invocation.h"
#include "script/runtime/machine.h"
#include "script/runtime/operators.h"
#include "script/runtime/properties.h"

namespace script {

namespace KSRuntimeInterface {

Value GetProperty(ScriptContext& context, const Value& owner, const Name& name) {
    return script::GetProperty(context, owner, name);
}

Value SetProperty(ScriptContext& context, const Value& owner, const Name& name, const Value& value) {
    script::SetProperty(context, owner, name, value);
    // The value handed in goes back, not a fresh read of the property, whatever the write made of
    // it.
    return value;
}

Value GetThisObject(ScriptContext& context) { return context.ThisObject(); }

Value Plus(ScriptContext& context, const Value& left, const Value& right) {
    return applyBinary(context, TokenType::PLUS, left, right);
}

bool LessThan(ScriptContext&, const Value& left, const Value& right) {
    return compare(TokenType::LESS_THAN, left, right);
}

bool LessEquals(ScriptContext&, const Value& left, const Value& right) {
    return compare(TokenType::LESS_EQUALS, left, right);
}

Value CallFunction(ScriptContext& context, const Value& owner, const Value& function, Arguments args) {
    // Checked first, so that a value that is no function throws before any invocation starts.
    if (!asFunction(function)) throw KeloScriptRuntimeException("Object is not of function.");
    return startInvocation(context, owner.isNull() ? context.ThisObject() : owner, function, args);
}

}  // namespace KSRuntimeInterface

namespace KeloScriptCompiler {

EntryFunction Compile(std::string_view, const std::string&) { return {}; }

void Run(std::string_view script) {
    const EntryFunction entry = Compile(script);
    std::fputs("Run... ", stdout);
    // An empty std::function tests false. Calling it untested would throw std::bad_function_call
    // instead of a script exception.
    if (!entry) throw KeloScriptException("The script has no compiled entry function.");
}

}  // namespace KeloScriptCompiler
}  // namespace script
