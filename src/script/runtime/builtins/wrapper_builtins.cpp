// Number, Boolean and Date.
#include "script/runtime/builtins/library.h"
#include "script/runtime/context.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/number_text.h"
#include "script/runtime/values/wrappers.h"

namespace script::builtins {
namespace {

/// `new Number` and `new Boolean` convert nothing: their one argument, if any, must be of the kind already.
void checkWrapped(Arguments args, bool (Value::*isOfKind)() const) {
    // The size is tested before args[0] is read, and an empty list passes. The member pointer lets
    // one check serve both kinds.
    if (args.size() > 1 || (args.size() == 1 && !(args[0].*isOfKind)())) failIncorrectParameters();
}

Value newNumber(const NativeCall& call) {
    checkWrapped(call.args, &Value::isNumber);
    // The check above has run, so an argument that is present is a number already.
    return make<NumberObject>(GetNumberValue(call.args[0]));
}

// Gives a bare number and no NumberObject. The argument is read through its text, and a text that
// is no number gives NaN, while no argument gives 0.
Value callNumber(const NativeCall& call) {
    if (call.args.empty()) return 0;
    const std::optional<double> number = parseNumber(hostText(call.args[0]));
    return number ? Value(*number) : Value::nan();
}

/// The fraction is always dropped.
std::string numberToString(const NativeCall& call) {
    // Decimal is used when no radix is given; the next line lets 2, 8, 10 and 16 through.
    const int radix = call.args.empty() ? 10 : call.args.GetIntParam(0);
    if (radix != 2 && radix != 8 && radix != 10 && radix != 16) {
        throw KeloScriptRuntimeException("Number.toString radix argument must between 2 and 36.");
    }
    // A text as owner counts as 0. Other owners go through an int, so 8 in radix 2 gives "1000".
    return integerText(IsPrimitiveString(call.owner) ? 0 : GetIntValue(call.owner), radix);
}

// Takes a boolean or nothing, unlike a plain call of Boolean, which does not check its argument.
Value newBoolean(const NativeCall& call) {
    checkWrapped(call.args, &Value::isBoolean);
    return make<BooleanObject>(call.args[0].isTrue());
}

Value newDate(const NativeCall& call) {
    // Any argument is refused, so a date cannot be built from a text or a number here.
    if (!call.args.empty()) failIncorrectParameters();
    return make<DateObject>();
}

Value callDate(const NativeCall& call) {
    // An owner that is already a date is returned as it is, and no new one is made.
    if (call.owner.as<DateObject>()) return call.owner;
    ScriptRunningMachine& srm = call.context.Srm();
    // The date is passed to Adopt with Date's constructor, which newDate leaves out.
    return srm.Adopt(make<DateObject>(), *srm.Builtins().DateFunction);
}

// The owner is the end of the span and the argument its start. If either is no date, the pointer
// is null and the result is NaN.
Value subtractDates(const NativeCall& call) {
    const auto* later = call.owner.as<DateObject>();
    const auto* earlier = call.args[0].as<DateObject>();
    return later && earlier ? Value(later->millisecondsSince(earlier->DateTime)) : Value::nan();
}

}  // namespace

Constructor makeNumberConstructor() {
    // The first function serves `new` and the second a plain call, so the two can differ in what
    // they accept and return.
    Constructor constructor = make<TypedNativeFunctionObject>("Number", newNumber, callNumber);
    constructor->PrototypeBuilder = [](ObjectValue& prototype) {
        addFunction(prototype, "toString", numberToString);
    };
    return constructor;
}

Constructor makeBooleanConstructor() {
    // A plain call gives a bare boolean from isTrue, asked of the argument as it stands with no
    // conversion first.
    Constructor constructor = make<TypedNativeFunctionObject>(
        "Boolean", newBoolean, [](const NativeCall& call) { return Value(call.args[0].isTrue()); });
    constructor->PrototypeBuilder = [](ObjectValue& prototype) {
        // Reads the owner as a bool, so a BooleanObject gives its plain value and not itself.
        addFunction(prototype, "valueOf", [](const NativeCall& call) { return GetBoolValue(call.owner); });
    };
    return constructor;
}

Constructor makeDateConstructor() {
    Constructor constructor = make<TypedNativeFunctionObject>("Date", newDate, callDate);
    // Runs on the prototype it is handed and captures nothing, so subtract is shared by the dates
    // that use that prototype.
    constructor->PrototypeBuilder = [](ObjectValue& prototype) {
        addFunction(prototype, "subtract", subtractDates);
    };
    return constructor;
}

}  // namespace script::builtins
