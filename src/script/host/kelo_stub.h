// The constructor functions of the script objects that the host makes, and the factory that makes them in
// the running context. Objects made here inherit from their constructor's prototype, as a script's own
// would: what a script adds to `Army.prototype`, every army object has.
#pragma once

#include <string_view>
#include <utility>

#include "script/runtime/values/array.h"
#include "script/runtime/values/functions.h"

namespace script {
class ScriptRunningMachine;
}

namespace KELO_STUB {

class KeloStub {
public:
    /// Sets the constructor function of every registered class as a global of the machine, which then serves
    /// every factory call until another registers or it is forgotten.
    static void RegisterMerdiox2Object(script::ScriptRunningMachine& srm);
    static void Forget(const script::ScriptRunningMachine& srm);

    /// The machine that registered last, or null.
    static script::ScriptRunningMachine* machine();
    /// Its constructor of that name, or null.
    static script::AbstractFunctionObject* constructor(std::string_view name);

    /// An object of class P (which names its constructor as `kConstructor`), linked to the constructor when
    /// there is a machine.
    template <class P, class... Args>
    static script::Ref<P> create(Args&&... args) {
        script::Ref<P> object = script::make<P>(std::forward<Args>(args)...);
        link(*object, P::kConstructor);
        return object;
    }

    /// Through the script's `Array` and `Object` constructors, so that they have their methods.
    static script::Ref<script::ArrayObject> newArray();
    static script::Ref<script::ObjectValue> newObject();

private:
    static void link(script::ObjectValue& object, std::string_view constructorName);
};

/// Registers the global `Misc`, and reseeds the game's generator, as every new context does.
namespace ProxyMisc {
void RegObject(script::ScriptRunningMachine& srm);
}

}  // namespace KELO_STUB
