// The script object, base of arrays, functions, errors and the game's own objects.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "script/runtime/values/members.h"
#include "script/runtime/values/value.h"

namespace script {

class AbstractFunctionObject;
class MemberTable;
struct ClassMember;

using Properties = std::vector<std::pair<Name, Value>>;

/// A member of one object that stands for a native getter and setter. For a whole class, see MemberTable.
class ExternalProperty final : public Cell {
public:
    explicit ExternalProperty(std::function<Value()> getter, std::function<void(const Value&)> setter = {})
        : m_getter(std::move(getter)), m_setter(std::move(setter)) {}

    Value GetNativeValue() const { return m_getter ? m_getter() : Value(); }
    void SetNativeValue(const Value& value) const {
        if (m_setter) m_setter(value);
    }

private:
    std::function<Value()> m_getter;
    std::function<void(const Value&)> m_setter;
};

/// A derived class that holds script values shows them to the collector by overriding `trace`.
class ObjectValue : public Container {
public:
    /// The kinds that the evaluator must tell apart at once. A wrapper holds a text, a number or a boolean.
    enum class Role : std::uint8_t { Data, Array, Wrapper, ScriptFunction, NativeFunction };

    /// The objects alive in the whole process.
    static inline int js_obj_count = 0;

    ObjectValue() : ObjectValue(Role::Data, nullptr) {}
    explicit ObjectValue(const MemberTable& classMembers) : ObjectValue(Role::Data, &classMembers) {}
    ~ObjectValue() override;

    /// Own members only; properties.h follows the prototypes. Getters and setters are
    /// run; an absent member is null.
    Value GetOwnProperty(const Name& name);
    Value GetOwnProperty(const Name& name, MemberHint& hint) {
        const Value* stored = storedValue(name, hint);
        return stored ? *stored : read(name, hint);
    }
    /// The own member to which the hint points, if it is stored as it is and not null: what reading it would
    /// give, found without running any code.
    const Value* PlainMember(const Name& name, MemberHint hint) {
        const Value* stored = storedValue(name, hint);
        return stored && !stored->isNull() ? stored : nullptr;
    }
    /// Where a search among the prototypes ended that ran no code.
    struct PlainLookup {
        const Value* member = nullptr;  // what reading gives, as a prototype stores it
        bool isAbsent = false;          // nothing on the whole chain has the name: reading gives null
    };
    /// The member that a plain object inherits, where it and the prototypes on the way have no member of that
    /// name and compute none, and the prototype that has it stores it as it is and not null: what reading it
    /// would give, found without running any code. The hint is for the prototype that has it.
    PlainLookup PlainInheritedMember(const Name& name, MemberHint& hint);
    void SetOwnProperty(const Name& name, const Value& value);
    void SetOwnProperty(const Name& name, const Value& value, MemberHint& hint) {
        if (Value* stored = storedValue(name, hint)) *stored = value;
        else write(name, value, hint);
    }

    /// The names that the object holds, and their places. Shared shapes never change.
    const Ref<Shape>& MemberShape() { return members().shape(); }
    /// What `LinkTo` and then adding the values' names in order would do to an object without members, given
    /// the shared shape to which doing so led before: the first value is the prototype.
    void LinkAlong(AbstractFunctionObject& constructor, const Ref<Shape>& shape, std::span<Value> values);
    /// The own member to which the hint points, if it is stored as it is: what reading it gives, and where
    /// writing it stores.
    Value* StoredMember(const Name& name, MemberHint hint) { return storedValue(name, hint); }
    /// Writes a member that the hint finds stored as it is, and tells whether it did.
    bool SetStoredProperty(const Name& name, const Value& value, MemberHint hint) {
        Value* stored = storedValue(name, hint);
        if (stored) *stored = value;
        return stored;
    }
    /// Adds a member to a plain object whose shape is the one from which a name led to `next` before, and
    /// tells whether it did: what the general write would do then, without looking for the name.
    bool AddAsBefore(const Ref<Shape>& next, const Value& value) {
        if (m_members.shape().get() != next->previous() || !computesNothing()) return false;
        m_members.addAlong(next, value);
        return true;
    }
    /// Whether a write added the name to a plain object, leading from the shared shape `before` to the shared
    /// shape that it has now: where the next write of that name to an object of that shape leads.
    bool AddedAlongShared(const Shape& before, const Name& name) const {
        const Shape& after = *m_members.shape();
        return before.isShared() && after.isShared() && after.size() == before.size() + 1 &&
               after.nameAt(before.size()) == name && computesNothing();
    }

    /// These store without asking any setter, and are the way to add an ExternalProperty.
    void DefineOwnProperty(const Name& name, Value value) { members().assign(name, std::move(value)); }
    void AddProperties(const Properties& properties);

    bool HasOwnProperty(const Name& name) const;
    /// Whether the object itself stores a member of that name, in the place of what its class computes.
    bool StoresOwnProperty(const Name& name) const { return members().find(name) != nullptr; }
    bool RemoveOwnProperty(const Name& name);
    /// The names that `for ... in` and JSON see, in order.
    std::vector<Name> OwnPropertyNames() const;

    /// The member "__proto__".
    Value Prototype() {
        MemberHint usualPlace = 0;
        return GetOwnProperty(KEY___PROTO__, usualPlace);
    }
    AbstractFunctionObject* Constructor() const;
    /// Records the function that made this object, and inherits from that function's prototype.
    void LinkTo(AbstractFunctionObject& constructor);

    /// The constructor's name, or "Object".
    std::string ClassName() const;
    virtual std::u16string ToString() const;
    std::string DumpObject();

    Role role() const { return m_role; }
    void trace(Tracer& tracer) override;

protected:
    ObjectValue(Role role, const MemberTable* classMembers);

    /// For members whose names are not known in advance. These are asked about every name that the object
    /// does not store; an answer of nothing, or false, leaves the name to the usual rules.
    virtual std::optional<Value> readComputed(const Name&) { return std::nullopt; }
    virtual bool writeComputed(const Name&, const Value&) { return false; }

    /// Stands in for a member whose value is made only when it is first read: it holds the member's place,
    /// and the object's `makeDeferred` gives the value.
    static const Value& deferred();
    virtual Value makeDeferred(const Name&) { return {}; }

    /// For an object whose first members are known when it is made, and seldom looked at: `addFirstMembers`
    /// adds them when something first reads, writes or lists any member, so they keep their place ahead of
    /// the rest. Till then the object has no member table to fill and to empty.
    void deferFirstMembers(ObjectValue& constructor) {
        m_constructor = &constructor;
        m_firstMembersDeferred = true;
    }
    virtual void addFirstMembers(Members&) {}
    /// Whether the first members wait still, and so the object has no member yet.
    bool firstMembersDeferred() const { return m_firstMembersDeferred; }
    /// Makes an object whose first members wait still as it was before `deferFirstMembers`, letting go of the
    /// constructor: so that it can be used again as a new one of its class.
    void forgetDeferredMembers() {
        m_constructor = nullptr;
        m_firstMembersDeferred = false;
    }

private:
    Members& members() {
        if (m_firstMembersDeferred) settleFirstMembers();
        return m_members;
    }
    const Members& members() const {
        if (m_firstMembersDeferred) const_cast<ObjectValue*>(this)->settleFirstMembers();
        return m_members;
    }
    void settleFirstMembers();
    /// A plain object: it holds all its members in its table, and computes none.
    bool computesNothing() const {
        return m_role == Role::Data && !m_classMembers && !m_firstMembersDeferred &&
               typeid(*this) == typeid(ObjectValue);
    }
    /// A hint finds nothing while the first members are deferred: the table is empty.
    Value* storedValue(const Name& name, MemberHint hint) {
        Value* stored = m_members.atHint(name, hint);
        return stored && !stored->is(Value::Kind::Property) && !stored->isUnset() ? stored : nullptr;
    }
    Value read(const Name& name, MemberHint& hint);
    void write(const Name& name, const Value& value, MemberHint& hint);
    const ClassMember* classMember(const Name& name) const;
    std::vector<Name> allNames() const;

    Members m_members;  // where a name is both here and in the class, this holds
    const MemberTable* m_classMembers;
    Ref<ObjectValue> m_constructor;
    Role m_role;
    bool m_firstMembersDeferred = false;
};

/// An object that leaves all reading and writing to two callbacks.
class DynamicPropertyObject final : public ObjectValue {
public:
    using Setter = std::function<void(const Name&, const Value&)>;
    using Getter = std::function<std::string()>;

    DynamicPropertyObject(Setter setter, Getter getter)
        : propertySetter(std::move(setter)), propertyGetter(std::move(getter)) {}

private:
    std::optional<Value> readComputed(const Name& name) override;
    bool writeComputed(const Name& name, const Value& value) override;

    Setter propertySetter;
    Getter propertyGetter;
};

}  // namespace script
