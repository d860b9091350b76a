// Numbers as text and texts as numbers, the same in every language and country.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace script {

inline constexpr int kDoubleDigits = 15;
inline constexpr int kFloatDigits = 7;

// Rounded to so many significant digits: "2.5", "0.00012", "1E-05", "1.5E+20", "NaN", "-Infinity".
std::string numberText(double number, int digits = kDoubleDigits);

// Blanks around the number, a sign, commas among the whole digits, a fraction and an exponent are allowed.
std::optional<double> parseNumber(std::u16string_view text);
// Blanks around the digits and a sign are allowed.
std::optional<std::int64_t> parseInteger(std::u16string_view text);

// Base 10 has a sign; any other shows the 32 bits as they are.
std::string integerText(std::int32_t number, int radix);

std::u16string_view trimmed(std::u16string_view text);

}  // namespace script
