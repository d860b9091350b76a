#include "script/runtime/evaluators/literal_nodes.h"

#include "script/runtime/invocation.h"
#include "script/runtime/machine.h"

namespace script {

Value ArrayLiteralNode::eval(ScriptContext& context) const {
    Ref<ArrayObject> array = context.Srm().CreateNewArray();
    ValueList values;
    values.reserve(m_elements.size());
    for (const Node* element : m_elements) values.push_back(element->value(context));
    array->Replace(std::move(values));
    return array;
}

Value ObjectLiteralNode::eval(ScriptContext& context) const {
    Ref<ObjectValue> object = context.Srm().CreateNewObject();
    for (const auto& [name, node] : m_pairs) object->DefineOwnProperty(name, node->value(context));
    return object;
}

Value AnonymousFunctionNode::eval(ScriptContext& context) const {
    Ref<FunctionObject> function = CreateAndInitFunction(context, m_code);
    function->OuterCallScope = context.CurrentCallScope();
    return function;
}

}  // namespace script
