// The native members of a class of objects, declared once for the class instead of once for each object.
//
//     const MemberTable& ProxyHero::members() {
//         using Member = MembersOf<ProxyHero>;
//         static const MemberTable table{
//             Member::property("name", [](ProxyHero& self) { return self.hero().name; }),
//             Member::property("age", &ProxyHero::age, &ProxyHero::setAge),
//             Member::method("Heal", [](ProxyHero& self, const NativeCall& call) { ... }),
//             Member::waitingMethod("Say", &ProxyHero::say),
//         };
//         return table;
//     }
//     ProxyHero::ProxyHero() : ObjectValue(members()) {}
//
// To scripts these are the object's own members: they are enumerated first, and can
// be overwritten or deleted.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "script/runtime/values/arguments.h"
#include "script/runtime/values/members.h"

namespace script {

struct ClassMember {
    Name name;
    std::function<Value(ObjectValue&)> getter;
    std::function<void(ObjectValue&, const Value&)> setter;  // without one, writes to a property are ignored
    std::function<Value(ObjectValue&, const NativeCall&)> method;
    bool isAsync = false;
};

class MemberTable {
public:
    MemberTable(std::initializer_list<ClassMember> members);
    /// The members of a base class and more. A name given again replaces the base's, in its place.
    MemberTable(const MemberTable& base, std::initializer_list<ClassMember> members);

    void add(ClassMember member);

    const ClassMember* find(const Name& name) const;
    const std::vector<ClassMember>& all() const { return m_members; }

private:
    std::vector<ClassMember> m_members;
    Members m_indexes;
};

/// Makes the rows of a table for class `Self`. Each takes lambdas or pointers to members, which may return
/// anything that makes a Value, or nothing.
template <class Self>
struct MembersOf {
    /// getter(Self&)
    template <class Getter>
    static ClassMember property(Name name, Getter getter) {
        ClassMember member;
        member.name = std::move(name);
        member.getter = [getter](ObjectValue& self) { return resultOf(getter, static_cast<Self&>(self)); };
        return member;
    }

    /// setter(Self&, const Value&)
    template <class Getter, class Setter>
    static ClassMember property(Name name, Getter getter, Setter setter) {
        ClassMember member = property(std::move(name), getter);
        member.setter = [setter](ObjectValue& self, const Value& value) {
            std::invoke(setter, static_cast<Self&>(self), value);
        };
        return member;
    }

    /// body(Self&, const NativeCall&). It stays bound to the object from which a script read it.
    template <class Body>
    static ClassMember method(Name name, Body body) {
        ClassMember member;
        member.name = std::move(name);
        member.method = [body](ObjectValue& self, const NativeCall& call) {
            return resultOf(body, static_cast<Self&>(self), call);
        };
        return member;
    }

    /// A method that may wait. Where the script cannot, it is not run and gives null.
    template <class Body>
    static ClassMember waitingMethod(Name name, Body body) {
        ClassMember member = method(std::move(name), body);
        member.isAsync = true;
        return member;
    }
};

}  // namespace script
