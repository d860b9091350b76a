// Conversions between UTF-8, which the game uses, and UTF-16 and code points. Damage becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace Unicode {

std::u16string toUtf16(std::string_view utf8);
std::u32string toUtf32(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
std::string toUtf8(std::u32string_view codePoints);

bool isValid(std::string_view utf8);
std::string repaired(std::string_view utf8);

}  // namespace Unicode
