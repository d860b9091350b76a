// Array, and the methods of arrays.
#include <algorithm>
#include <limits>

#include "script/runtime/builtins/array_push.h"
#include "script/runtime/builtins/library.h"
#include "script/runtime/comparisons.h"
#include "script/runtime/context.h"
#include "script/runtime/invocation.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/host_error.h"

namespace script::builtins {
namespace {

/// The standard sorts may leave their range if the order contradicts itself. This one only asks its
/// questions. The front half of each merge is moved aside into `spare`, which is as long as the values.
template <class ComesFirst>
void mergeSort(std::span<Value> values, std::span<Value> spare, const ComesFirst& comesFirst) {
    if (values.size() < 2) return;
    const std::span<Value> front = values.first(values.size() / 2);
    const std::span<Value> back = values.subspan(front.size());
    mergeSort(front, spare, comesFirst);
    mergeSort(back, spare, comesFirst);

    // Both recursive calls are finished by now, so all levels can share one spare. Five values
    // split into two and three, and only the two are moved aside.
    const std::span<Value> aside = spare.first(front.size());
    std::move(front.begin(), front.end(), aside.begin());
    auto out = values.begin();
    auto right = back.begin();
    // Writing never overtakes reading in the back half, because the front's slots were vacated
    // first. A value from the back goes ahead only if it strictly comes first, so equal values
    // keep their order. Once the last value from aside is placed, the rest of the back is already
    // in position.
    for (Value& left : aside) {
        while (right != back.end() && comesFirst(*right, left)) *out++ = std::move(*right++);
        *out++ = std::move(left);
    }
}

template <class ComesFirst>
void mergeSort(std::span<Value> values, const ComesFirst& comesFirst) {
    // The front half is rounded down, so half the length is enough at every level.
    ValueList spare(values.size() / 2);
    mergeSort(values, std::span(spare), comesFirst);
}

bool comesFirstByDefault(const Value& a, const Value& b) {
    // Nulls sort to the front: the answer is true only when a is null and b is not. Two nulls
    // count as equal.
    if (a.isNull() || b.isNull()) return !b.isNull();
    if (a.isNumber() && b.isNumber()) return a.number() < b.number();
    if (a.isText() && b.isText()) return std::is_lt(collate(a.text(), b.text()));
    if (a.isBoolean() && b.isBoolean()) return b.isTrue() && !a.isTrue();
    // Values of different types have no default order, so an array such as [1, "a"] fails to sort.
    throw HostError::invalidCast();
}

/// Most comparers give a whole number, which needs no rounding.
bool isPositive(const Value& compared) {
    if (compared.isNumber()) {
        const double number = compared.number();
        // The range is tested before the cast, since casting a double that does not fit an int32
        // is undefined. 2 is answered here and -0.5 below, while 0.5, 1.5 and NaN go on to the
        // rounding.
        if (number >= 1 && number <= std::numeric_limits<std::int32_t>::max()) {
            if (static_cast<std::int32_t>(number) == number) return true;
        } else if (number <= 0 && number >= std::numeric_limits<std::int32_t>::min()) {
            return false;
        }
    }
    return roundToInt32(compared) > 0;
}

/// Sorts a copy, so that the comparing function cannot pull the array from under it. The function is
/// checked once, and called as the engine calls any function.
Value sort(ArrayObject& array, const NativeCall& call) {
    ScriptContext context(call.context, false);
    const Value function = call.args[0].as<FunctionObject>();
    auto* comparer = function.as<FunctionObject>();
    // The arguments are swapped because mergeSort asks whether the right value comes before the
    // left, while the script gets them in array order. For [3, 1] and a function returning x - y,
    // the script sees (3, 1) and gives 2, which is positive, so the 1 moves ahead.
    const auto asTheScriptSays = [&](const Value& a, const Value& b) {
        if (!comparer) return isPositive(invokeValue(context, {}, function, {b, a}));
        return isPositive(invoke(context, {}, *comparer, b, a));
    };

    ValueList values = array.List();
    try {
        if (call.args.empty()) mergeSort(std::span(values), comesFirstByDefault);
        else mergeSort(std::span(values), asTheScriptSays);
    } catch (const std::exception& failure) {
        throw HostError(std::string("Failed to compare two elements in the array: ") + failure.what());
    }
    // Reached only when every comparison succeeded, so a failed sort leaves the array as it was.
    // Changes the comparing function made to the array meanwhile are overwritten.
    array.Replace(std::move(values));
    return {};
}

/// The second argument is a count, not an end.
Value slice(ArrayObject& array, const NativeCall& call) {
    if (call.args.empty()) return false;
    const int start = call.args.GetIntParam(0);
    // A negative start is not counted from the end; like one past the end, it gives a new empty
    // array.
    if (start < 0 || start >= array.Length()) return call.context.Srm().CreateNewArray();
    return call.context.Srm().CreateNewArray(
        array.Range(start, call.args.GetIntParam(1, array.Length() - start)));
}

// Returns whether it did anything, not the removed elements. A negative start becomes 0, and a
// start at or past the end changes nothing, so this cannot append. splice(1, 2, x) turns [a, b, c,
// d] into [a, x, d]; removing first keeps the inserted values out of the removed range.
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
        // The test is on the text so far, not on the index: ["", "a", "", "b"] gives "a,,b".
        if (!text.empty()) text += separator;
        appendHostText(text, array.At(i));
    }
    return text;
}

Value concat(ArrayObject& array, const NativeCall& call) {
    // Without arguments the result is the array itself and no copy, so later changes to one show
    // in the other.
    if (call.args.empty()) return &array;
    Ref<ArrayObject> joined = call.context.Srm().CreateNewArray(array.List());
    // Arrays among the arguments are opened by one level only: [1] with [2, [3]] and 4 gives [1,
    // 2, [3], 4].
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

// Wraps a body so that it only ever runs on an array. Called on any other owner, the method gives
// forOtherOwners, which is an empty Value unless set: false for slice and splice, NaN for indexOf.
void addMethod(ObjectValue& prototype, const char* name, Value (*body)(ArrayObject&, const NativeCall&),
               const Value& forOtherOwners = {}) {
    addFunction(prototype, name, [body, forOtherOwners](const NativeCall& call) {
        ArrayObject* array = asArray(call.owner);
        return array ? body(*array, call) : forOtherOwners;
    });
}

void buildPrototype(ObjectValue& prototype) {
    prototype.DefineOwnProperty("push", make<ArrayPushFunction>());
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
