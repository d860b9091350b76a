/*
 * Stores members as an array of values, with a shape that tells which name has which place in it.
 * Objects that gain the same names in the same order can share a shape, and each shared shape
 * leads to others with one name more. The names of a shared shape stay as they were made: an
 * object that removes a member, or outgrows sharing, gets a copy of its own, which then changes in
 * place. `m_names` must be read anew from the shape after each change.
 */
#include "script/runtime/values/members.h"

#include <algorithm>
#include <bit>
#include <memory>

namespace script {
namespace {

constexpr std::size_t kMaxUnhashed = 8;
/// Beyond this, an object is more likely a table than one of many alike, and gets a shape of its own.
constexpr std::uint32_t kMostShared = 32;
/// The shapes that a shared one leads to that are searched in a list.
constexpr std::size_t kFewNexts = 32;
/// Beyond this many shapes led to from one, as from the shape of no members by objects that are small tables
/// keyed by names of their own, an object that gains yet another name takes a shape of its own, as a table
/// does.
constexpr std::size_t kMostNexts = 64;

}  // namespace

// The previous shape points to this one without a count, so its entry must go now, and so must the
// remembered last next.
Shape::~Shape() {
    if (!m_previous) return;
    auto& nexts = m_previous->m_nexts;
    const auto listed = std::ranges::find(nexts, this, &std::pair<const TextBuffer*, Shape*>::second);
    if (listed != nexts.end()) nexts.erase(listed);
    else m_previous->m_manyNexts->erase(m_names.back().buffer());  // the name that led here
    if (m_previous->m_lastNext == this) {
        m_previous->m_lastNextName = nullptr;
        m_previous->m_lastNext = nullptr;
    }
}

std::uint32_t Shape::placeOf(const Name& name) const {
    if (!mayHave(name)) return kNowhere;
    if (m_buckets.empty()) {
        for (std::uint32_t place = 0; place < m_names.size(); ++place) {
            if (m_names[place] == name) return place;
        }
        return kNowhere;
    }
    std::uint32_t place = m_buckets[bucketOf(name)];
    while (place != kNowhere && m_names[place] != name) place = m_next[place];
    return place;
}

Shape::Added Shape::addAnew(const Name& name) {
    if (m_isShared && size() < kMostShared) {
        const std::uint32_t place = size();
        if (m_manyNexts) {
            if (const auto found = m_manyNexts->find(name.buffer()); found != m_manyNexts->end())
                return {Ref<Shape>(found->second), place};
        }
        if (m_nexts.size() + (m_manyNexts ? m_manyNexts->size() : 0) < kMostNexts)
            return {sharedNext(name), place};
    }
    // Reached with 32 names or 64 nexts, or when the shape is already the object's own, which is
    // then altered in place.
    Ref<Shape> own = m_isShared ? ownCopy() : Ref<Shape>(this);
    const std::uint32_t place = own->append(name);
    return {std::move(own), place};
}

/// Found by `add` where there is one already.
Ref<Shape> Shape::sharedNext(const Name& name) {
    Ref<Shape> next = make<Shape>(true);
    next->m_names = m_names;
    // The chains are not copied: from 8 names on, `append` finds no buckets in the new shape and
    // builds them all.
    next->m_next.assign(size(), kNowhere);
    next->m_nameBits = m_nameBits;
    next->append(name);
    if (m_nexts.size() < kFewNexts) {
        m_nexts.emplace_back(name.buffer(), next.get());
    } else {
        if (!m_manyNexts) m_manyNexts = std::make_unique<ManyNexts>();
        m_manyNexts->emplace(name.buffer(), next.get());
    }
    next->m_previous = this;
    return next;
}

// Each name keeps its place, and freed places stay free, so the object's values need not move.
Ref<Shape> Shape::ownCopy() const {
    Ref<Shape> own = make<Shape>(false);
    own->m_names = m_names;
    own->m_next = m_next;
    own->m_buckets = m_buckets;
    own->m_nameBits = m_nameBits;
    own->m_lastFreed = m_lastFreed;
    return own;
}

/// Takes the place most recently freed, or a new one at the end.
std::uint32_t Shape::append(const Name& name) {
    m_nameBits |= bitOf(name);
    // With a, b and c at 0, 1 and 2, removing b and then a makes 0 lead to 1: the next name takes
    // place 0, the one after it 1.
    std::uint32_t place = m_lastFreed;
    if (place != kNowhere) {
        m_lastFreed = m_next[place];
        m_names[place] = name;
        m_next[place] = kNowhere;
    } else {
        // Done before the new name is in, so that it is linked only once, below; linked twice, it
        // would follow itself and a search might not end. 8 names give 32 buckets, 32 names give
        // 128.
        if (m_names.size() >= std::max(m_buckets.size(), kMaxUnhashed)) rehash();
        place = size();
        m_names.push_back(name);
        m_next.push_back(kNowhere);
    }
    if (!m_buckets.empty()) link(place);
    return place;
}

void Shape::free(std::uint32_t place) {
    // Unlinked while the name is still there, since it picks the bucket, and before `m_next` is
    // reused to chain the freed places.
    if (!m_buckets.empty()) {
        std::uint32_t* link = &m_buckets[bucketOf(m_names[place])];
        while (*link != place) link = &m_next[*link];
        *link = m_next[place];
    }
    m_names[place] = Name();
    m_next[place] = std::exchange(m_lastFreed, place);
}

void Shape::link(std::uint32_t place) {
    m_next[place] = std::exchange(m_buckets[bucketOf(m_names[place])], place);
}

/// Only called while no place is free.
void Shape::rehash() {
    // A freed place would lose its link to the next freed one here, and land in a bucket without a
    // name.
    m_buckets.assign(std::bit_ceil(4 * m_names.size()), kNowhere);
    for (std::uint32_t place = 0; place < m_names.size(); ++place) link(place);
}

Members::Members(const Members& other)
    : m_shape(other.m_shape->isShared() ? other.m_shape : other.m_shape->ownCopy()),
      m_names(m_shape->names()) {
    if (other.m_count > kInline) {
        m_values = static_cast<Value*>(heap::allocate(other.m_count * sizeof(Value)));
        m_capacity = other.m_count;
    }
    std::uninitialized_copy_n(other.m_values, other.m_count, m_values);
    m_count = other.m_count;
}

Members::Members(Members&& other) noexcept
    : m_shape(std::exchange(other.m_shape, &Shape::none())), m_names(m_shape->names()) {
    other.m_names = other.m_shape->names();
    takeValuesOf(other);
}

Members& Members::operator=(Members other) noexcept {
    std::destroy_n(m_values, m_count);
    releaseRoom();
    m_shape = std::exchange(other.m_shape, &Shape::none());
    m_names = m_shape->names();
    other.m_names = other.m_shape->names();
    takeValuesOf(other);
    return *this;
}

// Expects this to be empty and inline, for it overwrites pointer and count without freeing
// anything. Inline values are moved one by one; a block from the heap changes hands whole.
void Members::takeValuesOf(Members& other) noexcept {
    if (other.isInline()) {
        std::uninitialized_move_n(other.m_values, other.m_count, m_values);
        std::destroy_n(other.m_values, other.m_count);
    } else {
        m_values = std::exchange(other.m_values, other.inlineValues());
        m_capacity = std::exchange(other.m_capacity, kInline);
    }
    m_count = std::exchange(other.m_count, 0);
}

void Members::releaseRoom() noexcept {
    // The values must be destroyed already. The size must be the one allocated, for the heap picks
    // its list and lowers its count by it.
    if (!isInline()) heap::deallocate(m_values, m_capacity * sizeof(Value));
    m_values = inlineValues();
    m_capacity = kInline;
}

void Members::growTo(std::uint32_t capacity) {
    // Allocated before anything moves, so that a failure leaves the members as they were.
    auto* grown = static_cast<Value*>(heap::allocate(capacity * sizeof(Value)));
    std::uninitialized_move_n(m_values, m_count, grown);
    std::destroy_n(m_values, m_count);
    releaseRoom();
    m_values = grown;
    m_capacity = capacity;
}

Value* Members::search(const Name& name, MemberHint& hint) {
    const std::uint32_t place = m_shape->placeOf(name);
    if (place == Shape::kNowhere) return nullptr;
    hint = place;
    return &m_values[place];
}

const Value* Members::search(const Name& name) const {
    const std::uint32_t place = m_shape->placeOf(name);
    return place == Shape::kNowhere ? nullptr : &m_values[place];
}

void Members::add(const Name& name, Value value) {
    // Room comes first: an own shape changes in place, and a failure after that would leave it a
    // name without a value. The name must be new, which `assign` checks.
    reserveOneMore();
    Shape::Added added = m_shape->add(name);
    m_shape = std::move(added.shape);
    m_names = m_shape->names();
    // `m_count` includes freed places. With b removed from a, b and c it stays 3: d is assigned to
    // place 1, then e is constructed at place 3.
    if (added.place < m_count) {
        m_values[added.place] = std::move(value);
    } else {
        ::new (m_values + m_count) Value(std::move(value));
        ++m_count;
    }
}

// The shape must have the present names in their places, followed by one for each value, in order.
// The values given are left moved from, for their owner to destroy.
void Members::addAlong(const Ref<Shape>& shape, std::span<Value> values) {
    const auto count = m_count + static_cast<std::uint32_t>(values.size());
    if (count > m_capacity) growTo(count);
    std::uninitialized_move_n(values.begin(), values.size(), m_values + m_count);
    m_count = count;
    m_shape = shape;
    m_names = m_shape->names();
}

void Members::assign(const Name& name, Value value) {
    const std::uint32_t place = m_shape->placeOf(name);
    if (place == Shape::kNowhere) add(name, std::move(value));
    else m_values[place] = std::move(value);
}

bool Members::remove(const Name& name) {
    const std::uint32_t place = m_shape->placeOf(name);
    if (place == Shape::kNowhere) return false;
    // Other objects may use a shared shape; `place` is the same in the copy.
    if (m_shape->isShared()) m_shape = m_shape->ownCopy();
    m_shape->free(place);
    m_names = m_shape->names();
    // What the value held may go now, once the member is gone.
    const Value removed = std::exchange(m_values[place], Value());
    return true;
}

std::vector<Name> Members::names() const {
    std::vector<Name> names;
    // Goes by place, so a name that took a freed place comes where the removed one stood.
    for (std::uint32_t place = 0; place < m_count; ++place) {
        if (const Name& name = m_shape->nameAt(place)) names.push_back(name);
    }
    return names;
}

void Members::trace(Tracer& tracer) {
    for (std::uint32_t place = 0; place < m_count; ++place) tracer(m_values[place]);
}

}  // namespace script
