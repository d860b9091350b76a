// The map from names to values inside an object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

#include "script/runtime/values/value.h"

namespace script {

/// Where a name was found last time. Each access in a script keeps one, and rarely needs to search.
using MemberHint = std::uint32_t;

/// Members keep the order in which they came, except that a new one takes the place most recently freed.
/// Adding a member invalidates pointers to the others.
class Members {
public:
    /// Whether the name may be here: most names that are not are told apart by a mask of the names' hashes,
    /// without a search.
    bool mayHave(const Name& name) const { return (m_nameBits & bitOf(name)) != 0; }
    Value* atHint(const Name& name, MemberHint hint) {
        return hint < m_places.size() && m_places[hint].name == name ? &m_places[hint].value : nullptr;
    }
    Value* find(const Name& name, MemberHint& hint);
    const Value* find(const Name& name) const;

    /// The name must be new.
    void add(const Name& name, Value value);
    void assign(const Name& name, Value value);
    bool remove(const Name& name);

    std::vector<Name> names() const;
    void trace(Tracer& tracer);

private:
    static constexpr std::uint32_t kNowhere = std::numeric_limits<std::uint32_t>::max();

    struct Place {
        Name name;  // none in a free place
        Value value;
        std::uint32_t next = kNowhere;  // in the same bucket, or among the free places
    };

    /// Most objects have a few members: these are kept inside the object, which spares an allocation, and a
    /// step from the object to its members on every access.
    class Places {
    public:
        Places() = default;
        Places(const Places& other);
        Places(Places&& other) noexcept;
        Places& operator=(Places other) noexcept;
        ~Places() {
            if (m_size != 0 || !isInline()) release();
        }

        std::size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        Place& operator[](std::size_t index) { return m_data[index]; }
        const Place& operator[](std::size_t index) const { return m_data[index]; }
        Place* begin() { return m_data; }
        Place* end() { return m_data + m_size; }
        const Place* begin() const { return m_data; }
        const Place* end() const { return m_data + m_size; }
        void emplace_back(const Name& name, Value&& value) {
            if (m_size == m_capacity) grow();
            ::new (m_data + m_size) Place{name, std::move(value)};
            ++m_size;
        }

    private:
        static constexpr std::uint32_t kInline = 4;

        Place* inlinePlaces() { return reinterpret_cast<Place*>(m_inline); }
        bool isInline() const { return m_data == reinterpret_cast<const Place*>(m_inline); }
        void grow();
        void moveFrom(Places& other) noexcept;
        void release() noexcept;

        Place* m_data = inlinePlaces();
        std::uint32_t m_size = 0;
        std::uint32_t m_capacity = kInline;
        alignas(Place) std::byte m_inline[kInline * sizeof(Place)];
    };

    static std::uint64_t bitOf(const Name& name) { return std::uint64_t{1} << name.hash() % 64; }
    std::uint32_t placeOf(const Name& name) const;
    std::size_t bucketOf(const Name& name) const { return name.hash() & (m_buckets.size() - 1); }
    void link(std::uint32_t place);
    void rehash();

    Places m_places;
    heap::Vector<std::uint32_t> m_buckets;  // empty while a plain search is quicker
    std::uint32_t m_lastFreed = kNowhere;
    std::uint64_t m_nameBits = 0;  // of every name that was ever here
};

}  // namespace script
