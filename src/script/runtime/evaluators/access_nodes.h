// The evaluators that read, write, step and delete members and elements.
#pragma once

#include <optional>
#include <string>

#include "script/runtime/evaluators/node.h"
#include "script/runtime/evaluators/variable_nodes.h"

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
    void write(ScriptContext& context, const Value& owner, const Value& value) const;

private:
    Value eval(ScriptContext& context) const override;
    void checkOwner(ScriptContext& context, const Value& owner) const;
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
