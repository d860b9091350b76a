// Array, and the methods of arrays.
#include <algorithm>

#include "script/runtime/builtins/library.h"
#include "script/runtime/comparisons.h"
#include "script/runtime/context.h"
#include "script/runtime/invocation.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/host_error.h"

namespace script::builtins {
namespace {

using ComesFirst = std::function<bool(const Value&, const Value&)>;

/// The standard sorts may leave their range if the order contradicts itself. This
/// one only asks its questions.
void mergeSort(std::span<Value> values, const ComesFirst& comesFirst) {
    if (values.size() < 2) return;
    const std::span<Value> front = values.first(values.size() / 2);
    const std::span<Value> back = values.subspan(front.size());
    mergeSort(front, comesFirst);
    mergeSort(back, comesFirst);

    ValueList aside(std::make_move_iterator(front.begin()), std::make_move_iterator(front.end()));
    auto out = values.begin();
    auto right = back.begin();
    for (Value& left : aside) {
        while (right != back.end() && comesFirst(*right, left)) *out++ = std::move(*right++);
        *out++ = std::move(left);
    }
}

bool comesFirstByDefault(const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) return !b.isNull();
    if (a.isNumber() && b.isNumber()) return a.number() < b.number();
    if (a.isText() && b.isText()) return std::is_lt(collate(a.text(), b.text()));
    if (a.isBoolean() && b.isBoolean()) return b.isTrue() && !a.isTrue();
    throw HostError::invalidCast();
}

/// Sorts a copy, so that the comparing function cannot pull the array from under it.
Value sort(ArrayObject& array, const NativeCall& call) {
    ScriptContext context(call.context, false);
    const Value function = call.args[0].as<FunctionObject>();
    const ComesFirst asTheScriptSays = [&](const Value& a, const Value& b) {
        return roundToInt32(invokeValue(context, {}, function, {b, a})) > 0;
    };

    ValueList values = array.List();
    try {
        mergeSort(values, call.args.empty() ? comesFirstByDefault : asTheScriptSays);
    } catch (const std::exception& failure) {
        throw HostError(std::string("Failed to compare two elements in the array: ") + failure.what());
    }
    array.Replace(std::move(values));
    return {};
}

Value push(ArrayObject& array, const NativeCall& call) {
    for (const Value& value : call.args) array.Add(value);
    return {};
}

/// The second argument is a count, not an end.
Value slice(ArrayObject& array, const NativeCall& call) {
    if (call.args.empty()) return false;
    const int start = call.args.GetIntParam(0);
    if (start < 0 || start >= array.Length()) return call.context.Srm().CreateNewArray();
    return call.context.Srm().CreateNewArray(
        array.Range(start, call.args.GetIntParam(1, array.Length() - start)));
}

Value splice(ArrayObject& array, const NativeCall& call) {
    const int start = std::max(call.args.GetIntParam(0), 0);
    if (call.args.size() < 2 || start >= array.Length()) return false;
    array.RemoveRange(start, call.args.GetIntParam(1, array.Length() - start));
    array.Insert(start, call.args.from(2));
    return true;
}

Value remove(ArrayObject& array, const NativeCall& call) {
    if (!call.args.empty()) array.Remove(call.args[0]);
    return {};
}

Value indexOf(ArrayObject& array, const NativeCall& call) {
    return call.args.empty() ? -1 : array.IndexOf(call.args[0]);
}

/// Empty elements at the front leave no separators behind.
Value join(ArrayObject& array, const NativeCall& call) {
    const std::u16string separator = call.args.empty() ? u"," : hostText(call.args[0]);
    std::u16string text;
    for (int i = 0; i < array.Length(); ++i) {
        if (!text.empty()) text += separator;
        appendHostText(text, array.At(i));
    }
    return text;
}

Value concat(ArrayObject& array, const NativeCall& call) {
    if (call.args.empty()) return &array;
    Ref<ArrayObject> joined = call.context.Srm().CreateNewArray(array.List());
    for (const Value& value : call.args) {
        if (const ArrayObject* other = asArray(value)) joined->Insert(joined->Length(), other->List());
        else joined->Add(value);
    }
    return joined;
}

Value unshift(ArrayObject& array, const NativeCall& call) {
    array.Insert(0, call.args);
    return {};
}

Value shift(ArrayObject& array, const NativeCall&) {
    Value first = array.At(0);
    array.RemoveAt(0);
    return first;
}

void addMethod(ObjectValue& prototype, const char* name, Value (*body)(ArrayObject&, const NativeCall&),
               const Value& forOtherOwners = {}) {
    addFunction(prototype, name, [body, forOtherOwners](const NativeCall& call) {
        ArrayObject* array = asArray(call.owner);
        return array ? body(*array, call) : forOtherOwners;
    });
}

void buildPrototype(ObjectValue& prototype) {
    addMethod(prototype, "push", push);
    addMethod(prototype, "slice", slice, false);
    addMethod(prototype, "splice", splice, false);
    addMethod(prototype, "remove", remove);
    addMethod(prototype, "indexOf", indexOf, Value::nan());
    addMethod(prototype, "sort", sort);
    addMethod(prototype, "join", join);
    addMethod(prototype, "concat", concat);
    addMethod(prototype, "unshift", unshift);
    addMethod(prototype, "shift", shift);
}

}  // namespace

/// `new Array(5)` has one element, not five.
Constructor makeArrayConstructor() {
    Constructor constructor = make<TypedNativeFunctionObject>(
        "Array", [](const NativeCall& call) { return Value(make<ArrayObject>(call.args)); });
    constructor->PrototypeBuilder = buildPrototype;
    return constructor;
}

}  // namespace script::builtins
