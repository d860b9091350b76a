// The names of enumerators, for files, logs and scripts.
//
// An enumeration gets names by declaring, in its own namespace:
//     std::span<const EnumName<SEASON>> enumNames(SEASON);
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { enumNames(value); };

/// The enumerator's name; for a value without one, its number.
template <class E>
    requires std::is_enum_v<E>
std::string enumToString(E value) {
    if constexpr (NamedEnum<E>) {
        for (const EnumName<E>& entry : enumNames(value))
            if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <class E>
    requires std::is_enum_v<E>
std::optional<E> enumFromName([[maybe_unused]] std::string_view name) {
    if constexpr (NamedEnum<E>) {
        for (const EnumName<E>& entry : enumNames(E{}))
            if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}
