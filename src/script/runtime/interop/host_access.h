// What a script's member accesses, calls and `new` do to host objects, as far as the work mode lets them.
#pragma once

#include <optional>
#include <string>

#include "script/runtime/interop/host_object.h"
#include "script/runtime/interop/host_type.h"
#include "script/runtime/values/functions.h"

namespace script {

Value readHostMember(ScriptContext& context, HostObject& object, const Name& name);
void writeHostMember(ScriptContext& context, HostObject& object, const Name& name, const Value& value);
/// Nothing if the object has no such method.
std::optional<Value> invokeHostMethod(ScriptContext& context, HostObject& object, const Name& name,
                                      Arguments args);
/// `instanceof` for a value that is neither a primitive nor a script object.
bool isHostInstance(ScriptContext& context, const Value& value, const AbstractFunctionObject& constructor);

Ref<TypedNativeFunctionObject> constructorOf(const HostType& type, const std::string& name);

/// The first method of this name that takes so many arguments, or else the first of this name.
const HostMethod* FindHostMethodAmbiguous(const HostObject& object, const std::string& name, Arguments args);
Value ConvertToHostType(ScriptContext& context, const Value& value, HostTypeRef type);

}  // namespace script
