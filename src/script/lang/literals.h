// The values of number and string literals.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/lang/token.h"

namespace script {

/// The value of a decimal, hexadecimal or binary literal. The last two are 32-bit patterns, 0xFFFFFFFF is -1,
/// and give nothing when they have more bits; a decimal always has a value, infinity when it is too large.
std::optional<double> numberOf(const Token& literal);

/// A string literal without its quotes.
std::u16string_view unquoted(std::u16string_view literal);

/// Resolves \n, then \t, then \\, each over the whole text. There are no other escapes.
std::u16string ConvertEscapeLiterals(std::u16string_view text);

std::u16string replaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to);

}  // namespace script
