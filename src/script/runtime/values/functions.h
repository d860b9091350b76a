// Function objects: those written in script, native ones, and native constructors.
#pragma once

#include <functional>
#include <new>
#include <string>

#include "script/runtime/values/arguments.h"
#include "script/runtime/values/object.h"

namespace script {

class CallScope;
class Program;
class ScriptRunningMachine;
struct FunctionCode;
struct HostType;

class AbstractFunctionObject : public ObjectValue {
public:
    ~AbstractFunctionObject() override;

    /// The object on which `new` runs this function; null stands for a plain one.
    virtual Value CreateObject(const NativeCall&) { return {}; }
    /// What becomes the member "prototype" when the function is installed without one.
    virtual Ref<ObjectValue> CreatePrototype(ScriptRunningMachine& srm);

    /// The member "prototype".
    Value InstancePrototype() { return GetOwnProperty(KEY_PROTOTYPE, m_prototypeHint); }
    /// The same, where it is stored as it is where it was found last time: read in place, without a count.
    const Value* PlainInstancePrototype() { return PlainMember(KEY_PROTOTYPE, m_prototypeHint); }

    void trace(Tracer& tracer) override;

    std::string FunName;
    Ref<CallScope> OuterCallScope;  // of a function expression or lambda: the call that made it

protected:
    AbstractFunctionObject(Role role, std::string&& name);
    AbstractFunctionObject(Role role, const std::string& name);

private:
    MemberHint m_prototypeHint = 0;
};

class FunctionObject final : public AbstractFunctionObject {
public:
    /// Its name and its program are the code's; without code it cannot be called.
    ///
    /// Scripts make closures and drop them at a great rate. A function that nothing holds any more, and
    /// whose members nothing has looked at, is emptied and kept for the next that is made: that one is
    /// spared the making and freeing of an object.
    static Ref<FunctionObject> make(const FunctionCode* code = nullptr);
    ~FunctionObject() override;
    static void operator delete(FunctionObject* function, std::destroying_delete_t);

    const FunctionCode* code() const { return m_code; }
    std::u16string ToString() const override;
    void trace(Tracer& tracer) override;

    /// Links the function to the function constructor, and gives it the member "prototype", which is made
    /// when it is first read: an object of the object constructor, which inherits from what the function
    /// inherits from. Most functions are only ever called: both members wait till something looks at the
    /// function's members.
    void link(AbstractFunctionObject& functionConstructor, AbstractFunctionObject& objectConstructor) {
        m_prototypeConstructor = &objectConstructor;
        m_prototypeParent = functionConstructor.InstancePrototype();
        deferFirstMembers(functionConstructor);
    }

private:
    explicit FunctionObject(const FunctionCode* code);
    friend Ref<FunctionObject> CreateAndInitFunction(ScriptContext& context, const FunctionCode& code);
    /// Where it is defined: a spare one, if any is kept, or a new one.
    [[gnu::always_inline]] static inline Ref<FunctionObject> makeHere(const FunctionCode* code);
    [[gnu::noinline]] static Ref<FunctionObject> makeAnew(const FunctionCode* code);

    Value makeDeferred(const Name& name) override;
    void addFirstMembers(Members& members) override;
    /// Lets go of all it holds, so that it is as a function just made, but for its code.
    void vacate();

    const FunctionCode* m_code;
    Ref<Program> m_program;                              // owns the code
    Ref<AbstractFunctionObject> m_prototypeConstructor;  // until the prototype is made
    Value m_prototypeParent;
};

using NativeBody = std::function<Value(const NativeCall&)>;

class NativeFunctionObject : public AbstractFunctionObject {
public:
    /// An asynchronous body may wait. Where the script cannot, the body is not run and the call gives null.
    explicit NativeFunctionObject(std::string name, NativeBody body = {}, bool isAsync = false)
        : AbstractFunctionObject(Role::NativeFunction, std::move(name)),
          m_body(std::move(body)),
          m_isAsync(isAsync) {}

    virtual Value Invoke(const NativeCall& call) { return m_body ? m_body(call) : Value(); }
    bool isAsync() const { return m_isAsync; }
    std::u16string ToString() const override;

private:
    NativeBody m_body;
    bool m_isAsync;
};

/// A native constructor. Templates can be built only on these.
class TypedNativeFunctionObject : public NativeFunctionObject {
public:
    /// The factory makes the object for `new`; the body is run on it, and for a call without `new`.
    explicit TypedNativeFunctionObject(std::string name, NativeBody factory = {}, NativeBody body = {})
        : NativeFunctionObject(std::move(name), std::move(body)), m_factory(std::move(factory)) {}

    Value CreateObject(const NativeCall& call) override { return m_factory ? m_factory(call) : Value(); }
    Ref<ObjectValue> CreatePrototype(ScriptRunningMachine& srm) override;

    const HostType* Type = nullptr;  // of an imported host type
    std::function<void(ObjectValue& prototype)> PrototypeBuilder;

private:
    NativeBody m_factory;
};

/// For a factory that has no use for the arguments of `new`.
[[noreturn]] void failIncorrectParameters();

inline AbstractFunctionObject* asFunction(const Value& value) {
    auto* object = value.as<ObjectValue>();
    const bool isFunction = object && object->role() >= ObjectValue::Role::ScriptFunction;
    return isFunction ? static_cast<AbstractFunctionObject*>(object) : nullptr;
}

/// A native function whose body is its own, called without the step through a std::function.
template <class Body>
class NativeFunctionWith final : public NativeFunctionObject {
public:
    NativeFunctionWith(std::string name, Body body, bool isAsync)
        : NativeFunctionObject(std::move(name), {}, isAsync), m_body(std::move(body)) {}

    Value Invoke(const NativeCall& call) override { return resultOf(m_body, call); }

private:
    Body m_body;
};

/// body(const NativeCall&) may return anything that makes a Value, or nothing.
template <class Body>
Ref<NativeFunctionObject> makeFunction(std::string name, Body body, bool isAsync = false) {
    return make<NativeFunctionWith<Body>>(std::move(name), std::move(body), isAsync);
}

/// These give an object a native function under the function's own name.
template <class Body>
void addFunction(ObjectValue& object, const std::string& name, Body body) {
    object.DefineOwnProperty(name, makeFunction(name, std::move(body)));
}

template <class Body>
void addWaitingFunction(ObjectValue& object, const std::string& name, Body body) {
    object.DefineOwnProperty(name, makeFunction(name, std::move(body), true));
}

}  // namespace script
