#include "script/runtime/evaluators/variable_nodes.h"

namespace script {

Value VariableNode::eval(ScriptContext& context) const {
    const Holder holder = search(context.CurrentCallScope());
    return holder.variable ? *holder.variable : readGlobal(context);
}

void VariableNode::remove(const ScriptContext& context) const {
    if (hasSlot()) context.slot(m_slot) = Value::unset();
    else context.GlobalObject().RemoveOwnProperty(m_name);
}

Signal DeclarationNode::run(ScriptContext& context) const {
    m_variable.declare(context, m_value.value(context));
    return Signal::None;
}

Value DeclarationNode::eval(ScriptContext& context) const {
    Value value = m_value.value(context);
    m_variable.declare(context, value);
    return value;
}

Signal AssignVariableNode::run(ScriptContext& context) const {
    if (Value* local = m_variable.local(context)) *local = m_value.value(context);
    else eval(context);
    return Signal::None;
}

Value AssignVariableNode::eval(ScriptContext& context) const {
    const VariableNode::Holder holder = m_variable.search(context.CurrentCallScope());
    const Ref keptAlive = holder.scope;
    Value value = m_value.value(context);
    if (holder.variable) *holder.variable = value;
    else m_variable.writeGlobal(context, value);
    return value;
}

double Step::after(ScriptContext& context, const Value& before) const {
    if (!before.isNumber()) {
        throw context.CreateRuntimeError(position,
                                         "only number can be used as increment or decrement statement.");
    }
    return before.number() + amount;
}

Value StepVariableNode::eval(ScriptContext& context) const {
    Value* variable = m_variable.search(context.CurrentCallScope()).variable;
    const Value before = variable ? *variable : m_variable.readGlobal(context);
    const Value after = m_step.after(context, before);
    if (variable) *variable = after;
    else m_variable.writeGlobal(context, after);
    return m_step.isPrefix ? after : before;
}

}  // namespace script
