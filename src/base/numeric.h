// The arithmetic that the rules share. No conversion here overflows: it saturates, and NaN gives 0.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

/// Converts to an integer type, truncating towards zero.
template <std::integral To, class From>
constexpr To saturate(From value) {
    constexpr To lowest = std::numeric_limits<To>::min();
    constexpr To highest = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (value != value) return 0;  // NOLINT(misc-redundant-expression): NaN, in a constant expression
        if (value <= static_cast<From>(lowest)) return lowest;
        if (value >= static_cast<From>(highest)) return highest;
    } else {
        if (std::cmp_less(value, lowest)) return lowest;
        if (std::cmp_greater(value, highest)) return highest;
    }
    return static_cast<To>(value);
}

/// Truncates a number towards zero, or gives an enumerator's number.
template <class T>
constexpr int toInt(T value) {
    if constexpr (std::is_enum_v<T>) return static_cast<int>(value);
    else return saturate<int>(value);
}

int floorToInt(std::floating_point auto value) { return toInt(std::floor(value)); }
int ceilToInt(std::floating_point auto value) { return toInt(std::ceil(value)); }
/// Halves go to the even neighbour.
int roundToInt(std::floating_point auto value) { return toInt(std::nearbyint(value)); }

/// Raises to `low`, then lowers to `high`. Unlike with std::clamp the bounds may cross: `high` wins.
template <class T>
constexpr T keepWithin(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return std::min(std::max(value, low), high);
}
