// Conversions between UTF-8, which the game uses, and UTF-16 and code points. Damage becomes U+FFFD. And the
// system's tables of what each character is.
#pragma once

#include <locale>
#include <string>
#include <string_view>

namespace Unicode {

std::u16string toUtf16(std::string_view utf8);
std::u32string toUtf32(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
std::string toUtf8(std::u32string_view codePoints);

bool isValid(std::string_view utf8);
std::string repaired(std::string_view utf8);

/// The C library's tables of the classes and cases of Unicode characters, or null where the system has none.
const std::ctype<wchar_t>* characterTables();

}  // namespace Unicode
