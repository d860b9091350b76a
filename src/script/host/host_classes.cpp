/*
 * Fills the registry with the tile class, which scripts may construct themselves, and with the
 * `Misc` object. No script object is made at this point: the registry keeps functions that run
 * later, once a machine is registered with `KeloStub`.
 */
#include "script/host/kelo_stub.h"
#include "script/host/proxies/conversions.h"
#include "script/host/proxies/registry.h"
#include "script/host/proxies/value_objects.h"
#include "script/runtime/machine.h"

namespace KELO_STUB {
namespace {

/// `new GridXY()` and `new GridXY(null)` are the tile (0, 0); an object with `x` and `y`, or two numbers,
/// name another.
script::Value newGridXY(const script::NativeCall& call) {
    const script::Value& first = call.args[0];
    if (first.isObject()) return script::make<ProxyGridXY>(ProxyHelper::JsObj2Gridxy(first));
    if (first.isNumber()) return script::make<ProxyGridXY>(toInteger(first), toInteger(call.args[1]));
    return script::make<ProxyGridXY>();
}

}  // namespace

void registerHostClasses(Registry& registry) {
    registry.classes.push_back({
        .name = "ProxyGridXY",
        .constructor = std::string(ProxyGridXY::kConstructor),
        .construct = newGridXY,
        .sample = [](SSContext&) -> script::Value { return KeloStub::create<ProxyGridXY>(3, 4); },
    });
    // `RegObject` sets the global and returns nothing, so the object is read back by name. Each
    // call also reseeds the rules' generator and replaces the earlier `Misc`.
    registry.objects.push_back({.name = "Misc", .make = [](SSContext&) -> script::Value {
                                    ProxyMisc::RegObject(*KeloStub::machine());
                                    return KeloStub::machine()->GetGlobalVariable("Misc");
                                }});
}

}  // namespace KELO_STUB
