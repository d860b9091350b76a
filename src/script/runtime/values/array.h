// The script array.
#pragma once

#include "script/runtime/values/arguments.h"
#include "script/runtime/values/object.h"

namespace script {

/// One made directly has its elements and "length" but no methods; the engine's CreateNewArray links those.
/// Indexes and counts out of range fail with a HostError.
class ArrayObject final : public ObjectValue {
public:
    explicit ArrayObject(Arguments elements = {});

    const ValueList& List() const { return m_list; }
    int Length() const { return static_cast<int>(m_list.size()); }
    /// Whether reading its "length" gives `Length()`: unless a member of that name was stored or deleted in
    /// the place of the count.
    bool HasPlainLength() const { return !StoresOwnProperty(KEY_LENGTH); }
    /// Drops elements, or adds nulls.
    void SetLength(int length);

    /// Null outside the array.
    Value At(int index) const { return holds(index) ? m_list[index] : Value(); }
    /// Grows the array as needed.
    void Set(int index, const Value& value) {
        if (holds(index)) m_list[index] = value;
        else if (static_cast<std::size_t>(index) == m_list.size() && hasRoomFor(m_list.size() + 1))
            m_list.push_back(value);  // an array filled in order
        else setBeyond(index, value);
    }

    /// The room that a vector keeps may reach beyond the longest array, so every element added is counted.
    void Add(Value value) {
        if (!hasRoomFor(m_list.size() + 1)) [[unlikely]]
            checkLength(m_list.size() + 1);
        m_list.push_back(std::move(value));
    }
    void Insert(int index, Arguments values);
    void RemoveRange(int index, int count);
    void RemoveAt(int index) { RemoveRange(index, 1); }
    void Remove(const Value& value);
    void Clear() { m_list.clear(); }
    void Replace(ValueList elements) { m_list = std::move(elements); }

    /// Numbers and texts match by value, objects only themselves. -1 if none does.
    int IndexOf(const Value& value) const;
    bool Contains(const Value& value) const { return IndexOf(value) >= 0; }
    Arguments Range(int index, int count) const;

    std::u16string ToString() const override;
    void trace(Tracer& tracer) override;

private:
    bool holds(int index) const { return static_cast<std::size_t>(index) < m_list.size(); }
    void growToHold(int index);
    void setBeyond(int index, const Value& value);
    void checkRange(int index, int count) const;
    /// With the usual heap limit, some four million elements.
    static constexpr std::size_t kHeapBytesPerElement = 128;
    static bool hasRoomFor(std::size_t length) { return length <= heap::limit() / kHeapBytesPerElement; }
    static void checkLength(std::size_t length);

    ValueList m_list;
};

inline ArrayObject* asArray(const Value& value) {
    auto* object = value.as<ObjectValue>();
    return object && object->role() == ObjectValue::Role::Array ? static_cast<ArrayObject*>(object) : nullptr;
}

}  // namespace script
