#include "script/runtime/evaluators/call_nodes.h"

#include <array>

#include "base/format.h"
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
    ArgumentValues(ScriptContext& context, const Nodes& nodes) : m_count(nodes.size()) {
        if (m_count > m_few.size()) m_many.resize(m_count);
        Value* next = m_many.empty() ? m_few.data() : m_many.data();
        for (const Node* node : nodes) *next++ = node->value(context);
    }

    operator Arguments() const { return std::span(m_many.empty() ? m_few.data() : m_many.data(), m_count); }

private:
    std::size_t m_count;
    std::array<Value, 4> m_few;
    ValueList m_many;
};

}  // namespace

Value CallSite::call(ScriptContext& context, const Value& owner, const Value& callee) const {
    AbstractFunctionObject* function = asFunction(callee);
    if (!function) {
        fail(context, callee.isNull() ? "Function is not defined: " + m_calleeText
                                      : "Object is not a function: " + utf8Of(callee));
    }
    try {
        const ArgumentValues args(context, m_arguments);
        return invoke(context, owner, *function, args, m_position);
    } catch (const KeloScriptException&) {
        throw;
    } catch (const std::exception& failure) {
        throw KeloScriptRuntimeException(context.CreateErrorObject(m_position, failure.what()),
                                         std::current_exception());
    }
}

void CallSite::fail(ScriptContext& context, const std::string& message) const {
    throw context.CreateRuntimeError(m_position, message);
}

Value NamedCallNode::eval(ScriptContext& context) const {
    Value callee = m_callee.value(context);
    // A local variable that is null does not hide a function of an enclosing call.
    if (CallScope* scope = context.CurrentCallScope(); scope && callee.isNull()) {
        if (const Value* outer = m_callee.search(scope->Outer.get()).variable) callee = *outer;
    }
    return m_site.call(context, context.ThisObject(), callee);
}

Value FunctionCallNode::eval(ScriptContext& context) const {
    const Place place = m_callee.place(context);
    if (!place.isMember()) return m_site.call(context, context.ThisObject(), place.Get(context));

    if (place.owner().isHost()) {
        if (std::optional<Value> result = callHostMethod(context, place)) return *std::move(result);
    }
    const Value method = place.Get(context);
    if (method.isNull()) {
        m_site.fail(context,
                    strFormat("{0} has no method '{1}'", utf8Of(place.owner()), place.name().utf8()));
    }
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
