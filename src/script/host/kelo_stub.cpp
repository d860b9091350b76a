/*
 * Keeps one process-wide record of the machine that registered last and of its constructor
 * functions, and makes host objects through it. Registering must come before objects are created,
 * or they are left without a prototype link. The machine is only pointed to, so it has to be
 * forgotten before it is destroyed.
 */
#include "script/host/kelo_stub.h"

#include <map>
#include <string>

#include "base/random.h"
#include "script/host/proxies/registry.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/host_error.h"

namespace KELO_STUB {
namespace {

// Both members change together: constructors are present only while `machine` is set.
struct Registered {
    script::ScriptRunningMachine* machine = nullptr;
    std::map<std::string, script::Ref<script::TypedNativeFunctionObject>, std::less<>> constructors;
};

Registered& registered() {
    static Registered state;
    return state;
}

script::NativeBody refusal(const std::string& name) {
    // The name is captured by value because the function lives on in the constructor object after
    // this call.
    return [name](const script::NativeCall&) -> script::Value {
        throw script::HostError(name + " objects come from the game: ask Story or MAP for them");
    };
}

script::Ref<script::TypedNativeFunctionObject> constructorOf(const ProxyClass& cls) {
    script::NativeBody factory = cls.construct ? cls.construct : refusal(cls.constructor);
    return script::make<script::TypedNativeFunctionObject>(cls.constructor, std::move(factory));
}

}  // namespace

void KeloStub::RegisterMerdiox2Object(script::ScriptRunningMachine& srm) {
    Registered& state = registered();
    state.machine = &srm;
    state.constructors.clear();
    for (const ProxyClass& cls : registry().classes) {
        // A class without a constructor name gets no global and cannot be linked to.
        if (cls.constructor.empty()) continue;
        script::Ref<script::TypedNativeFunctionObject> function = constructorOf(cls);
        srm.SetGlobalVariable(cls.constructor, function);
        state.constructors.insert_or_assign(cls.constructor, std::move(function));
    }
}

void KeloStub::Forget(const script::ScriptRunningMachine& srm) {
    Registered& state = registered();
    // A newer machine may have registered already: if A registers, then B, forgetting A must leave
    // B's constructors in place.
    if (state.machine != &srm) return;
    state.machine = nullptr;
    state.constructors.clear();
}

script::ScriptRunningMachine* KeloStub::machine() { return registered().machine; }

script::AbstractFunctionObject* KeloStub::constructor(std::string_view name) {
    const auto& constructors = registered().constructors;
    const auto found = constructors.find(name);
    return found == constructors.end() ? nullptr : found->second.get();
}

script::Ref<script::ArrayObject> KeloStub::newArray() {
    script::ScriptRunningMachine* srm = machine();
    // Without a machine the array is still usable by the host, but has no script methods.
    return srm ? srm->CreateNewArray() : script::make<script::ArrayObject>();
}

script::Ref<script::ObjectValue> KeloStub::newObject() {
    script::ScriptRunningMachine* srm = machine();
    return srm ? srm->CreateNewObject() : script::make<script::ObjectValue>();
}

void KeloStub::link(script::ObjectValue& object, std::string_view constructorName) {
    script::AbstractFunctionObject* function = constructor(constructorName);
    // A constructor that is found implies a machine, so `machine()` needs no test of its own.
    if (function) machine()->Adopt(script::Ref<script::ObjectValue>(&object), *function);
}

namespace ProxyMisc {

void RegObject(script::ScriptRunningMachine& srm) {
    // The fixed seed makes the generator start from the same point each time.
    Rng::rules().reseed(0);
    srm.SetGlobalVariable("Misc", srm.CreateNewObject());
}

}  // namespace ProxyMisc

}  // namespace KELO_STUB
