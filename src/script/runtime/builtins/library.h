// The makers of the built-in objects, each in a file of its own.
//
// A built-in never fails over the number or kind of its arguments, or over its
// `this`: each has a fixed answer.
#pragma once

#include "script/runtime/builtins/builtins.h"

namespace script::builtins {

using Constructor = BuiltinConstructors::Constructor;

Constructor makeObjectConstructor();
Constructor makeFunctionConstructor();
Constructor makeErrorConstructor();
Constructor makeStringConstructor();
Constructor makeNumberConstructor();
Constructor makeDateConstructor();
Constructor makeArrayConstructor();
Constructor makeBooleanConstructor();

Ref<ObjectValue> makeMath();
Ref<ObjectValue> makeJson();

}  // namespace script::builtins
