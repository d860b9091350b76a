/*
 * Reads a named member by trying the target itself and then its prototypes, and writes one without
 * looking at prototypes at all. Values that are no script objects join the same walk through their
 * constructor's prototype, and host objects are passed on to the interop functions. The depth
 * check that guards the walk is shared with other code that follows prototypes.
 */
#include "script/runtime/properties.h"

#include "script/runtime/context.h"
#include "script/runtime/interop/host_access.h"
#include "script/runtime/interop/host_object.h"
#include "script/runtime/machine.h"

namespace script {
namespace {

// Depths count from 0 and the limit itself still passes, so a walk fails on its 1002nd link.
constexpr int kMaxPrototypeChain = 1000;

/// The constructor from whose prototype a value that is no object takes its methods.
AbstractFunctionObject* constructorFor(const ScriptContext& context, const Value& value) {
    const BuiltinConstructors& builtins = context.Srm().Builtins();
    if (value.isText()) return builtins.StringFunction.get();
    if (value.isNumber()) return builtins.NumberFunction.get();
    if (value.isBoolean()) return builtins.BooleanFunction.get();
    return value.as<HostList>() ? builtins.ArrayFunction.get() : nullptr;
}

std::optional<std::size_t> lengthOf(const Value& value) {
    if (value.isText()) return value.text().size();
    if (const auto* list = value.as<HostList>()) return list->items.size();
    return std::nullopt;
}

// A member that holds null does not end the search, so a null in a nearer object cannot hide a
// value further up. For a text or host list, length is answered before the constructor is tried:
// "abc".length is 3 whatever the prototype holds. A value with neither ends the walk, at its host
// member or at null.
Value lookUp(ScriptContext& context, Value link, const Name& name, MemberHint& hint) {
    for (int depth = 0; !link.isNull(); ++depth) {
        checkPrototypeChain(depth);
        if (auto* object = link.as<ObjectValue>()) {
            if (Value member = object->GetOwnProperty(name, hint); !member.isNull()) return member;
            link = object->Prototype();
        } else if (const auto length = name == KEY_LENGTH ? lengthOf(link) : std::nullopt) {
            return static_cast<int>(*length);
        } else if (AbstractFunctionObject* constructor = constructorFor(context, link)) {
            link = constructor->InstancePrototype();
        } else {
            return link.isHost() ? readHostMember(context, *link.as<HostObject>(), name) : Value();
        }
    }
    return {};
}

}  // namespace

// For callers with no place to keep hints; these are dropped after the call.
Value GetProperty(ScriptContext& context, const Value& target, const Name& name) {
    PropertyHints hints;
    return GetProperty(context, target, name, hints);
}

// The target and its prototypes have separate hints, so a walk up the chain leaves the hint for
// the target's own member alone.
Value GetProperty(ScriptContext& context, const Value& target, const Name& name, PropertyHints& hints) {
    auto* object = target.as<ObjectValue>();
    if (!object) return lookUp(context, target, name, hints.inherited);
    Value member = object->GetOwnProperty(name, hints.own);
    if (member.isNull()) member = lookUp(context, object->Prototype(), name, hints.inherited);
    return member;
}

void SetProperty(ScriptContext& context, const Value& target, const Name& name, const Value& value) {
    if (auto* object = target.as<ObjectValue>()) object->SetOwnProperty(name, value);
    else if (auto* host = target.as<HostObject>()) writeHostMember(context, *host, name, value);
}

// A name that the target already has is overwritten. Writing through SetProperty lets the target
// be a host object too.
void CombineObject(ScriptContext& context, const Value& target, ObjectValue& source) {
    for (const Name& name : source.OwnPropertyNames())
        SetProperty(context, target, name, source.GetOwnProperty(name));
}

void checkPrototypeChain(int depth) {
    if (depth > kMaxPrototypeChain) {
        throw KeloScriptRuntimeException("The chain of prototypes is too long, or leads back to itself.");
    }
}

}  // namespace script
