// The evaluators of operators. They take a short cut for plain numbers and leave the rest to operators.h.
#pragma once

#include "script/runtime/comparisons.h"
#include "script/runtime/evaluators/node.h"

namespace script {

struct Operands {
    TokenType operation;
    const Node& left;
    const Node& right;
};

/// Compares plain numbers in place where both are constants or variables of the current call: reading the
/// right one then runs nothing that could change the left one. A loop that it tests calls it without a call.
template <auto holds>
class ComparisonNode final : public Predicate {
public:
    explicit ComparisonNode(Operands operands) : m_operands(operands) {}

    Truth test(ScriptContext& context) const override { return testHere(context); }
    [[gnu::always_inline]] Truth testHere(ScriptContext& context) const {
        if (const Value* left = m_operands.left.direct(context)) {
            const Value* right = m_operands.right.direct(context);
            if (right && left->isPlainNumber() && right->isPlainNumber())
                return truthOf(holds(left->plainNumber(), right->plainNumber()));
        }
        return testValues(context);
    }

private:
    [[gnu::noinline]] Truth testValues(ScriptContext& context) const {
        const Value left = m_operands.left.value(context);
        if (const Value* right = m_operands.right.direct(context);
            right && left.isPlainNumber() && right->isPlainNumber())
            return truthOf(holds(left.plainNumber(), right->plainNumber()));
        const Value right = m_operands.right.value(context);
        return truthOf(left.isPlainNumber() && right.isPlainNumber()
                           ? holds(left.plainNumber(), right.plainNumber())
                           : compare(m_operands.operation, left, right));
    }

    Operands m_operands;
};

const Node& addBinaryNode(Program& program, TokenType operation, const Node& left, const Node& right);

class UnaryNode final : public Node {
public:
    UnaryNode(TokenType operation, const Node& operand) : m_operation(operation), m_operand(operand) {}

private:
    Value eval(ScriptContext& context) const override;

    TokenType m_operation;
    const Node& m_operand;
};

/// "!" gives null for anything but a boolean, and so a condition that is neither true nor false.
class NotNode final : public Node {
public:
    explicit NotNode(const Node& operand) : m_operand(operand) {}

    Truth test(ScriptContext& context) const override {
        const Truth truth = m_operand.test(context);
        return truth == Truth::Neither ? truth : truthOf(truth == Truth::False);
    }

private:
    Value eval(ScriptContext& context) const override {
        const Truth truth = test(context);
        return truth == Truth::Neither ? Value() : Value(truth == Truth::True);
    }

    const Node& m_operand;
};

class TypeofNode final : public Node {
public:
    explicit TypeofNode(const Node& operand) : m_operand(operand) {}

private:
    Value eval(ScriptContext& context) const override;

    const Node& m_operand;
};

/// "?:" denotes whatever its chosen branch does, so it can be assigned to or called as a method.
class ConditionNode final : public Node {
public:
    ConditionNode(const Node& test, const Node& whenTrue, const Node& whenFalse, SourcePosition position)
        : m_test(test), m_whenTrue(whenTrue), m_whenFalse(whenFalse), m_position(position) {}

    Place place(ScriptContext& context) const override { return choose(context).place(context); }

private:
    Value eval(ScriptContext& context) const override { return choose(context).value(context); }
    const Node& choose(ScriptContext& context) const {
        const Truth truth = m_test.test(context);
        if (truth == Truth::Neither) [[unlikely]]
            failCondition(context);
        return truth == Truth::True ? m_whenTrue : m_whenFalse;
    }
    [[noreturn, gnu::cold]] void failCondition(ScriptContext& context) const;

    const Node& m_test;
    const Node& m_whenTrue;
    const Node& m_whenFalse;
    SourcePosition m_position;
};

}  // namespace script
