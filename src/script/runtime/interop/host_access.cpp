#include "script/runtime/interop/host_access.h"

#include <algorithm>

#include "script/runtime/context.h"
#include "script/runtime/interop/host_interop.h"
#include "script/runtime/machine.h"
#include "script/runtime/properties.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/host_error.h"
#include "script/runtime/values/wrappers.h"

namespace script {
namespace {

using enum MachineWorkMode;

template <class Member, class Test>
const Member* findMember(const HostObject& object, std::vector<Member> HostType::* members, Test test) {
    for (HostTypeRef type = object.type(); type; type = type->base) {
        const auto found = std::ranges::find_if(type->*members, test);
        if (found != (type->*members).end()) return &*found;
    }
    return nullptr;
}

template <class Member>
const Member* memberNamed(const HostObject& object, std::vector<Member> HostType::* members,
                          const std::string& name) {
    return findMember(object, members, [&](const Member& member) { return member.name == name; });
}

std::string hostNameOf(const ScriptContext& context, const Name& name) {
    return context.Srm().Allows(AutoUppercaseWhenHostCalling) ? GetNativeIdentifier(name.utf8())
                                                              : name.utf8();
}

template <class Access>
Value forgivingly(const ScriptContext& context, Access access) {
    try {
        return resultOf(access);
    } catch (const std::exception&) {
        if (!context.Srm().Allows(IgnoreHostExceptions)) throw;
        return {};
    }
}

Value readProperty(ScriptContext& context, HostObject& object, const HostProperty& property) {
    Value value = property.get(object);
    const auto* related = value.as<HostObject>();
    if (related && related->type() && !property.isField && context.Srm().Allows(AutoImportRelationType)) {
        context.Srm().Interop().ImportType(*related->type());
    }
    return value;
}

ValueList convertedArguments(ScriptContext& context, Arguments args,
                             const std::vector<HostTypeRef>& parameters) {
    if (args.size() != parameters.size()) throw HostError("The number of arguments is wrong.");
    ValueList converted;
    for (std::size_t i = 0; i < args.size(); ++i)
        converted.push_back(ConvertToHostType(context, args[i], parameters[i]));
    return converted;
}

Value instantiate(ScriptContext& context, const HostType& type, Arguments args) {
    for (const HostConstructor& constructor : type.constructors) {
        if (constructor.parameters.size() != args.size()) continue;
        return constructor.create(convertedArguments(context, args, constructor.parameters));
    }
    failIncorrectParameters();
}

/// An enumerator for a Number object; for any other a new instance, with the object's members copied onto it.
Value hostObjectFrom(ScriptContext& context, ObjectValue& source, const HostType& type) {
    Value instance;
    try {
        const auto* number = dynamic_cast<const NumberObject*>(&source);
        if (number && type.enumerators.empty()) throw HostError::invalidCast();
        instance = number ? roundToInt32(hostTextValue(&source)) : instantiate(context, type, {});
    } catch (const std::exception&) {
        throw KeloScriptException("Cannot convert to a host object: " + utf8Of(&source),
                                  std::current_exception());
    }
    CombineObject(context, instance, source);
    return instance;
}

}  // namespace

Value readHostMember(ScriptContext& context, HostObject& object, const Name& name) {
    if (const auto* dictionary = dynamic_cast<const HostDictionary*>(&object)) {
        const Value* entry = dictionary->entries.find(name);
        return entry ? *entry : Value();
    }
    if (!context.Srm().Allows(AllowDirectAccess)) return {};

    const std::string hostName = hostNameOf(context, name);
    if (const HostProperty* property = memberNamed(object, &HostType::properties, hostName)) {
        return forgivingly(context, [&] { return readProperty(context, object, *property); });
    }
    const HostEvent* event = memberNamed(object, &HostType::events, hostName);
    return event ? context.Srm().Interop().GetAttachedEvent(object, *event) : nullptr;
}

void writeHostMember(ScriptContext& context, HostObject& object, const Name& name, const Value& value) {
    if (auto* dictionary = dynamic_cast<HostDictionary*>(&object))
        return dictionary->entries.assign(name, value);
    ScriptRunningMachine& srm = context.Srm();
    if (!srm.Allows(AllowDirectAccess)) return;

    const std::string hostName = GetNativeIdentifier(name.utf8());
    const HostEvent* event =
        srm.Allows(AllowHostEventBind) ? memberNamed(object, &HostType::events, hostName) : nullptr;
    if (auto* function = value.as<FunctionObject>()) {
        if (event) srm.Interop().AttachEvent(object, *event, *function);
    } else if (const HostProperty* property = memberNamed(object, &HostType::properties, hostName)) {
        forgivingly(context, [&] {
            property->set(object,
                          property->isField ? value : ConvertToHostType(context, value, property->type));
        });
    } else if (event && value.isNull()) {
        srm.Interop().DetachEvent(object, *event);
    }
}

std::optional<Value> invokeHostMethod(ScriptContext& context, HostObject& object, const Name& name,
                                      Arguments args) {
    const HostMethod* method = FindHostMethodAmbiguous(object, hostNameOf(context, name), args);
    if (!method) return std::nullopt;
    return forgivingly(context, [&] {
        return method->invoke(object, convertedArguments(context, args, method->parameters));
    });
}

bool isHostInstance(ScriptContext& context, const Value& value, const AbstractFunctionObject& constructor) {
    const auto* typed = dynamic_cast<const TypedNativeFunctionObject*>(&constructor);
    if (!value.isHost() || !typed || !context.Srm().Allows(AllowDirectAccess)) throw HostError::invalidCast();
    for (HostTypeRef type = value.as<HostObject>()->type(); type; type = type->base) {
        if (type == typed->Type) return true;
    }
    return false;
}

Ref<TypedNativeFunctionObject> constructorOf(const HostType& type, const std::string& name) {
    auto constructor = make<TypedNativeFunctionObject>(
        name, [&type](const NativeCall& call) { return instantiate(call.context, type, call.args); });
    constructor->Type = &type;
    return constructor;
}

const HostMethod* FindHostMethodAmbiguous(const HostObject& object, const std::string& name, Arguments args) {
    const HostMethod* fitting = findMember(object, &HostType::methods, [&](const HostMethod& method) {
        return method.name == name && method.parameters.size() == args.size();
    });
    return fitting ? fitting : memberNamed(object, &HostType::methods, name);
}

Value ConvertToHostType(ScriptContext& context, const Value& value, HostTypeRef type) {
    const bool isDouble = value.is(Value::Kind::Double);
    if (type == &kHostText) return hostTextValue(value);
    if (type == &kHostInt32) return isDouble ? GetIntValue(value) : roundToInt32(value);
    if (type == &kHostInt64) return isDouble ? GetLongValue(value) : roundToInt64(value);
    if (type == &kHostFloat) return roundToFloat(value);
    if (!type || !value.isObject() || !context.Srm().Allows(AllowDirectAccess)) return value;

    checkStack();
    const ArrayObject* array = asArray(value);
    if (!array || !type->elementType) return hostObjectFrom(context, *value.as<ObjectValue>(), *type);

    ValueList elements = array->List();
    for (Value& element : elements) element = ConvertToHostType(context, element, type->elementType);
    return make<HostList>(std::move(elements));
}

}  // namespace script
