// The evaluators of constants, `this`, and array, object and function literals.
#pragma once

#include <utility>
#include <vector>

#include "script/runtime/evaluators/node.h"

namespace script {

class ConstantNode final : public Node {
public:
    explicit ConstantNode(Value value) { m_constant = std::move(value); }

private:
    Value eval(ScriptContext&) const override { return m_constant; }
};

class ThisNode final : public Node {
    Value eval(ScriptContext& context) const override { return context.ThisObject(); }
};

/// The name "script", whatever variables there are.
class GlobalObjectNode final : public Node {
    Value eval(ScriptContext& context) const override { return &context.GlobalObject(); }
};

class ArrayLiteralNode final : public Node {
public:
    explicit ArrayLiteralNode(Nodes elements) : m_elements(std::move(elements)) {}

private:
    Value eval(ScriptContext& context) const override;

    Nodes m_elements;
};

struct NamedNode {
    Name name;
    const Node* node;
};

/// Every object that a literal makes gains the same names in the same order, so after the first the node
/// knows the shape that its objects will have, and lays their members out along it without finding a shape
/// for each name.
class ObjectLiteralNode final : public Node {
public:
    explicit ObjectLiteralNode(std::vector<NamedNode> pairs) : m_pairs(std::move(pairs)) {}

private:
    /// Beyond this many members, an object is seldom made often.
    static constexpr std::size_t kMostLaidOut = 16;

    Value eval(ScriptContext& context) const override;
    Value addOneByOne(ScriptContext& context) const;

    std::vector<NamedNode> m_pairs;
    mutable Ref<Shape> m_shape;  // of the objects made, "__proto__" first
};

/// Each evaluation makes a new function, which keeps the scope in which it was made.
class AnonymousFunctionNode final : public Node {
public:
    explicit AnonymousFunctionNode(const FunctionCode& code) : m_code(code) {}

private:
    Value eval(ScriptContext& context) const override;

    const FunctionCode& m_code;
};

/// Stands for a construct that the parser could not put together.
class FailureNode final : public Node {
public:
    FailureNode(SourcePosition position, std::string message)
        : m_position(position), m_message(std::move(message)) {}

private:
    Value eval(ScriptContext& context) const override {
        throw context.CreateRuntimeError(m_position, m_message);
    }

    SourcePosition m_position;
    std::string m_message;
};

}  // namespace script
