#include "script/runtime/evaluators/operator_nodes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

#include "script/runtime/comparisons.h"
#include "script/runtime/evaluators/access_nodes.h"
#include "script/runtime/evaluators/program.h"
#include "script/runtime/operators.h"

namespace script {
namespace {

/// Both operands where they are stored, when both are constants or local variables: reading the right one
/// then runs nothing that could change the left one. The right one is null otherwise.
struct InPlace {
    const Value* left = nullptr;
    const Value* right = nullptr;
};

[[gnu::always_inline]] inline InPlace inPlace(const ScriptContext& context, const Operands& operands) {
    const Value* left = operands.left.direct(context);
    return {left, left ? operands.right.direct(context) : nullptr};
}

class BinaryNode final : public Node {
public:
    explicit BinaryNode(Operands operands) : m_operands(operands) {}

private:
    Value eval(ScriptContext& context) const override {
        const Value left = m_operands.left.value(context);
        return applyBinary(context, m_operands.operation, left, m_operands.right.value(context));
    }

    Operands m_operands;
};

/// A member, other than a length, which no object stores, that an operand reads; null for any other operand.
const PropertyAccessNode* memberOperand(const Node& operand) {
    auto* member = dynamic_cast<const PropertyAccessNode*>(&operand);
    return member && member->name() != KEY_LENGTH ? member : nullptr;
}

/// The operand where it is stored, when it is a constant, a local variable or a member read in place: reading
/// it runs no code. Null otherwise.
[[gnu::always_inline]] inline const Value* operandInPlace(const ScriptContext& context, const Node& operand,
                                                          const PropertyAccessNode* member) {
    if (const Value* value = operand.direct(context)) return value;
    const Value* owner = nullptr;
    return member ? member->plainMember(context, owner) : nullptr;
}

/// With `kOnMembers`, one operand or both are members, as in `a.x - b.x`: where each is read in place,
/// neither is copied out of its owner.
template <auto calculate, bool kOnMembers = false>
class ArithmeticNode final : public Node {
public:
    explicit ArithmeticNode(Operands operands)
        : m_operands(operands),
          m_leftMember(memberOperand(operands.left)),
          m_rightMember(memberOperand(operands.right)) {}

private:
    Value eval(ScriptContext& context) const override {
        if constexpr (kOnMembers) {
            // Reading the right one in place runs nothing that could change or let go of the left one.
            const Value* left = operandInPlace(context, m_operands.left, m_leftMember);
            const Value* right = left ? operandInPlace(context, m_operands.right, m_rightMember) : nullptr;
            if (right && left->isPlainNumber() && right->isPlainNumber())
                return calculate(left->plainNumber(), right->plainNumber());
        } else if (const InPlace operands = inPlace(context, m_operands); operands.right) {
            if (operands.left->isPlainNumber() && operands.right->isPlainNumber())
                return calculate(operands.left->plainNumber(), operands.right->plainNumber());
        }
        const Value left = m_operands.left.value(context);
        // A right side that is a constant or a variable of the current call is read where it is, after the
        // left side, as it would be evaluated.
        if (const Value* right = m_operands.right.direct(context);
            right && left.isPlainNumber() && right->isPlainNumber())
            return calculate(left.plainNumber(), right->plainNumber());
        const Value right = m_operands.right.value(context);
        if (left.isPlainNumber() && right.isPlainNumber())
            return calculate(left.plainNumber(), right.plainNumber());
        // Every other kind of number takes part as a double too, and the result is one.
        if (left.isNumber() && right.isNumber()) return calculate(left.number(), right.number());
        if constexpr (std::is_same_v<decltype(calculate), const std::plus<>>) {
            if (left.isText() && right.isText()) return left.followedBy(right.text());
        }
        return applyBinary(context, m_operands.operation, left, right);
    }

    Operands m_operands;
    const PropertyAccessNode* m_leftMember;
    const PropertyAccessNode* m_rightMember;
};

template <auto calculate>
const Node& addArithmeticNode(Program& program, const Operands& operands) {
    if (memberOperand(operands.left) || memberOperand(operands.right))
        return program.add<ArithmeticNode<calculate, true>>(operands);
    return program.add<ArithmeticNode<calculate>>(operands);
}

/// A whole number that fits a 32-bit integer, as "&" and "|" take it; the rest go the long way.
std::optional<std::int32_t> usualBits(const Value& value) {
    if (!value.isPlainNumber()) return std::nullopt;
    const double number = value.plainNumber();
    constexpr double kBound = 2147483648.0;
    if (!(number > -kBound && number < kBound)) return std::nullopt;
    const auto whole = static_cast<std::int32_t>(number);
    return whole == number ? std::optional(whole) : std::nullopt;
}

/// Gives a 64-bit integer, as the operator does on any numbers.
template <class Operation>
class BitwiseNode final : public Node {
public:
    explicit BitwiseNode(Operands operands) : m_operands(operands) {}

private:
    Value eval(ScriptContext& context) const override {
        if (const InPlace operands = inPlace(context, m_operands); operands.right) {
            const std::optional<std::int32_t> leftBits = usualBits(*operands.left);
            const std::optional<std::int32_t> rightBits =
                leftBits ? usualBits(*operands.right) : std::nullopt;
            if (rightBits) return Operation()(std::int64_t{*leftBits}, std::int64_t{*rightBits});
        }
        const Value left = m_operands.left.value(context);
        const Value right = m_operands.right.value(context);
        const std::optional<std::int32_t> leftBits = usualBits(left);
        const std::optional<std::int32_t> rightBits = leftBits ? usualBits(right) : std::nullopt;
        if (rightBits) return Operation()(std::int64_t{*leftBits}, std::int64_t{*rightBits});
        return applyBinary(context, m_operands.operation, left, right);
    }

    Operands m_operands;
};

/// "&&" goes on to its right side after true, "||" after false. Either is false if it meets no boolean.
template <Truth kGoesOn>
class LogicalNode final : public Predicate {
public:
    explicit LogicalNode(Operands operands) : m_operands(operands) {}

    Truth test(ScriptContext& context) const override {
        const Truth left = m_operands.left.test(context);
        return truthOf((left == kGoesOn ? m_operands.right.test(context) : left) == Truth::True);
    }

private:
    Operands m_operands;
};

}  // namespace

const Node& addBinaryNode(Program& program, TokenType operation, const Node& left, const Node& right) {
    using enum TokenType;
    const Operands operands{operation, left, right};
    switch (operation) {
        case PLUS: return addArithmeticNode<std::plus{}>(program, operands);
        case MINUS: return addArithmeticNode<std::minus{}>(program, operands);
        case MUL: return addArithmeticNode<arithmetic::product>(program, operands);
        case DIV: return addArithmeticNode<arithmetic::quotient>(program, operands);
        case MOD: return addArithmeticNode<arithmetic::remainder>(program, operands);
        case AND: return program.add<BitwiseNode<std::bit_and<std::int64_t>>>(operands);
        case OR: return program.add<BitwiseNode<std::bit_or<std::int64_t>>>(operands);
        case EQUALS:
        case STRICT_EQUALS: return program.add<ComparisonNode<std::equal_to{}>>(operands);
        case NOT_EQUALS:
        case STRICT_NOT_EQUALS: return program.add<ComparisonNode<std::not_equal_to{}>>(operands);
        case LESS_THAN: return program.add<ComparisonNode<std::less{}>>(operands);
        case LESS_EQUALS: return program.add<ComparisonNode<std::less_equal{}>>(operands);
        case GREAT_THAN: return program.add<ComparisonNode<std::greater{}>>(operands);
        case GREAT_EQUALS: return program.add<ComparisonNode<std::greater_equal{}>>(operands);
        case LOGICAL_AND: return program.add<LogicalNode<Truth::True>>(operands);
        case LOGICAL_OR: return program.add<LogicalNode<Truth::False>>(operands);
        default: return program.add<BinaryNode>(operands);
    }
}

Value UnaryNode::eval(ScriptContext& context) const {
    return applyUnary(m_operation, m_operand.value(context));
}

Value TypeofNode::eval(ScriptContext& context) const { return Typeof(context, m_operand.value(context)); }

void ConditionNode::failCondition(ScriptContext& context) const {
    throw context.CreateRuntimeError(m_position,
                                     "only boolean expression can be used for conditional expression.");
}

}  // namespace script
