// Installing the built-ins, and the global functions that depend on a feature.
#include "script/runtime/builtins/builtins.h"

#include "script/runtime/builtins/library.h"
#include "script/runtime/context.h"
#include "script/runtime/machine.h"
#include "script/runtime/running.h"
#include "script/runtime/values/conversions.h"

namespace script {
namespace {

// Fills an engine's global object. The eight constructors and Math go in whatever the settings,
// while console, eval, the timers, alert, confirm and JSON each depend on a flag in the engine's
// features. The set of constructors has to be created before it is applied, since applying it
// reads each one's name. The functions for eval and timers keep no state here: they check their
// arguments, hand the work to the engine of the calling context and return its answer.
constexpr int kDefaultDelayMilliseconds = 1000;

/// Gives the operation, not the expression's value.
Value eval(const NativeCall& call) {
    if (call.args.empty()) return false;
    // The converted text is held by the lambda itself, so the chain doesn't depend on the
    // arguments of this call. It calculates in the context it is handed, not in the caller's.
    const auto chain = [expression = hostTextValue(call.args[0])](ScriptContext& context) {
        return calculate(context, expression.text(), false);
    };
    // Its failure, a syntax error too, fails only the operation that it gives back.
    return call.context.Srm().StartChain(chain, &call.context, ScriptRunningMachine::ChainErrors::Kept);
}

Value schedule(const NativeCall& call, bool forever) {
    // A function alone schedules nothing and gives 0, so the default delay does not stand in for a
    // missing second argument.
    if (call.args.size() < 2) return 0;
    const int delay = call.args.GetIntParam(1, kDefaultDelayMilliseconds);
    // Arguments from the third on go along with the function: setTimeout(f, 50, a, b) passes a and
    // b.
    return call.context.Srm().AsyncCall(call.args[0], delay, forever, call.args.from(2), &call.context);
}

Value clearTimeout(const NativeCall& call) {
    if (call.args.empty()) return 0;
    return call.context.Srm().CancelAsyncCall(call.args.GetLongParam(0));
}

void addTimerFunctions(ObjectValue& global) {
    addFunction(global, "setTimeout", [](const NativeCall& call) { return schedule(call, false); });
    addFunction(global, "clearTimeout", clearTimeout);
    addFunction(global, "setInterval", [](const NativeCall& call) { return schedule(call, true); });
    // Reads back the function just defined, so this must come after clearTimeout. Either name
    // cancels both kinds of timer.
    global.DefineOwnProperty("clearInterval", global.GetOwnProperty("clearTimeout"));
}

}  // namespace

BuiltinConstructors BuiltinConstructors::create() {
    using namespace builtins;
    // Designated initializers must keep the order in which the struct declares its members.
    return {
        .ObjectFunction = makeObjectConstructor(),
        .FunctionFunction = makeFunctionConstructor(),
        .ErrorFunction = makeErrorConstructor(),
        .StringFunction = makeStringConstructor(),
        .NumberFunction = makeNumberConstructor(),
        .DateFunction = makeDateConstructor(),
        .ArrayFunction = makeArrayConstructor(),
        .BooleanFunction = makeBooleanConstructor(),
    };
}

void BuiltinConstructors::ApplyToScriptRunningMachine(ScriptRunningMachine& srm) const {
    for (const Constructor& constructor : {ObjectFunction, FunctionFunction, ErrorFunction, StringFunction,
                                           NumberFunction, DateFunction, ArrayFunction, BooleanFunction}) {
        // The global name is the constructor's own FunName, not the member's name, and reading it
        // requires that all eight are set.
        srm.SetGlobalVariable(constructor->FunName, constructor);
    }
    srm.SetGlobalVariable("Math", builtins::makeMath());

    ObjectValue& global = srm.GlobalObject();
    if (includes(srm.Features, CoreFeatures::Console))
        global.DefineOwnProperty("console", srm.CreateNewObject());
    if (includes(srm.Features, CoreFeatures::Eval)) addFunction(global, "eval", eval);
    if (includes(srm.Features, CoreFeatures::AsyncCalling)) addTimerFunctions(global);
    if (includes(srm.Features, CoreFeatures::Alert)) {  // the game shows its dialogs through UI instead
        for (const char* name : {"alert", "confirm"})
            global.DefineOwnProperty(name, make<NativeFunctionObject>(name));
    }
    if (includes(srm.Features, CoreFeatures::JSON)) global.DefineOwnProperty("JSON", builtins::makeJson());
}

}  // namespace script
