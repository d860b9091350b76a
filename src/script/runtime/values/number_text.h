// Texts read as numbers, and integers written in any base, the same in every language and country.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace script {

/// Blanks around the number, a sign, commas among the whole digits, a fraction and an exponent are allowed.
std::optional<double> parseNumber(std::u16string_view text);
/// Blanks around the digits and a sign are allowed.
std::optional<std::int64_t> parseInteger(std::u16string_view text);

/// Base 10 has a sign; any other shows the 32 bits as they are.
std::string integerText(std::int32_t number, int radix);

std::u16string_view trimmed(std::u16string_view text);

}  // namespace script
