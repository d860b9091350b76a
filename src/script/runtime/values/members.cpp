#include "script/runtime/values/members.h"

#include <algorithm>
#include <bit>
#include <memory>

namespace script {
namespace {

constexpr std::size_t kMaxUnhashed = 8;

}  // namespace

Members::Places::Places(const Places& other) {
    for (const Place& place : other) {
        emplace_back(place.name, Value(place.value));
        m_data[m_size - 1].next = place.next;
    }
}

Members::Places::Places(Places&& other) noexcept { moveFrom(other); }

Members::Places& Members::Places::operator=(Places other) noexcept {
    release();
    moveFrom(other);
    return *this;
}

void Members::Places::grow() {
    const std::uint32_t capacity = 2 * m_capacity;
    auto* grown = static_cast<Place*>(heap::allocate(capacity * sizeof(Place)));
    std::uninitialized_move_n(m_data, m_size, grown);
    const std::uint32_t size = m_size;
    release();
    m_data = grown;
    m_size = size;
    m_capacity = capacity;
}

void Members::Places::moveFrom(Places& other) noexcept {
    if (other.isInline()) {
        m_data = inlinePlaces();
        m_capacity = kInline;
        std::uninitialized_move_n(other.m_data, other.m_size, m_data);
        m_size = other.m_size;
        other.release();
    } else {
        m_data = std::exchange(other.m_data, other.inlinePlaces());
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, kInline);
    }
}

/// Leaves no places, and only the inline room.
void Members::Places::release() noexcept {
    std::destroy_n(m_data, m_size);
    if (!isInline()) heap::deallocate(m_data, m_capacity * sizeof(Place));
    m_data = inlinePlaces();
    m_size = 0;
    m_capacity = kInline;
}

std::uint32_t Members::placeOf(const Name& name) const {
    if (!mayHave(name)) return kNowhere;
    if (m_buckets.empty()) {
        for (std::uint32_t place = 0; place < m_places.size(); ++place) {
            if (m_places[place].name == name) return place;
        }
        return kNowhere;
    }
    std::uint32_t place = m_buckets[bucketOf(name)];
    while (place != kNowhere && m_places[place].name != name) place = m_places[place].next;
    return place;
}

Value* Members::find(const Name& name, MemberHint& hint) {
    const std::uint32_t place = placeOf(name);
    if (place == kNowhere) return nullptr;
    hint = place;
    return &m_places[place].value;
}

const Value* Members::find(const Name& name) const {
    const std::uint32_t place = placeOf(name);
    return place == kNowhere ? nullptr : &m_places[place].value;
}

void Members::add(const Name& name, Value value) {
    m_nameBits |= bitOf(name);
    std::uint32_t place = m_lastFreed;
    if (place != kNowhere) {
        m_lastFreed = m_places[place].next;
        m_places[place] = {name, std::move(value)};
    } else {
        if (m_places.size() >= std::max(m_buckets.size(), kMaxUnhashed)) rehash();
        place = static_cast<std::uint32_t>(m_places.size());
        m_places.emplace_back(name, std::move(value));
    }
    if (!m_buckets.empty()) link(place);
}

void Members::assign(const Name& name, Value value) {
    const std::uint32_t place = placeOf(name);
    if (place == kNowhere) add(name, std::move(value));
    else m_places[place].value = std::move(value);
}

bool Members::remove(const Name& name) {
    const std::uint32_t place = placeOf(name);
    if (place == kNowhere) return false;
    if (!m_buckets.empty()) {
        std::uint32_t* link = &m_buckets[bucketOf(name)];
        while (*link != place) link = &m_places[*link].next;
        *link = m_places[place].next;
    }
    m_places[place] = {Name(), Value(), std::exchange(m_lastFreed, place)};
    return true;
}

void Members::link(std::uint32_t place) {
    m_places[place].next = std::exchange(m_buckets[bucketOf(m_places[place].name)], place);
}

/// Only called while no place is free.
void Members::rehash() {
    m_buckets.assign(std::bit_ceil(4 * m_places.size()), kNowhere);
    for (std::uint32_t place = 0; place < m_places.size(); ++place) link(place);
}

std::vector<Name> Members::names() const {
    std::vector<Name> names;
    for (const Place& place : m_places) {
        if (place.name) names.push_back(place.name);
    }
    return names;
}

void Members::trace(Tracer& tracer) {
    for (Place& place : m_places) tracer(place.value);
}

}  // namespace script
