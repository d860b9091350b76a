#include "script/runtime/evaluators/call_nodes.h"

#include <cstddef>
#include <memory>
#include <optional>

#include "base/format.h"
#include "script/runtime/builtins/array_push.h"
#include "script/runtime/call_frames.h"
#include "script/runtime/evaluators/access_nodes.h"
#include "script/runtime/evaluators/program.h"
#include "script/runtime/interop/host_access.h"
#include "script/runtime/interop/host_interop.h"
#include "script/runtime/invocation.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"

namespace script {
namespace {

/// Evaluates a call's arguments, on the stack unless they are many.
class ArgumentValues {
public:
    // Made whole by the empty constructor first, so that an argument that fails frees those before it.
    [[gnu::always_inline]] ArgumentValues(ScriptContext& context, const Nodes& nodes) : ArgumentValues() {
        if (nodes.size() > kFew) [[unlikely]] {
            evaluateMany(context, nodes);
            return;
        }
        for (const Node* node : nodes) {
            ::new (few() + m_count) Value(node->value(context));
            ++m_count;
        }
    }
    ArgumentValues(const ArgumentValues&) = delete;
    ArgumentValues& operator=(const ArgumentValues&) = delete;
    ~ArgumentValues() { std::destroy_n(few(), m_count); }

    operator Arguments() const {
        if (m_many) return *m_many;
        return std::span<const Value>(reinterpret_cast<const Value*>(m_few), m_count);
    }

private:
    static constexpr std::size_t kFew = 4;

    // A defaulted one would clear the whole buffer first, as the delegating constructor value-initialises.
    ArgumentValues() {}  // NOLINT(modernize-use-equals-default)
    [[gnu::noinline]] void evaluateMany(ScriptContext& context, const Nodes& nodes) {
        auto& many = m_many.emplace();
        many.reserve(nodes.size());
        for (const Node* node : nodes) many.push_back(node->value(context));
    }

    Value* few() { return reinterpret_cast<Value*>(m_few); }

    std::size_t m_count = 0;  // of the few
    alignas(Value) std::byte m_few[kFew * sizeof(Value)];
    std::optional<ValueList> m_many;  // most calls have few arguments, and no use for it
};

}  // namespace

Value CallSite::call(ScriptContext& context, const Value& owner, const Value& callee) const {
    AbstractFunctionObject* function = asFunction(callee);
    if (!function) [[unlikely]]
        failNotFunction(context, callee);
    try {
        if (function->role() == ObjectValue::Role::ScriptFunction) {
            auto& scripted = static_cast<FunctionObject&>(*function);
            if (scripted.code() && scripted.code()->bindsInPlace)
                return invokeInPlace(context, owner, scripted, m_arguments, m_position);
        }
        const ArgumentValues args(context, m_arguments);
        if (function->role() == ObjectValue::Role::NativeFunction)
            return invokeNative(context, owner, static_cast<NativeFunctionObject&>(*function), args);
        return invoke(context, owner, *function, args, m_position);
    } catch (KeloScriptException& failure) {
        placeAtCall(context, failure, m_position);
        throw;
    } catch (const std::exception& failure) {
        failInside(context, failure);
    }
}

void CallSite::failInside(ScriptContext& context, const std::exception& failure) const {
    throw KeloScriptRuntimeException(context.CreateErrorObject(m_position, failure.what()),
                                     std::current_exception());
}

Value CallSite::callInPlace(ScriptContext& context, const Value& owner, FunctionObject& function) const {
    return invokeInPlace(context, owner, function, m_arguments, m_position);
}

Value CallSite::pushOnto(ScriptContext& context, ArrayObject& array) const {
    // As a native call does: the arguments first, then the checks, then the body.
    try {
        if (m_arguments.size() == 1) {
            const Node& argument = *m_arguments.front();
            // Read in place, it runs nothing that could let go of the array.
            if (const Value* value = argument.direct(context)) {
                if (context.IsForceStop()) return {};
                context.step();
                array.Add(*value);
                return {};
            }
            const Ref<ArrayObject> kept(&array);
            Value value = argument.value(context);
            if (context.IsForceStop()) return {};
            context.step();
            array.Add(std::move(value));
            return {};
        }
        const Ref<ArrayObject> kept(&array);
        const ArgumentValues args(context, m_arguments);
        if (context.IsForceStop()) return {};
        context.step();
        for (const Value& value : Arguments(args)) array.Add(value);
        return {};
    } catch (KeloScriptException& failure) {
        placeAtCall(context, failure, m_position);
        throw;
    } catch (const std::exception& failure) {
        failInside(context, failure);
    }
}

void CallSite::fail(ScriptContext& context, const std::string& message) const {
    throw context.CreateRuntimeError(m_position, message);
}

void CallSite::failNotFunction(ScriptContext& context, const Value& callee) const {
    fail(context, callee.isNull() ? "Function is not defined: " + m_calleeText
                                  : "Object is not a function: " + utf8Of(callee));
}

namespace {

/// A function whose call takes its own hold on it, and on its owner, before anything else runs.
FunctionObject* holdsItselfAtOnce(const Value& callee) {
    auto* object = callee.as<ObjectValue>();
    if (!object || object->role() != ObjectValue::Role::ScriptFunction) return nullptr;
    auto* function = static_cast<FunctionObject*>(object);
    const FunctionCode* code = function->code();
    return code && code->bindsInPlace ? function : nullptr;
}

}  // namespace

Value NamedCallNode::eval(ScriptContext& context) const {
    // Most callees are functions that a variable or a global holds, called where they are found.
    if (const Value* callee = m_callee.inPlace(context)) {
        if (FunctionObject* function = holdsItselfAtOnce(*callee))
            return m_site.callInPlace(context, context.ThisObject(), *function);
    }
    Value callee = m_callee.value(context);
    // A local variable that is null does not hide a function of an enclosing call.
    if (CallScope* scope = context.CurrentCallScope(); scope && callee.isNull()) {
        if (const Value* outer = m_callee.search(scope->Outer.get()).variable) callee = *outer;
    }
    return m_site.call(context, context.ThisObject(), callee);
}

FunctionCallNode::FunctionCallNode(const Node& callee, CallSite site)
    : m_callee(callee),
      m_member(dynamic_cast<const PropertyAccessNode*>(&callee)),
      m_element(dynamic_cast<const IndexAccessNode*>(&callee)),
      m_calleeIsCall(dynamic_cast<const NamedCallNode*>(&callee) ||
                     dynamic_cast<const FunctionCallNode*>(&callee)),
      m_site(std::move(site)) {}

Value FunctionCallNode::eval(ScriptContext& context) const {
    if (!m_member) return callNonMember(context);
    // Most methods are found where they were last time, on an object in a variable or in `this`. The owner
    // and the method are copied before the call, which may change where they came from, unless the call
    // holds them itself before anything runs.
    const Value* ownerInPlace = nullptr;
    if (const Value* method = m_member->plainMember(context, ownerInPlace)) {
        if (FunctionObject* function = holdsItselfAtOnce(*method))
            return m_site.callInPlace(context, *ownerInPlace, *function);
        if (ArrayObject* array = asArray(*ownerInPlace); array && isArrayPush(*method))
            return m_site.pushOnto(context, *array);
        const Value owner = *ownerInPlace;
        return m_site.call(context, owner, Value(*method));
    }
    Value owner = m_member->evaluateOwner(context, ownerInPlace);
    if (const Value* method = ownerInPlace ? nullptr : m_member->plainMemberOf(owner))
        return m_site.call(context, owner, Value(*method));
    if (owner.isText()) {
        if (const Value* method = m_member->plainMethodOfText(context))
            return m_site.call(context, owner, Value(*method));
    }
    if (!owner.isObject()) return callAt(context, m_member->placeOn(std::move(owner)));
    // Most often a method of the prototype.
    const Value method = m_member->readOf(context, owner);
    if (method.isNull()) failNoMethod(context, owner, m_member->name());
    return m_site.call(context, owner, method);
}

Value FunctionCallNode::callNonMember(ScriptContext& context) const {
    // An element of an array is called with the caller's `this`, as a function that a call gives is: both
    // are found without the place that a member's call needs for its owner.
    if (m_element) {
        if (const IndexAccessNode::InPlace element = m_element->elementInPlace(context); element.array)
            return m_site.call(context, context.ThisObject(), element.array->At(element.index));
    }
    if (m_calleeIsCall) return m_site.call(context, context.ThisObject(), m_callee.value(context));
    return callAt(context, m_callee.place(context));
}

void FunctionCallNode::failNoMethod(ScriptContext& context, const Value& owner, const Name& name) const {
    m_site.fail(context, strFormat("{0} has no method '{1}'", utf8Of(owner), name.utf8()));
}

Value FunctionCallNode::callAt(ScriptContext& context, const Place& place) const {
    if (!place.isMember()) return m_site.call(context, context.ThisObject(), place.Get(context));

    if (place.owner().isHost()) {
        if (std::optional<Value> result = callHostMethod(context, place)) return *std::move(result);
    }
    const Value method = place.Get(context);
    if (method.isNull()) failNoMethod(context, place.owner(), place.name());
    return m_site.call(context, place.owner(), method);
}

std::optional<Value> FunctionCallNode::callHostMethod(ScriptContext& context, const Place& method) const {
    if (!context.Srm().Allows(MachineWorkMode::AllowDirectAccess)) return Value();
    return invokeHostMethod(context, *method.owner().as<HostObject>(), method.name(),
                            ArgumentValues(context, m_site.arguments()));
}

Value CreateObjectNode::eval(ScriptContext& context) const {
    const Ref<AbstractFunctionObject> constructor = findConstructor(context);
    return construct(context, *constructor, ArgumentValues(context, m_site.arguments()));
}

Ref<AbstractFunctionObject> CreateObjectNode::findConstructor(ScriptContext& context) const {
    const std::string& typeName = m_site.calleeText();
    if (const Value value = m_constructor.value(context); !value.isNull()) {
        if (!asFunction(value)) m_site.fail(context, "Constructor is not of function: " + typeName);
        return asFunction(value);
    }
    ScriptRunningMachine& srm = context.Srm();
    if (Ref<AbstractFunctionObject> registered = srm.GetClass(typeName)) return registered;
    if (srm.Allows(MachineWorkMode::AllowDirectAccess)) {
        if (const HostType* type = srm.Interop().GetImportedTypeFromNamespaces(typeName)) {
            return constructorOf(*type, type->name);
        }
    }
    m_site.fail(context, "Constructor not found: " + typeName);
}

Value CombineObjectNode::eval(ScriptContext& context) const {
    const Value members = m_literal.value(context);
    Value object = m_creation.value(context);
    if (auto* source = members.as<ObjectValue>()) CombineObject(context, object, *source);
    return object;
}

}  // namespace script
