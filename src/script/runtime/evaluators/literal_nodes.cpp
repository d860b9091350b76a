#include "script/runtime/evaluators/literal_nodes.h"

#include <cstddef>
#include <memory>
#include <new>
#include <span>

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

namespace {

/// The prototype of a literal's object, and the values of its members evaluated in order, on the stack.
template <std::size_t kMost>
class MemberValues {
public:
    // Made whole by the empty constructor first, so that a value that fails frees those before it.
    MemberValues(ScriptContext& context, Value prototype, const std::vector<NamedNode>& pairs)
        : MemberValues() {
        ::new (values()) Value(std::move(prototype));
        m_count = 1;
        for (const NamedNode& pair : pairs) {
            ::new (values() + m_count) Value(pair.node->value(context));
            ++m_count;
        }
    }
    MemberValues(const MemberValues&) = delete;
    MemberValues& operator=(const MemberValues&) = delete;
    ~MemberValues() { std::destroy_n(values(), m_count); }

    std::span<Value> all() { return {values(), m_count}; }

private:
    // A defaulted one would clear the whole buffer first, as the delegating constructor value-initialises.
    MemberValues() {}  // NOLINT(modernize-use-equals-default)

    Value* values() { return reinterpret_cast<Value*>(m_values); }

    std::size_t m_count = 0;
    alignas(Value) std::byte m_values[(1 + kMost) * sizeof(Value)];
};

}  // namespace

Value ObjectLiteralNode::eval(ScriptContext& context) const {
    ScriptRunningMachine& srm = context.Srm();
    // Whoever is told of new objects is told of each before its members are evaluated, as it was made.
    if (!m_shape || srm.NewObjectCreated.hasHandlers()) return addOneByOne(context);
    TypedNativeFunctionObject& constructor = *srm.Builtins().ObjectFunction;
    srm.CountCreatedObject();
    MemberValues<kMostLaidOut> values(context, constructor.InstancePrototype(), m_pairs);
    Ref<ObjectValue> object = make<ObjectValue>();
    object->LinkAlong(constructor, m_shape, values.all());
    return object;
}

/// And finds, for the next time, whether the names led to a shared shape that holds each of them once.
Value ObjectLiteralNode::addOneByOne(ScriptContext& context) const {
    Ref<ObjectValue> object = context.Srm().CreateNewObject();
    const Ref<Shape> linked = object->MemberShape();
    for (const auto& [name, node] : m_pairs) object->DefineOwnProperty(name, node->value(context));
    const Ref<Shape>& shape = object->MemberShape();
    const bool holdsEachOnce = shape->isShared() && shape->size() == 1 + m_pairs.size();
    if (m_pairs.size() <= kMostLaidOut && linked->isShared() && linked->size() == 1 && holdsEachOnce)
        m_shape = shape;
    return object;
}

Value AnonymousFunctionNode::eval(ScriptContext& context) const {
    Ref<FunctionObject> function = CreateAndInitFunction(context, m_code);
    function->OuterCallScope = context.CurrentCallScope();
    return function;
}

}  // namespace script
