// Fills the numbered placeholders of a pattern that is known only at run time, as the text table's are.
//
//   {0}              the argument; booleans read "True" and "False", enumerators by name
//   {0,8} {0,-8}     padded to a width, on the left or on the right
//   {0:X6} {0:x}     hexadecimal, with at least so many digits        {0:D3}  decimal, likewise
//   {0:F2} {0:n1}    so many decimals; `n` also groups thousands      {0:P0}  a percentage
//   {0:00} {0:0.##} {0:0%}   a picture of the digits
//   {{ }}            a brace
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "base/enum_names.h"

/// A malformed pattern, or a placeholder without an argument.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One argument of a pattern. It only refers to a text, so it must not outlive the call.
struct FormatArg {
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}
    FormatArg(char character) : value(std::string(1, character)) {}
    FormatArg(std::same_as<bool> auto flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T number) : value(static_cast<std::int64_t>(number)) {}
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E enumerator) : value(enumToString(enumerator)) {}

    std::variant<std::string_view, std::string, std::int64_t, float, double> value;
};

std::string strFormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string strFormat(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return strFormatList(pattern, list);
}

/// A value as "{0}" shows it. A float has up to 7 significant digits, a double up to 15.
std::string toText(const FormatArg& value);
