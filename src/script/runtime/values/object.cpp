/*
 * Reads and writes the members of script objects, asking in a fixed order: what the object stores,
 * then what it computes, then what its class offers. Reading a class method stores a bound copy in
 * the object, so later reads end at the first step. Going through members() first adds members
 * that were put off, whereas the quick paths use m_members directly and must check for that
 * themselves.
 */
#include "script/runtime/values/object.h"

#include <typeinfo>

#include <fmt/core.h>

#include "base/unicode.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/functions.h"
#include "script/runtime/values/member_table.h"
#include "script/runtime/values/wrappers.h"

namespace script {
namespace {

constexpr std::size_t kDumpedNameWidth = 20;

/// A method of a class, made when a script first reads it from an object.
class BoundMethod final : public NativeFunctionObject {
public:
    BoundMethod(ObjectValue& self, const ClassMember& member)
        : NativeFunctionObject(member.name.utf8(), {}, member.isAsync), m_self(&self), m_member(member) {}

    Value Invoke(const NativeCall& call) override { return m_member.method(*m_self, call); }

    // The object stores its bound method and the method holds the object: a cycle that the
    // collector can follow only if the method shows this hold.
    void trace(Tracer& tracer) override {
        NativeFunctionObject::trace(tracer);
        tracer(m_self);
    }

private:
    Ref<ObjectValue> m_self;
    // Refers to the entry in the class's table, which must outlive the method.
    const ClassMember& m_member;
};

bool showsItsValue(const ObjectValue& object) {
    return object.role() == ObjectValue::Role::Array || object.role() == ObjectValue::Role::Wrapper;
}

}  // namespace

ObjectValue::ObjectValue(Role role, const MemberTable* classMembers)
    : m_classMembers(classMembers), m_role(role) {
    ++js_obj_count;
}

ObjectValue::~ObjectValue() { --js_obj_count; }

Value ObjectValue::GetOwnProperty(const Name& name) {
    MemberHint hint = 0;
    return read(name, hint);
}

// An empty answer means "not settled here, use the general lookup", unlike isAbsent, which is a
// final answer. Anything that might run code therefore returns an empty one.
ObjectValue::PlainLookup ObjectValue::PlainInheritedMember(const Name& name, MemberHint& hint) {
    // Longer chains are rare, and left to the general lookup.
    constexpr int kLinks = 8;
    // An array computes only the members of its class, such as its length.
    const bool isPlainArray = m_role == Role::Array && !m_firstMembersDeferred && !classMember(name);
    if (!(computesNothing() || isPlainArray) || m_members.find(name)) return {};
    ObjectValue* object = this;
    for (int link = 0; link < kLinks; ++link) {
        MemberHint usualPlace = 0;
        // LinkTo on an object without members puts the prototype at place 0. atHint compares the
        // name, so a wrong guess costs only the search below.
        const Value* prototype = object->m_members.atHint(KEY___PROTO__, usualPlace);
        if (!prototype) prototype = object->m_members.find(KEY___PROTO__);
        // A plain object without a prototype ends the chain, as one whose prototype is null does.
        if (!prototype || prototype->isNull() || prototype->isUnset()) return {.isAbsent = true};
        object = prototype->as<ObjectValue>();
        if (!object || object->m_firstMembersDeferred) return {};
        if (const Value* member = object->PlainMember(name, hint)) return {member};
        if (const Value* member = object->m_members.find(name, hint)) {
            const bool isStored =
                !member->is(Value::Kind::Property) && !member->isUnset() && !member->isNull();
            return isStored ? PlainLookup{member} : PlainLookup{};
        }
        // Asked only after the stored members, which come before computed ones in a general read
        // too.
        if (!object->computesNothing()) return {};
    }
    return {};
}

void ObjectValue::SetOwnProperty(const Name& name, const Value& value) {
    MemberHint hint = 0;
    write(name, value, hint);
}

// One marker serves all objects and is known by identity. Being a property, it is turned away by
// storedValue, so the quick paths leave it to read and write.
const Value& ObjectValue::deferred() {
    static const Value marker(make<ExternalProperty>(nullptr));
    return marker;
}

Value ObjectValue::read(const Name& name, MemberHint& hint) {
    if (Value* stored = members().find(name, hint)) {
        // The value replaces the marker, so it is made once. makeDeferred must not add members to
        // this object, since that would invalidate the pointer.
        if (stored->isIdenticalTo(deferred())) return *stored = makeDeferred(name);
        // The Ref keeps the property alive while its getter runs, even if the getter removes the
        // member.
        if (const Ref property = stored->as<ExternalProperty>()) return property->GetNativeValue();
        // An unset member hides the class member of the same name, so the search must stop here
        // with null.
        return stored->isUnset() ? Value() : *stored;
    }
    if (std::optional<Value> computed = readComputed(name)) return *std::move(computed);

    const ClassMember* member = classMember(name);
    if (!member) return {};
    if (!member->method) return member->getter(*this);
    const Value method = make<BoundMethod>(*this, *member);
    // Stored so that the next read gives the same function object, not a new one.
    members().add(name, method);
    return method;
}

void ObjectValue::write(const Name& name, const Value& value, MemberHint& hint) {
    if (Value* stored = members().find(name, hint)) {
        const Ref property = stored->as<ExternalProperty>();
        // Writing over the deferred marker replaces it, and its value is never made. Another
        // property keeps its place and receives the value through its setter.
        if (property && !stored->isIdenticalTo(deferred())) property->SetNativeValue(value);
        else *stored = value;
        return;
    }
    if (writeComputed(name, value)) return;

    const ClassMember* member = classMember(name);
    // A script may cover a class method with a member of its own. A class member with a getter but
    // no setter ignores the write.
    if (!member || member->method) members().add(name, value);
    else if (member->setter) member->setter(*this, value);
}

const ClassMember* ObjectValue::classMember(const Name& name) const {
    return m_classMembers ? m_classMembers->find(name) : nullptr;
}

void ObjectValue::AddProperties(const Properties& properties) {
    for (const auto& [name, value] : properties) DefineOwnProperty(name, value);
}

bool ObjectValue::HasOwnProperty(const Name& name) const {
    const Value* stored = members().find(name);
    return stored ? !stored->isUnset() : classMember(name) != nullptr;
}

bool ObjectValue::RemoveOwnProperty(const Name& name) {
    if (!HasOwnProperty(name)) return false;
    // The class table is shared, so its member cannot be taken out for one object. An unset entry
    // covers it instead: it then reads as null, and a second removal returns false.
    if (classMember(name)) members().assign(name, Value::unset());
    else members().remove(name);
    return true;
}

std::vector<Name> ObjectValue::allNames() const {
    if (!m_classMembers) return members().names();
    std::vector<Name> names;
    for (const ClassMember& member : m_classMembers->all()) {
        if (HasOwnProperty(member.name)) names.push_back(member.name);
    }
    for (Name& name : members().names()) {
        // Bound methods and covered class members are stored here too, but the loop above has
        // dealt with their names.
        if (!classMember(name)) names.push_back(std::move(name));
    }
    return names;
}

std::vector<Name> ObjectValue::OwnPropertyNames() const {
    std::vector<Name> names = allNames();
    std::erase_if(names, [](const Name& name) { return name == KEY___PROTO__ || name == KEY___ARGS__; });
    return names;
}

AbstractFunctionObject* ObjectValue::Constructor() const {
    // deferFirstMembers accepts any ObjectValue, so its callers must pass a function for this cast
    // to hold.
    return static_cast<AbstractFunctionObject*>(m_constructor.get());
}

void ObjectValue::settleFirstMembers() {
    // Cleared first: if addFirstMembers reaches members(), it would otherwise come back here
    // without end.
    m_firstMembersDeferred = false;
    addFirstMembers(m_members);
}

void ObjectValue::LinkTo(AbstractFunctionObject& constructor) {
    m_constructor = &constructor;
    DefineOwnProperty(KEY___PROTO__, constructor.InstancePrototype());
}

void ObjectValue::LinkAlong(AbstractFunctionObject& constructor, const Ref<Shape>& shape,
                            std::span<Value> values) {
    m_constructor = &constructor;
    // The object must have no members yet, so that the values match the shape's names place by
    // place, from the prototype on.
    members().addAlong(shape, values);
}

std::string ObjectValue::ClassName() const { return m_constructor ? Constructor()->FunName : "Object"; }

std::u16string ObjectValue::ToString() const { return Unicode::toUtf16("[object " + ClassName() + "]"); }

std::string ObjectValue::DumpObject() {
    // A list of its own, because the reads below may store bound methods and so change the
    // members. Those reads also run getters and make deferred values.
    const std::vector<Name> names = allNames();
    if (names.empty()) return ClassName();

    std::string dump = showsItsValue(*this)
                           ? fmt::format("[object {}: {}]\n", ClassName(), Unicode::toUtf8(ToString()))
                           : fmt::format("[object {}]\n", ClassName());
    for (const Name& name : names) {
        if (name == KEY___PROTO__) continue;
        const Value value = GetOwnProperty(name);
        // Padded by the name's length in the language's own text units, not by its width in print.
        const std::string written = name.utf8();
        const std::size_t units = Unicode::toUtf16(written).size();
        // "length" has 6 units and gets 14 blanks. The test also keeps the unsigned subtraction
        // from wrapping for names longer than the column.
        const std::string padding(units < kDumpedNameWidth ? kDumpedNameWidth - units : 0, ' ');
        dump += fmt::format("  {}{}: {}\n", written, padding, value.isNull() ? "null" : utf8Of(value));
    }
    return dump;
}

void ObjectValue::trace(Tracer& tracer) {
    // Not through members(), which would add the deferred members in the middle of a trace.
    m_members.trace(tracer);
    tracer(m_constructor);
}

// The getter is not told the name, so all names that are not stored read as the same text.
std::optional<Value> DynamicPropertyObject::readComputed(const Name&) {
    if (!propertyGetter) return std::nullopt;
    return Value(propertyGetter());
}

bool DynamicPropertyObject::writeComputed(const Name& name, const Value& value) {
    if (propertySetter) propertySetter(name, value);
    return static_cast<bool>(propertySetter);
}

}  // namespace script
