/*
 * Reads UTF-16 text as numbers in two steps: the text is trimmed and reduced to a plain ASCII
 * numeral, which std::from_chars must then consume to its last character. Text that fails on the
 * way ends as an empty numeral or an empty optional, so callers have one kind of failure to test.
 */
#include "script/runtime/values/number_text.h"

#include <array>
#include <charconv>
#include <limits>

namespace script {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool isWhiteSpace(char16_t c) {
    constexpr std::u16string_view kOthers = u" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (c >= u'\t' && c <= u'\r') || (c >= u'\u2000' && c <= u'\u200A') ||
           kOthers.find(c) != kOthers.npos;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

/// The text as std::from_chars wants it: ASCII, without a plus sign or commas. Empty
/// if it cannot be a number.
std::string bareNumeral(std::u16string_view text) {
    std::string numeral;
    if (text.starts_with(u'-')) numeral += '-';
    if (text.starts_with(u'-') || text.starts_with(u'+')) text.remove_prefix(1);
    // from_chars would also accept words such as "inf" and "nan", and would read "+-5" as -5;
    // asking for a digit or a point here keeps them out.
    if (text.empty() || (!isDigit(text[0]) && text[0] != u'.')) return {};

    bool inWholePart = true;
    for (const char16_t c : text) {
        // "1,234.5" becomes "1234.5", while the comma in "1.5,0" stays and makes readWhole refuse
        // the text.
        if (c == u',' && inWholePart) continue;
        if (c > u'z') return {};
        inWholePart = inWholePart && isDigit(c);
        numeral += static_cast<char>(c);
    }
    return numeral;
}

template <class Number>
std::optional<Number> readWhole(std::string_view numeral) {
    Number number{};
    const auto [end, error] = std::from_chars(numeral.data(), numeral.data() + numeral.size(), number);
    if (error != std::errc{} || end != numeral.data() + numeral.size()) return std::nullopt;
    return number;
}

}  // namespace

std::optional<double> parseNumber(std::u16string_view text) {
    text = trimmed(text);
    if (text == u"Infinity") return kInfinity;
    if (text == u"-Infinity") return -kInfinity;
    if (text == u"NaN") return std::numeric_limits<double>::quiet_NaN();
    return readWhole<double>(bareNumeral(text));
}

std::optional<std::int64_t> parseInteger(std::u16string_view text) {
    // bareNumeral would drop the commas, and "1,234" would pass as 1234.
    if (text.find(u',') != text.npos) return std::nullopt;
    return readWhole<std::int64_t>(bareNumeral(trimmed(text)));
}

std::string integerText(std::int32_t number, int radix) {
    if (radix == 10) return std::to_string(number);
    // Base 2 needs the most room, one character for each of the 32 bits. In base 16, -1 gives
    // "ffffffff".
    std::array<char, std::numeric_limits<std::uint32_t>::digits> text;
    return {text.begin(),
            std::to_chars(text.begin(), text.end(), static_cast<std::uint32_t>(number), radix).ptr};
}

std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace script
