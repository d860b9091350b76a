// The map from names to values inside an object, and the shapes that objects made alike share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "script/runtime/values/value.h"

namespace script {

/// Where a name was found last time. Each access in a script keeps one, and rarely needs to search.
using MemberHint = std::uint32_t;

/// The names of some members and their places. Objects that gained the same names in the same order share one
/// shape, found again by following each name as it came from the shape of no members, so that the names, and
/// the index that finds them, are kept once for all such objects. A shared shape never changes. An object
/// that loses a member, or holds very many, has a shape of its own, which changes with it.
class Shape final : public Cell {
public:
    static constexpr std::uint32_t kNowhere = std::numeric_limits<std::uint32_t>::max();

    /// Of no members: where every object starts. It is never freed.
    static Shape& none();
    constexpr explicit Shape(bool isShared) : m_isShared(isShared) {}
    ~Shape() override;

    std::uint32_t size() const { return static_cast<std::uint32_t>(m_names.size()); }
    /// None at a free place.
    const Name& nameAt(std::uint32_t place) const { return m_names[place]; }
    /// Whether the name may be here: most names that are not are told apart by a mask of the names' hashes,
    /// without a search.
    bool mayHave(const Name& name) const { return (m_nameBits & bitOf(name)) != 0; }
    std::uint32_t placeOf(const Name& name) const;
    bool isShared() const { return m_isShared; }
    /// Of a shared shape: the one that led to it by its last name.
    const Shape* previous() const { return m_previous.get(); }

    /// The shape after one more name, which must be new, and the place that it takes: a shared shape leads to
    /// another, an own shape changes itself.
    struct Added {
        Ref<Shape> shape;
        std::uint32_t place;
    };
    Added add(const Name& name) {
        // Objects made alike gain their members in the same order: a shared shape has most often led to the
        // next one already, and to few others.
        if (name.buffer() == m_lastNextName) return {Ref<Shape>(m_lastNext), size()};
        for (const auto& [nextName, next] : m_nexts) {
            if (nextName != name.buffer()) continue;
            m_lastNextName = nextName;
            m_lastNext = next;
            return {Ref<Shape>(next), size()};
        }
        return addAnew(name);
    }
    /// The names by place, for a quick look at one. Changing an own shape moves them.
    const Name* names() const { return m_names.data(); }
    /// A shape of its own with the same places, to be changed.
    Ref<Shape> ownCopy() const;
    /// Only on an own shape.
    void free(std::uint32_t place);

private:
    static std::uint64_t bitOf(const Name& name) { return std::uint64_t{1} << name.hash() % 64; }
    std::size_t bucketOf(const Name& name) const { return name.hash() & (m_buckets.size() - 1); }
    Added addAnew(const Name& name);
    Ref<Shape> sharedNext(const Name& name);
    std::uint32_t append(const Name& name);
    void link(std::uint32_t place);
    void rehash();

    heap::Vector<Name> m_names;
    heap::Vector<std::uint32_t> m_next;     // in the same bucket, or among the free places
    heap::Vector<std::uint32_t> m_buckets;  // empty while a plain search is quicker
    std::uint64_t m_nameBits = 0;           // of every name that was ever here
    std::uint32_t m_lastFreed = kNowhere;
    bool m_isShared;
    // A shared shape holds the one it came from, which knows it, without a hold, by the name that led to it:
    // the first few in a list, the rest, of a shape that leads to many as the shape of no members does, in a
    // table, so that neither finding one nor forgetting it takes longer the more there are.
    using ManyNexts =
        std::unordered_map<const TextBuffer*, Shape*, std::hash<const TextBuffer*>, std::equal_to<>,
                           heap::Allocator<std::pair<const TextBuffer* const, Shape*>>>;
    Ref<Shape> m_previous;
    heap::Vector<std::pair<const TextBuffer*, Shape*>> m_nexts;
    std::unique_ptr<ManyNexts> m_manyNexts;
    const TextBuffer* m_lastNextName =
        nullptr;  // the name that led last to one of the listed next shapes, and that one
    Shape* m_lastNext = nullptr;
};

namespace detail {

/// Made before anything runs, and never destroyed, so that objects may be made and freed at any time.
union NoShape {
    constexpr NoShape() : shape(true) {}
    ~NoShape() {}  // NOLINT(modernize-use-equals-default): a default one would destroy the shape

    Shape shape;
};
inline constinit NoShape noShape;

}  // namespace detail

inline Shape& Shape::none() { return detail::noShape.shape; }

/// Members keep the order in which they came, except that a new one takes the place most recently freed.
/// Adding a member invalidates pointers to the others.
class Members {
public:
    Members() : m_shape(&Shape::none()), m_names(m_shape->names()) {}
    Members(const Members& other);
    Members(Members&& other) noexcept;
    Members& operator=(Members other) noexcept;
    ~Members() {
        std::destroy_n(m_values, m_count);
        if (!isInline()) heap::deallocate(m_values, m_capacity * sizeof(Value));
    }

    bool mayHave(const Name& name) const { return m_shape->mayHave(name); }
    Value* atHint(const Name& name, MemberHint hint) {
        return hint < m_count && m_names[hint] == name ? &m_values[hint] : nullptr;
    }
    /// Most names that are not here are turned away without a call.
    Value* find(const Name& name, MemberHint& hint) { return mayHave(name) ? search(name, hint) : nullptr; }
    const Value* find(const Name& name) const { return mayHave(name) ? search(name) : nullptr; }

    /// The name must be new.
    void add(const Name& name, Value value);
    /// What adding values under names in order leads to from here, found once, is a shared shape that
    /// holds these members' names first and then theirs: the values go in along it without a search.
    void addAlong(const Ref<Shape>& shape, std::span<Value> values);
    /// The same for one value, where the shape is the shared one that the name leads to from here.
    void addAlong(const Ref<Shape>& next, const Value& value) {
        reserveOneMore();
        ::new (m_values + m_count) Value(value);
        ++m_count;
        m_shape = next;
        m_names = m_shape->names();
    }
    const Ref<Shape>& shape() const { return m_shape; }
    void assign(const Name& name, Value value);
    bool remove(const Name& name);

    std::vector<Name> names() const;
    void trace(Tracer& tracer);

private:
    /// Most objects have a few members: their values are kept inside the object, which spares an allocation,
    /// and a step from the object to its members on every access.
    static constexpr std::uint32_t kInline = 6;

    Value* inlineValues() { return reinterpret_cast<Value*>(m_inline); }
    bool isInline() const { return m_values == reinterpret_cast<const Value*>(m_inline); }
    Value* search(const Name& name, MemberHint& hint);
    const Value* search(const Name& name) const;
    void reserveOneMore() {
        if (m_count == m_capacity) grow();
    }
    void grow() { growTo(2 * m_capacity); }
    void growTo(std::uint32_t capacity);
    void takeValuesOf(Members& other) noexcept;
    void releaseRoom() noexcept;

    Ref<Shape> m_shape;
    const Name* m_names;  // the shape's, at hand
    Value* m_values = inlineValues();
    std::uint32_t m_count = 0;  // the shape's size
    std::uint32_t m_capacity = kInline;
    alignas(Value) std::byte m_inline[kInline * sizeof(Value)];
};

}  // namespace script
