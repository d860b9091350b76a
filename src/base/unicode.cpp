/*
 * Converts text between encodings, putting U+FFFD in place of damage. UTF-8 is repaired before it
 * reaches the unchecked library functions, which rely on valid input; UTF-16 and code points are
 * tested one by one as they are appended.
 */
#include "base/unicode.h"

#include <iterator>
#include <stdexcept>

#include <utf8cpp/utf8.h>

namespace Unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool isLeadSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isTrailSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void append(std::string& text, char32_t codePoint) {
    const bool valid =
        codePoint <= kLastCodePoint && !isLeadSurrogate(codePoint) && !isTrailSurrogate(codePoint);
    utf8::unchecked::append(valid ? codePoint : kReplacement, std::back_inserter(text));
}

}  // namespace

bool isValid(std::string_view utf8) { return utf8::is_valid(utf8.begin(), utf8.end()); }

std::string repaired(std::string_view utf8) {
    std::string text;
    for (auto at = utf8.begin(); at != utf8.end();) {
        const auto damage = utf8::find_invalid(at, utf8.end());
        text.append(at, damage);
        if (damage == utf8.end()) break;
        append(text, kReplacement);
        // Steps over one byte only, so a character cut short gives a mark for each byte left: E4
        // B8 before "a" becomes two U+FFFD and "a".
        at = damage + 1;
    }
    return text;
}

std::u16string toUtf16(std::string_view utf8) {
    // Recurses once at most, since the repaired text is valid.
    if (!isValid(utf8)) return toUtf16(repaired(utf8));
    std::u16string result;
    utf8::unchecked::utf8to16(utf8.begin(), utf8.end(), std::back_inserter(result));
    return result;
}

std::u32string toUtf32(std::string_view utf8) {
    if (!isValid(utf8)) return toUtf32(repaired(utf8));
    std::u32string result;
    utf8::unchecked::utf8to32(utf8.begin(), utf8.end(), std::back_inserter(result));
    return result;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string text;
    for (auto at = utf16.begin(); at != utf16.end();) {
        // D83D DE00 is a pair and becomes the four bytes of U+1F600; D83D alone, also at the end,
        // goes to `append` and becomes U+FFFD.
        if (isLeadSurrogate(*at) && at + 1 != utf16.end() && isTrailSurrogate(at[1])) {
            utf8::unchecked::utf16to8(at, at + 2, std::back_inserter(text));
            at += 2;
        } else {
            append(text, *at++);
        }
    }
    return text;
}

std::string toUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) append(text, codePoint);
    return text;
}

const std::ctype<wchar_t>* characterTables() {
    static const std::ctype<wchar_t>* const tables = []() -> const std::ctype<wchar_t>* {
        try {
            // Static because the facet belongs to the locale and must not outlive it. The
            // constructor throws where the system lacks this locale, and the null is then kept for
            // later calls.
            static const std::locale unicode("C.UTF-8");
            return &std::use_facet<std::ctype<wchar_t>>(unicode);
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }();
    return tables;
}

}  // namespace Unicode
