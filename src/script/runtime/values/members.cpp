#include "script/runtime/values/members.h"

#include <algorithm>
#include <bit>

namespace script {
namespace {

constexpr std::size_t kFirstCapacity = 4;
constexpr std::size_t kMaxUnhashed = 8;

}  // namespace

std::uint32_t Members::placeOf(const Name& name) const {
    if (buckets_.empty()) {
        for (std::uint32_t place = 0; place < places_.size(); ++place) {
            if (places_[place].name == name) return place;
        }
        return kNowhere;
    }
    std::uint32_t place = buckets_[bucketOf(name)];
    while (place != kNowhere && places_[place].name != name) place = places_[place].next;
    return place;
}

Value* Members::find(const Name& name, MemberHint& hint) {
    const std::uint32_t place = placeOf(name);
    if (place == kNowhere) return nullptr;
    hint = place;
    return &places_[place].value;
}

const Value* Members::find(const Name& name) const {
    const std::uint32_t place = placeOf(name);
    return place == kNowhere ? nullptr : &places_[place].value;
}

void Members::add(const Name& name, Value value) {
    std::uint32_t place = lastFreed_;
    if (place != kNowhere) {
        lastFreed_ = places_[place].next;
        places_[place] = {name, std::move(value)};
    } else {
        if (places_.size() >= std::max(buckets_.size(), kMaxUnhashed)) rehash();
        if (places_.empty()) places_.reserve(kFirstCapacity);
        place = static_cast<std::uint32_t>(places_.size());
        places_.push_back({name, std::move(value)});
    }
    if (!buckets_.empty()) link(place);
}

void Members::assign(const Name& name, Value value) {
    const std::uint32_t place = placeOf(name);
    if (place == kNowhere) add(name, std::move(value));
    else places_[place].value = std::move(value);
}

bool Members::remove(const Name& name) {
    const std::uint32_t place = placeOf(name);
    if (place == kNowhere) return false;
    if (!buckets_.empty()) {
        std::uint32_t* link = &buckets_[bucketOf(name)];
        while (*link != place) link = &places_[*link].next;
        *link = places_[place].next;
    }
    places_[place] = {Name(), Value(), std::exchange(lastFreed_, place)};
    return true;
}

void Members::link(std::uint32_t place) {
    places_[place].next = std::exchange(buckets_[bucketOf(places_[place].name)], place);
}

// Only called while no place is free.
void Members::rehash() {
    buckets_.assign(std::bit_ceil(4 * places_.size()), kNowhere);
    for (std::uint32_t place = 0; place < places_.size(); ++place) link(place);
}

std::vector<Name> Members::names() const {
    std::vector<Name> names;
    for (const Place& place : places_) {
        if (place.name) names.push_back(place.name);
    }
    return names;
}

void Members::trace(Tracer& tracer) {
    for (Place& place : places_) tracer(place.value);
}

}  // namespace script
