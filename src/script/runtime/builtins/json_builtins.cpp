// JSON.parse and JSON.stringify.
#include "script/runtime/builtins/json.h"
#include "script/runtime/builtins/library.h"
#include "script/runtime/context.h"
#include "script/runtime/invocation.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"

namespace script::builtins {
namespace {

/// The reviver or replacer, if the script gave one.
JsonHandler handlerOf(const NativeCall& call) {
    // An empty handler makes the reader and the writer take values as they are.
    if (!asFunction(call.args[1])) return {};
    // Holds the call by reference, so the handler must not outlive it. Both users finish with it
    // before they return.
    return [&call](const Value& key, const Value& value) {
        // Each call of the script's function gets a new context, made from the calling one.
        ScriptContext ownChain(call.context, false);
        return invokeValue(ownChain, call.context.ThisObject(), call.args[1], {key, value});
    };
}

Value parse(const NativeCall& call) {
    return ParseJSON(call.context, hostTextValue(call.args[0]).text(), handlerOf(call));
}

std::u16string stringify(const NativeCall& call) {
    // Null gives the empty text, whereas a number such as 5 gives "{}".
    if (call.args[0].isNull()) return {};
    // Without this mode a host object's properties are left out, but a dictionary's entries are
    // still written.
    const bool allowHostObjects = call.context.Srm().Allows(MachineWorkMode::AllowDirectAccess);
    return ConvertToJSONString(call.args[0], handlerOf(call), allowHostObjects);
}

}  // namespace

Ref<ObjectValue> makeJson() {
    Ref<ObjectValue> json = make<ObjectValue>();
    addFunction(*json, "parse", parse);
    addFunction(*json, "stringify", stringify);
    return json;
}

}  // namespace script::builtins
