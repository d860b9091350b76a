// Values that change over time, joined by straight lines between keys.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/color.h"

namespace engine {

template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
    };

    Curve() = default;
    /// The keys are in order of time.
    Curve(std::initializer_list<Key> keys) : m_keys(keys) {}

    static Curve constant(T value) { return {Key{0.f, value}}; }

    bool empty() const { return m_keys.empty(); }

    void add(float time, T value) { m_keys.insert(firstAfter(time), {time, value}); }

    /// The first and last values hold before and after the keys.
    T at(float time) const {
        if (m_keys.empty()) return T{};
        const auto next = firstAfter(time);
        if (next == m_keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == m_keys.end()) return last.value;
        return last.value + (next->value - last.value) * ((time - last.time) / (next->time - last.time));
    }

private:
    auto firstAfter(float time) const { return std::ranges::upper_bound(m_keys, time, {}, &Key::time); }

    std::vector<Key> m_keys;
};

/// Colours over 0..1: `Gradient{{0.f, kWhite}, {1.f, kClear}}`.
using Gradient = Curve<Color>;

}  // namespace engine
