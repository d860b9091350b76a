// The evaluators that read, write, step and delete members and elements.
#pragma once

#include <optional>
#include <string>

#include "script/runtime/evaluators/node.h"
#include "script/runtime/evaluators/variable_nodes.h"
#include "script/runtime/operators.h"

namespace script {

/// The left side of a dot, with what an error needs to say about it.
struct OwnerExpression {
    const Node& node;
    std::string variableName;  // empty unless it is a plain name
    SourcePosition position;

    /// The end of a message about a null owner.
    std::string mention() const { return variableName.empty() ? "." : ": " + variableName; }
};

class PropertyAccessNode final : public Node {
public:
    PropertyAccessNode(OwnerExpression owner, Name name);

    Place place(ScriptContext& context) const override;

    // The parts of `place`, for the evaluators that can do without one.

    /// The member, if it is read without running any code (as `eval` reads it, in place), and its owner.
    const Value* plainMember(const ScriptContext& context, const Value*& owner) const {
        owner = ownerInPlace(context);
        return owner ? plainMemberOf(*owner) : nullptr;
    }
    const Value* plainMemberOf(const Value& owner) const { return plainReadOf(owner).member; }
    /// What reading the member gives, where it is found without running any code: the member that the owner
    /// or a prototype stores, or the null of a name that nothing on the chain has.
    ObjectValue::PlainLookup plainReadOf(const Value& owner) const {
        auto* object = owner.as<ObjectValue>();
        if (!object) return {};
        if (const Value* own = object->PlainMember(m_name, m_hints.own)) return {own};
        return object->PlainInheritedMember(m_name, m_hints.inherited);
    }
    /// The method of a text that the String prototype itself stores, as the general lookup would find it, but
    /// without running any code; null where it is not stored there plainly.
    const Value* plainMethodOfText(const ScriptContext& context) const;
    /// Fails where the owner can have no members. An owner that `plainMember` found in place is not
    /// evaluated again.
    Value evaluateOwner(ScriptContext& context, const Value* inPlace = nullptr) const {
        Value owner = inPlace ? *inPlace : m_owner.node.value(context);
        if (!owner.isObject() && !owner.isText()) checkOwner(context, owner);
        return owner;
    }
    Place placeOn(Value owner) const { return Place::member(std::move(owner), m_name, m_hints); }
    /// What `placeOn(owner).Get` gives.
    Value readOf(ScriptContext& context, const Value& owner) const {
        return GetProperty(context, owner, m_name, m_hints);
    }
    const Name& name() const { return m_name; }
    /// The member, where the owner is read in place and stores it as a plain number where the hint points,
    /// and the owner; nothing otherwise.
    struct OwnNumber {
        const Value* owner = nullptr;
        Value* member = nullptr;
    };
    OwnNumber ownNumberInPlace(const ScriptContext& context) const {
        const Value* owner = ownerInPlace(context);
        auto* object = owner ? owner->as<ObjectValue>() : nullptr;
        Value* member = object ? object->StoredMember(m_name, m_hints.own) : nullptr;
        return member && member->isPlainNumber() ? OwnNumber{owner, member} : OwnNumber{};
    }
    void write(ScriptContext& context, const Value& owner, const Value& value) const {
        auto* object = owner.as<ObjectValue>();
        if (!object || !object->SetStoredProperty(m_name, value, m_hints.own))
            addOrWrite(context, owner, value);
    }

private:
    Value eval(ScriptContext& context) const override;
    void checkOwner(ScriptContext& context, const Value& owner) const;
    /// Where the member is not stored where the hint points.
    [[gnu::noinline]] void addOrWrite(ScriptContext& context, const Value& owner, const Value& value) const;
    /// The owner, where it is `this`, a variable, or a member of one of them that is read in place.
    const Value* ownerInPlace(const ScriptContext& context) const {
        if (m_ownerIsThis) return &context.ThisObject();
        if (const Value* owner = m_owner.node.direct(context)) return owner;
        return m_ownerVariable || m_ownerMember ? ownerFurtherOut(context) : nullptr;
    }
    /// A variable of an outer scope, a global, or a member.
    const Value* ownerFurtherOut(const ScriptContext& context) const;
    /// A text's length is its own, ahead of anything that its prototype holds; so is an array's, unless a
    /// member of that name was stored in its place.
    /// Asked only of a node whose name is "length", apart so as not to weigh on the others.
    [[gnu::noinline]] static std::optional<int> plainLengthOf(const Value& owner);

    OwnerExpression m_owner;
    Name m_name;
    bool m_ownerIsThis;
    bool m_isLength;
    const VariableNode* m_ownerVariable;      // if the owner is one
    const PropertyAccessNode* m_ownerMember;  // if the owner is one
    mutable PropertyHints m_hints;
    mutable Ref<Shape> m_addedShape;  // that the last write which added the member led to
};

class IndexAccessNode final : public Node {
public:
    IndexAccessNode(const Node& owner, const Node& index, SourcePosition position)
        : m_owner(owner), m_index(index), m_position(position) {}

    Place place(ScriptContext& context) const override;

    /// The array and the index, where the owner is an array in a variable and the index a whole number in a
    /// variable or a constant: what `place` gives, read in place without running any code.
    struct InPlace {
        ArrayObject* array = nullptr;
        int index = 0;
    };
    [[gnu::always_inline]] InPlace elementInPlace(const ScriptContext& context) const {
        const Value* owner = m_owner.direct(context);
        ArrayObject* array = owner ? asArray(*owner) : nullptr;
        const Value* index = array ? m_index.direct(context) : nullptr;
        if (!index || !isUsualIndex(*index)) return {};
        return {array, static_cast<int>(index->plainNumber())};
    }
    /// A number that surely converts to the same whole number by any rule.
    static bool isUsualIndex(const Value& index) {
        constexpr double kSafelyAnInt = 1e9;
        return index.isPlainNumber() && index.plainNumber() >= 0 && index.plainNumber() < kSafelyAnInt;
    }

private:
    Value eval(ScriptContext& context) const override;
    [[gnu::noinline]] Value evalElsewhere(ScriptContext& context) const;

    const Node& m_owner;
    const Node& m_index;
    SourcePosition m_position;
    mutable PropertyHints m_hints;
};

/// A target that turns out to be a plain value is no error: inside a function, the value goes to a variable
/// named after the kind of the target.
class AssignPlaceNode final : public Node {
public:
    AssignPlaceNode(const Node& target, const Node& value, const VariableNode* fallback)
        : m_target(target),
          m_member(dynamic_cast<const PropertyAccessNode*>(&target)),
          m_element(dynamic_cast<const IndexAccessNode*>(&target)),
          m_value(value),
          m_fallback(fallback) {}

    Signal run(ScriptContext& context) const override;

private:
    Value eval(ScriptContext& context) const override;

    const Node& m_target;
    const PropertyAccessNode* m_member;  // if the target is one
    const IndexAccessNode* m_element;    // if the target is one
    const Node& m_value;
    const VariableNode* m_fallback;
};

/// "owner.name += operand" and the like, whose target the tree holds twice, to be evaluated twice. Where
/// the owner is read in place and the member is a number stored where the hint points, evaluating the owner
/// again would run nothing: it is found once. Where the operand, too, is a constant, a local variable or a
/// member read in place, nothing runs at all, and the member is read and written where it is. Anything else
/// goes the way of the `general` assignment.
template <auto calculate>
class UpdateMemberNode final : public Node {
public:
    UpdateMemberNode(const PropertyAccessNode& member, TokenType operation, const Node& operand,
                     const Node& general)
        : m_member(member),
          m_operation(operation),
          m_operand(operand),
          m_operandMember(dynamic_cast<const PropertyAccessNode*>(&operand)),
          m_general(general) {}

private:
    Value eval(ScriptContext& context) const override {
        const PropertyAccessNode::OwnNumber found = m_member.ownNumberInPlace(context);
        if (!found.member) return m_general.value(context);
        if (const Value* operand = operandInPlace(context); operand && operand->isPlainNumber())
            return *found.member = calculate(found.member->plainNumber(), operand->plainNumber());
        // The operand may run code that lets go of the owner, or moves its members.
        const Value owner = *found.owner;
        const Value before = *found.member;
        const Value operand = m_operand.value(context);
        Value after = operand.isPlainNumber() ? Value(calculate(before.plainNumber(), operand.plainNumber()))
                                              : applyBinary(context, m_operation, before, operand);
        m_member.write(context, owner, after);
        return after;
    }
    const Value* operandInPlace(const ScriptContext& context) const {
        if (const Value* operand = m_operand.direct(context)) return operand;
        const Value* ownerOfOperand = nullptr;
        return m_operandMember ? m_operandMember->plainMember(context, ownerOfOperand) : nullptr;
    }

    const PropertyAccessNode& m_member;
    TokenType m_operation;
    const Node& m_operand;
    const PropertyAccessNode* m_operandMember;  // if the operand is one
    const Node& m_general;
};

class Program;
/// The node of "member op= operand" for the operators that have one, given the general assignment; null for
/// the others.
const Node* addUpdateMemberNode(Program& program, TokenType operation, const PropertyAccessNode& member,
                                const Node& operand, const Node& general);

/// Unlike a variable, a member that is null or absent counts as 0.
class StepPlaceNode final : public Node {
public:
    StepPlaceNode(const Node& target, Step step)
        : m_target(target), m_element(dynamic_cast<const IndexAccessNode*>(&target)), m_step(step) {}

private:
    Value eval(ScriptContext& context) const override;

    const Node& m_target;
    const IndexAccessNode* m_element;  // if the target is one
    Step m_step;
};

class DeletePropertyNode final : public Node {
public:
    DeletePropertyNode(OwnerExpression owner, Name name)
        : m_owner(std::move(owner)), m_name(std::move(name)) {}

private:
    Value eval(ScriptContext& context) const override;

    OwnerExpression m_owner;
    Name m_name;
};

/// Deleting a name never touches a local variable.
class DeleteGlobalNode final : public Node {
public:
    explicit DeleteGlobalNode(Name name) : m_name(std::move(name)) {}

private:
    Value eval(ScriptContext& context) const override {
        return context.GlobalObject().RemoveOwnProperty(m_name);
    }

    Name m_name;
};

}  // namespace script
