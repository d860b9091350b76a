// The Array prototype's `push`, which a call of it on an array in place does without the general call.
#pragma once

#include <typeinfo>

#include "script/runtime/values/array.h"
#include "script/runtime/values/functions.h"

namespace script {

/// Appends each argument in order, and gives null; on anything but an array it does nothing.
class ArrayPushFunction final : public NativeFunctionObject {
public:
    ArrayPushFunction() : NativeFunctionObject("push") {}

    Value Invoke(const NativeCall& call) override {
        if (ArrayObject* array = asArray(call.owner)) {
            for (const Value& value : call.args) array->Add(value);
        }
        return {};
    }
};

/// Whether the value is such a function, which nothing can have changed.
inline bool isArrayPush(const Value& value) {
    const auto* object = value.as<ObjectValue>();
    return object && object->role() == ObjectValue::Role::NativeFunction &&
           typeid(*object) == typeid(ArrayPushFunction);
}

}  // namespace script
