// What a member or index expression denotes, before anything is read or written there.
#pragma once

#include "script/runtime/properties.h"
#include "script/runtime/values/array.h"

namespace script {

class Place {
public:
    /// The expression gave a plain value, which can only be read.
    static Place nowhere(Value value) { return {Kind::Nowhere, std::move(value)}; }
    static Place member(Value owner, Name name, PropertyHints& hints) {
        return {Kind::Member, std::move(owner), std::move(name), &hints};
    }
    /// Of an array, a host list or a text.
    static Place element(Value owner, int index) {
        return {Kind::Element, std::move(owner), {}, nullptr, index};
    }

    bool isNowhere() const { return m_kind == Kind::Nowhere; }
    bool isMember() const { return m_kind == Kind::Member; }
    const Value& owner() const { return m_owner; }
    const Name& name() const { return m_name; }

    Value Get(ScriptContext& context) const;
    void Set(ScriptContext& context, const Value& value) const;

private:
    enum class Kind { Nowhere, Member, Element };

    Place(Kind kind, Value owner, Name name = {}, PropertyHints* hints = nullptr, int index = 0)
        : m_kind(kind), m_index(index), m_owner(std::move(owner)), m_name(std::move(name)), m_hints(hints) {}

    Kind m_kind;
    int m_index;
    Value m_owner;
    Name m_name;
    PropertyHints* m_hints;
};

}  // namespace script
