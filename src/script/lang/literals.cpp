/*
 * Turns literal tokens into values, without any shared state. A number is copied into narrow
 * characters and read, by its token type, either as a 32-bit pattern or as a decimal. Strings pass
 * through in two separate steps, the cutting of the quotes and the resolving of escapes.
 */
#include "script/lang/literals.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace script {
namespace {

constexpr std::size_t kRadixPrefixLength = 2;

std::optional<double> bitPattern(std::string_view literal, int base) {
    // from_chars knows no radix prefix and would stop at its second character. The literal must
    // hold at least these two characters.
    literal.remove_prefix(kRadixPrefixLength);
    std::uint32_t bits = 0;
    const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), bits, base);
    if (result.ec != std::errc{}) return std::nullopt;
    // The detour over int32_t gives the top bit its sign: 0x80000000 becomes -2147483648.
    return static_cast<std::int32_t>(bits);
}

std::optional<double> decimal(std::string_view literal) {
    double value = 0;
    const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (result.ec == std::errc{}) return value;
    // On a range error from_chars leaves the value untouched, so the text itself must tell too
    // small from too large. 1E-400 has a minus and gives 0; a long 0.000...1 has '.' as its first
    // character other than '0' and gives 0 as well.
    const bool tooSmall =
        literal.find('-') != std::string_view::npos || literal[literal.find_first_not_of('0')] == '.';
    if (tooSmall) return 0.0;
    // Only JSON has exponents. Written to 15 digits, the greatest number is a little too great.
    const bool hasExponent = literal.find_first_of("Ee") != std::string_view::npos;
    // Any other decimal rounds to the nearest double, which beyond the greatest one is infinity.
    return hasExponent ? std::numeric_limits<double>::max() : std::numeric_limits<double>::infinity();
}

}  // namespace

std::optional<double> numberOf(const Token& literal) {
    const std::string ascii(literal.text.begin(), literal.text.end());
    switch (literal.type) {
        case TokenType::HEX_LITERATE: return bitPattern(ascii, 16);
        case TokenType::BINARY_LITERATE: return bitPattern(ascii, 2);
        default: return decimal(ascii);
    }
}

std::u16string_view unquoted(std::u16string_view literal) {
    // Without the size test, size() - 2 would wrap around for a literal of one character or none.
    return literal.size() < 2 ? std::u16string_view{} : literal.substr(1, literal.size() - 2);
}

std::u16string ConvertEscapeLiterals(std::u16string_view text) {
    // The temporaries live until the whole return expression is done, so passing them on as views
    // holds.
    return replaceAll(replaceAll(replaceAll(text, u"\\n", u"\n"), u"\\t", u"\t"), u"\\\\", u"\\");
}

// `from` must not be empty: it would be found at 0 again and again and the loop would not end.
// Replaced text is not searched again, so "aa" to "b" turns "aaa" into "ba".
std::u16string replaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
    std::u16string result;
    for (std::size_t at = text.find(from); at != std::u16string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace script
