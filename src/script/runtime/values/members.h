// The map from names to values inside an object.
#pragma once

#include <cstdint>
#include <limits>

#include "script/runtime/values/value.h"

namespace script {

/// Where a name was found last time. Each access in a script keeps one, and rarely needs to search.
using MemberHint = std::uint32_t;

/// Members keep the order in which they came, except that a new one takes the place most recently freed.
/// Adding a member invalidates pointers to the others.
class Members {
public:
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

    std::uint32_t placeOf(const Name& name) const;
    std::size_t bucketOf(const Name& name) const { return name.hash() & (m_buckets.size() - 1); }
    void link(std::uint32_t place);
    void rehash();

    heap::Vector<Place> m_places;
    heap::Vector<std::uint32_t> m_buckets;  // empty while a plain search is quicker
    std::uint32_t m_lastFreed = kNowhere;
};

}  // namespace script
