/*
 * Carries out reads and writes on a Place whose owner, name and index are already worked out, so
 * using one evaluates no operand again. Get and Set each choose by the kind of place, then by what
 * the owner is. Members go through the property functions with the hints that came with the place,
 * while elements are looked up by index.
 */
#include "script/runtime/evaluators/place.h"

#include "script/runtime/context.h"
#include "script/runtime/interop/host_object.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/host_error.h"
#include "script/runtime/values/wrappers.h"

namespace script {
namespace {

std::size_t checked(int index, std::size_t size) {
    // The cast turns a negative index into a huge one, so this single test refuses both ends: -1
    // fails it just as 3 does for a size of 3.
    if (static_cast<std::size_t>(index) >= size) throw HostError::outOfRange();
    return static_cast<std::size_t>(index);
}

/// A String object, not a text.
Value characterAt(ScriptContext& context, std::u16string_view text, int index) {
    ScriptRunningMachine& srm = context.Srm();
    return srm.Adopt(make<StringObject>(text.substr(checked(index, text.size()), 1)),
                     *srm.Builtins().StringFunction);
}

}  // namespace

Value Place::Get(ScriptContext& context) const {
    if (isNowhere()) return m_owner;
    if (isMember()) return GetProperty(context, m_owner, m_name, *m_hints);
    if (const ArrayObject* array = asArray(m_owner)) return array->At(m_index);
    if (m_owner.isText()) return characterAt(context, m_owner.text(), m_index);

    // An element that is neither of an array nor of a text is taken to be of a host list, with no
    // further test.
    const ValueList& items = m_owner.as<HostList>()->items;
    // Reading at or past the end gives null, but a negative index passes the first test and throws
    // in `checked`.
    return m_index >= std::ssize(items) ? Value() : items[checked(m_index, items.size())];
}

void Place::Set(ScriptContext& context, const Value& value) const {
    if (isMember()) {
        if (auto* object = m_owner.as<ObjectValue>()) object->SetOwnProperty(m_name, value, m_hints->own);
        else SetProperty(context, m_owner, m_name, value);
    } else if (ArrayObject* array = asArray(m_owner)) {
        array->Set(m_index, value);
    } else if (auto* list = m_owner.as<HostList>()) {
        // Unlike a read, a write at or past the end throws: the list never grows here. An element
        // of a text matches no branch, and the write is dropped.
        list->items[checked(m_index, list->items.size())] = value;
    }
}

}  // namespace script
