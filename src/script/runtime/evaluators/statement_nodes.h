// The evaluators of blocks, branches and loops.
#pragma once

#include <vector>

#include "script/runtime/evaluators/node.h"
#include "script/runtime/evaluators/variable_nodes.h"

namespace script {

class BlockNode final : public Node {
public:
    explicit BlockNode(Nodes statements) : m_statements(std::move(statements)) {}

    Signal run(ScriptContext& context) const override;
    const Nodes& statements() const { return m_statements; }

private:
    /// An operand with an object literal behind it is a block too, and gives its last value.
    Value eval(ScriptContext& context) const override;

    Nodes m_statements;
};

/// A condition that is no boolean runs neither branch, but a third node in their place.
class IfStatementNode final : public Statement {
public:
    IfStatementNode(const Node& condition, const Node& whenTrue, const Node* whenFalse,
                    const Node* whenNeither)
        : m_condition(condition), m_whenTrue(whenTrue), m_whenFalse(whenFalse), m_whenNeither(whenNeither) {}

    Signal run(ScriptContext& context) const override;

private:
    const Node& m_condition;
    const Node& m_whenTrue;
    const Node* m_whenFalse;
    const Node* m_whenNeither;
};

/// Only a `break` or `return` that stands directly in the switch ends it; one inside
/// a block or an `if` is lost.
class SwitchStatementNode final : public Statement {
public:
    struct Item {
        TokenType type;
        const Node* node;  // a case's expression, or the statement
    };

    SwitchStatementNode(const Node& subject, std::vector<Item> items)
        : m_subject(subject), m_items(std::move(items)) {}

    Signal run(ScriptContext& context) const override;

private:
    const Node& m_subject;
    std::vector<Item> m_items;
};

class ForStatementNode : public Statement {
public:
    struct Parts {
        const Node& start;
        const Node* condition;
        const Node* step;
        const Node& body;
        SourcePosition position;
    };

    /// The loop of these parts. One that compares numbers, the commonest of all, tests without calling the
    /// node of its test, and steps a variable with "++" or "--" without calling the node of its step.
    static const Node& add(Program& program, Parts parts);

    explicit ForStatementNode(Parts parts) : m_parts(parts) {}

    Signal run(ScriptContext& context) const override;

protected:
    [[noreturn, gnu::cold]] void failCondition(ScriptContext& context) const;

    Parts m_parts;

private:
    /// Asked before every turn, and so kept small.
    [[gnu::always_inline]] inline bool goesOn(ScriptContext& context) const;

    /// A comparison or a logical operator never gives a Boolean object.
    bool m_conditionIsPredicate = dynamic_cast<const Predicate*>(m_parts.condition) != nullptr;
};

/// Without `var`, the loop variable is a global even inside a function.
class ForEachStatementNode final : public Statement {
public:
    ForEachStatementNode(const VariableNode& variable, bool isDeclared, const Node& collection,
                         const Node& body)
        : m_variable(variable), m_isDeclared(isDeclared), m_collection(collection), m_body(body) {}

    Signal run(ScriptContext& context) const override;

private:
    const VariableNode& m_variable;
    bool m_isDeclared;
    const Node& m_collection;
    const Node& m_body;
};

class ImportNode final : public Statement {
public:
    enum class What { File, Namespace, Type };

    ImportNode(What what, std::string path, std::string typeName = {})
        : m_what(what), m_path(std::move(path)), m_typeName(std::move(typeName)) {}

    Signal run(ScriptContext& context) const override;

private:
    What m_what;
    std::string m_path;
    std::string m_typeName;
};

/// Stands above a very deep part of a tree.
class StackGuardNode final : public Node {
public:
    explicit StackGuardNode(const Node& inner) : m_inner(inner) {}

    Signal run(ScriptContext& context) const override { return guarded().run(context); }
    Place place(ScriptContext& context) const override { return guarded().place(context); }

private:
    Value eval(ScriptContext& context) const override { return guarded().value(context); }
    const Node& guarded() const {
        checkStack();
        return m_inner;
    }

    const Node& m_inner;
};

}  // namespace script
