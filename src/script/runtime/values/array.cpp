/*
 * Keeps a script array as a list in which positions never stored read as null. Operations that
 * take a position check it before they touch the list, and those that lengthen an existing list
 * first measure the new length against the heap limit. A call that these checks refuse therefore
 * leaves the elements as they were.
 */
#include "script/runtime/values/array.h"

#include <algorithm>
#include <cmath>

#include "script/runtime/values/conversions.h"
#include "script/runtime/values/host_error.h"
#include "script/runtime/values/member_table.h"
#include "script/runtime/values/wrappers.h"

namespace script {
namespace {

// Built on first use and shared by all arrays. A stored length that does not read as a number
// falls back to the current one, so it changes nothing.
const MemberTable& arrayMembers() {
    static const MemberTable table{MembersOf<ArrayObject>::property(
        KEY_LENGTH, &ArrayObject::Length, [](ArrayObject& array, const Value& length) {
            array.SetLength(GetIntValue(length, array.Length()));
        })};
    return table;
}

bool matches(const Value& element, const Value& wanted) {
    if (element.isNumber() && wanted.isNumber()) {
        // NaN does not equal itself, so without this second test IndexOf() could not find one.
        return element.number() == wanted.number() ||
               (std::isnan(element.number()) && std::isnan(wanted.number()));
    }
    if (element.isText() && wanted.isText()) return element.text() == wanted.text();
    if (const auto* string = asWrapper<StringObject>(element)) {
        // A String object among the elements matches by host text: one holding "12" is found by
        // the number 12. Null is ruled out first, as its host text is empty and would match an
        // empty String object.
        return !wanted.isNull() && string->String.text() == hostText(wanted);
    }
    return element.isIdenticalTo(wanted);
}

void appendArray(std::u16string& text, const ArrayObject& array, int depth) {
    checkNesting(depth);
    text += u'[';
    for (int i = 0; i < array.Length(); ++i) {
        const Value element = array.At(i);
        if (i > 0) text += u", ";
        if (element.isNull()) text += u"undefined";
        else if (const ArrayObject* inner = asArray(element)) appendArray(text, *inner, depth + 1);
        else appendHostText(text, element);
        checkTextLength(text.size());
    }
    text += u']';
}

}  // namespace

ArrayObject::ArrayObject(Arguments elements)
    : ObjectValue(Role::Array, &arrayMembers()), m_list(elements.begin(), elements.end()) {}

void ArrayObject::SetLength(int length) {
    if (length < 0) throw HostError::outOfRange();
    checkLength(length);
    m_list.resize(length);
}

void ArrayObject::growToHold(int index) {
    if (index < 0) throw HostError::outOfRange();
    // Widened before adding, as the highest int plus one would overflow.
    const std::size_t length = static_cast<std::size_t>(index) + 1;
    checkLength(length);
    m_list.resize(length);
}

// Set() sends an index one past the end here only when there is no room, so Add() then fails. A
// larger index leaves nulls between: length 2 and index 5 give length 6, with 2 to 4 null.
void ArrayObject::setBeyond(int index, const Value& value) {
    if (static_cast<std::size_t>(index) == m_list.size()) {
        Add(value);
        return;
    }
    growToHold(index);
    m_list[index] = value;
}

void ArrayObject::checkLength(std::size_t length) {
    if (!hasRoomFor(length)) throw HostError("The array is too long.");
}

void ArrayObject::Insert(int index, Arguments values) {
    checkRange(index, 0);
    checkLength(m_list.size() + values.size());
    m_list.insert(m_list.begin() + index, values.begin(), values.end());
}

void ArrayObject::RemoveRange(int index, int count) {
    checkRange(index, count);
    m_list.erase(m_list.begin() + index, m_list.begin() + index + count);
}

void ArrayObject::Remove(const Value& value) {
    if (const int index = IndexOf(value); index >= 0) RemoveAt(index);
}

int ArrayObject::IndexOf(const Value& value) const {
    const auto found =
        std::ranges::find_if(m_list, [&](const Value& element) { return matches(element, value); });
    return found == m_list.end() ? -1 : static_cast<int>(found - m_list.begin());
}

Arguments ArrayObject::Range(int index, int count) const {
    checkRange(index, count);
    // A view into the list, not a copy: it must not be used after the array has grown or shrunk.
    return std::span(m_list).subspan(index, count);
}

void ArrayObject::checkRange(int index, int count) const {
    // Subtracting keeps index + count from overflowing. With length 5, index 3 allows a count of 2
    // but not 3; index 5 allows a count of 0, which is how Insert() can append.
    if (index < 0 || count < 0 || count > Length() - index) throw HostError::outOfRange();
}

std::u16string ArrayObject::ToString() const {
    std::u16string text;
    appendArray(text, *this, 0);
    return text;
}

void ArrayObject::trace(Tracer& tracer) {
    ObjectValue::trace(tracer);
    for (Value& element : m_list) tracer(element);
}

}  // namespace script
