// Object, Function and Error.
#include "script/runtime/builtins/library.h"
#include "script/runtime/context.h"
#include "script/runtime/invocation.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"

namespace script::builtins {
namespace {

// Builds the constructors of Object, Function and Error, which behave differently under `new` and
// in a plain call. Object's constructor owns the root prototype and hands out that same object,
// while Function and Error set a PrototypeBuilder that fills whatever prototype it is given.
// Prototype methods act on call.owner, and those that need a certain type test for it and give a
// plain false, empty text or default Value when it does not fit.
bool hasOwnProperty(const NativeCall& call) {
    if (call.args.empty()) return false;
    const Name name = hostTextValue(call.args[0]).name();
    if (call.owner.isText()) return name == KEY_LENGTH;
    return call.owner.isObject() && call.owner.as<ObjectValue>()->HasOwnProperty(name);
}

bool removeOwnProperty(const NativeCall& call) {
    // Gives null when the owner is no object, which the next line tests before it reads an
    // argument.
    auto* object = call.owner.as<ObjectValue>();
    return object && !call.args.empty() && object->RemoveOwnProperty(hostTextValue(call.args[0]).name());
}

/// Every prototype that it makes is the one root of all prototype chains.
class ObjectConstructorFunction final : public TypedNativeFunctionObject {
public:
    // The member initializer of m_rootPrototype has run before this body, although the field is
    // declared last, so the methods can be added here at once.
    ObjectConstructorFunction() : TypedNativeFunctionObject("Object") {
        addFunction(*m_rootPrototype, "hasOwnProperty", hasOwnProperty);
        addFunction(*m_rootPrototype, "removeOwnProperty", removeOwnProperty);
        addFunction(*m_rootPrototype, "toString",
                    [](const NativeCall& call) { return hostTextValue(call.owner); });
        addFunction(*m_rootPrototype, "valueOf", [](const NativeCall& call) { return call.owner; });
        // The constructor is itself an object, and its own prototype link leads to the same root.
        DefineOwnProperty(KEY___PROTO__, m_rootPrototype);
    }

    // An owner that is already an object comes back unchanged; otherwise a new, empty object is
    // made. The arguments are not read.
    Value Invoke(const NativeCall& call) override {
        return call.owner.isObject() ? call.owner : call.context.Srm().CreateNewObject();
    }
    // The machine is ignored because there is nothing to make. A member added to the result is
    // seen through every chain that ends in it.
    Ref<ObjectValue> CreatePrototype(ScriptRunningMachine&) override { return m_rootPrototype; }
    // The base class cannot know of m_rootPrototype, so the reference has to be shown to the
    // tracer here; a new reference field needs the same.
    void trace(Tracer& tracer) override {
        TypedNativeFunctionObject::trace(tracer);
        tracer(m_rootPrototype);
    }

private:
    Ref<ObjectValue> m_rootPrototype = make<ObjectValue>();
};

Value newFunction(const NativeCall& call) {
    if (!call.args.empty()) failIncorrectParameters();
    return FunctionObject::make();
}

/// No text is ever compiled: the function has no body.
Value callFunctionConstructor(const NativeCall& call) {
    // An owner that is already a function is returned as it is, so no second one is made.
    if (call.owner.as<FunctionObject>()) return call.owner;
    ScriptRunningMachine& srm = call.context.Srm();
    // A plain call passes the new function to Adopt together with Function's constructor, a step
    // that newFunction leaves out.
    return srm.Adopt(FunctionObject::make(), *srm.Builtins().FunctionFunction);
}

/// `call` and `apply` give the operation, never the function's result.
Value startOwner(const NativeCall& call, Arguments args) {
    // The first argument becomes the `this` of the started call. An owner that is no function
    // gives a default Value and no error.
    return asFunction(call.owner) ? startInvocation(call.context, call.args[0], call.owner, args) : Value();
}

Value newError(const NativeCall& call) {
    return make<ErrorObject>(call.args.empty() ? "" : utf8Of(ConvertToString(call.args[0])));
}

std::string dumpStack(const NativeCall& call) {
    const auto* error = call.owner.as<ErrorObject>();
    return error ? error->GetFullErrorInfo() : "";
}

}  // namespace

Constructor makeObjectConstructor() { return make<ObjectConstructorFunction>(); }

Constructor makeFunctionConstructor() {
    Constructor constructor =
        make<TypedNativeFunctionObject>("Function", newFunction, callFunctionConstructor);
    // The builder captures nothing and touches just the prototype it is handed, so it does not
    // matter when it runs.
    constructor->PrototypeBuilder = [](ObjectValue& prototype) {
        addFunction(prototype, "call", [](const NativeCall& call) {
            // In f.call(o, 1, 2), o is `this` and from(1) leaves 1 and 2 as the arguments.
            return startOwner(call, call.args.size() > 1 ? call.args.from(1) : Arguments::none());
        });
        // Here the arguments are the elements of the second argument, not the arguments that
        // follow the first.
        addFunction(prototype, "apply",
                    [](const NativeCall& call) { return startOwner(call, enumerate(call.args[1])); });
    };
    return constructor;
}

Constructor makeErrorConstructor() {
    Constructor constructor = make<TypedNativeFunctionObject>("Error", newError);
    constructor->PrototypeBuilder = [](ObjectValue& prototype) {
        addFunction(prototype, "dumpStack", dumpStack);
    };
    return constructor;
}

}  // namespace script::builtins
