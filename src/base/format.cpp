/*
 * Expands patterns such as "{0,8:F2}" at run time. strFormatList() copies plain text and hands
 * what stands between two braces to fill(), which picks the argument, has styled() turn it into
 * text and has aligned() pad that. The decimal styles first make plain decimal text, which
 * zeroPadded() and grouped() then edit by position, so those two rely on an optional minus, digits
 * and at most one point.
 */
#include "base/format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/strings.h"
#include "base/unicode.h"

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;
// Also the longest picture that styled() accepts, which bounds the decimals a picture can ask for.
constexpr int kMaxPrecision = 99;
constexpr int kMaxWidth = 1000;

[[noreturn]] void fail(std::string_view reason, std::string_view where) {
    throw FormatError(fmt::format("{} in \"{}\"", reason, where));
}

std::string general(double number, int digits) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Zero is handled apart so that negative zero shows no sign. With 7 digits, 12345678 becomes
    // "1.234568E+07".
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, digits);
}

/// Halves are rounded away from zero, as people round.
std::string fixed(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounded here because fmt would turn 2.5 into "2" at no decimals, where this gives "3". The
    // test for zero below drops the sign that -0.3 would leave on its "0".
    const double rounded = std::round(number * scale) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

int firstDigit(const std::string& number) { return number.starts_with('-') ? 1 : 0; }
int wholeEnd(const std::string& number) {
    return static_cast<int>(std::min(number.find('.'), number.size()));
}

std::string grouped(std::string number) {
    // Works from right to left, so an inserted comma does not shift the places still to come:
    // "-1234567.8" becomes "-1234,567.8", then "-1,234,567.8". Stopping at the first digit keeps
    // "-123" from becoming "-,123".
    for (int at = wholeEnd(number) - 3; at > firstDigit(number); at -= 3) number.insert(at, ",");
    return number;
}

std::string zeroPadded(std::string number, int wholeDigits) {
    // The minus does not count as a digit: "-5" with 3 digits becomes "-005".
    const int missing = wholeDigits - (wholeEnd(number) - firstDigit(number));
    return missing > 0 ? number.insert(firstDigit(number), missing, '0') : number;
}

std::string byPicture(double number, std::string_view picture) {
    const bool percent = picture.ends_with('%');
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(whole.size());
    const auto count = [](std::string_view part, char c) {
        return static_cast<int>(std::ranges::count(part, c));
    };

    // Each "#" allows one trailing zero to go. For "0.0#", 2 is first written "2.00" and then
    // loses one zero, giving "2.0"; for "0.##" it loses both, and then the bare point.
    int optionalDecimals = count(fraction, '#');
    std::string text = fixed(percent ? number * 100 : number, count(fraction, '0') + optionalDecimals);
    while (optionalDecimals-- > 0 && text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    // Padding comes before grouping so that the added zeros are grouped too: 12 in "0,000" becomes
    // "0012", then "0,012".
    text = zeroPadded(text, count(whole, '0'));
    if (count(whole, ',') > 0) text = grouped(text);
    return percent ? text + '%' : text;
}

// At 8 digits or fewer, -256 gives "ffffff00"; as a 64-bit value it would show 16 digits.
std::string hexadecimal(std::int64_t number, int digits) {
    // A negative 32-bit value, such as a colour, shows its own eight digits.
    const bool narrow = number < 0 && number >= INT32_MIN;
    return fmt::format("{:0{}x}",
                       narrow ? static_cast<std::uint32_t>(number) : static_cast<std::uint64_t>(number),
                       std::max(digits, 1));
}

std::string styled(const FormatArg& arg, std::string_view style) {
    const auto* integer = std::get_if<std::int64_t>(&arg.value);
    const bool isText =
        std::holds_alternative<std::string_view>(arg.value) || std::holds_alternative<std::string>(arg.value);
    if (style.empty() || isText) return toText(arg);

    // Going through its text keeps a float's 0.35 from turning into 0.3499999940.
    const double number = Strings::parseDouble(toText(arg)).value_or(NAN);
    // NaN and the infinities have no digits to style, so they keep their plain names under any
    // style.
    if (!std::isfinite(number)) return toText(arg);
    if (style.size() <= kMaxPrecision && style.find_first_not_of("0#.,%") == style.npos)
        return byPicture(number, style);

    const std::optional<int> precision = Strings::parseInt(style.substr(1));
    // A lone letter such as "F" is fine and takes the defaults below; anything after the letter
    // has to be a number from 0 to 99.
    if (style.size() > 1 && (!precision || *precision < 0 || *precision > kMaxPrecision))
        fail("bad precision", style);
    const int digits = precision.value_or(0);
    const int decimals = precision.value_or(kDefaultDecimals);

    const char kind = style.front();
    if (kind == 'F' || kind == 'f') return fixed(number, decimals);
    if (kind == 'N' || kind == 'n') return grouped(fixed(number, decimals));
    if (kind == 'P' || kind == 'p') return grouped(fixed(number * 100, decimals)) + '%';
    // The D and x styles work on the integer itself, not on the double above. For a float or
    // double argument they fall through to the failure below.
    if (integer && (kind == 'D' || kind == 'd')) return zeroPadded(toText(arg), digits);
    if (integer && kind == 'x') return hexadecimal(*integer, digits);
    if (integer && kind == 'X') return Strings::toUpper(hexadecimal(*integer, digits));
    fail("unknown number style", style);
}

std::string aligned(const std::string& text, int width) {
    // Width is counted in code points rather than bytes, so accented letters still line up. Text
    // longer than the width is kept whole.
    const int missing = std::abs(width) - static_cast<int>(Unicode::toUtf32(text).size());
    const std::string padding(std::max(missing, 0), ' ');
    return width < 0 ? text + padding : padding + text;
}

/// Fills "index[,width][:style]".
std::string fill(std::string_view placeholder, std::span<const FormatArg> args) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    // Without a colon, head is the whole placeholder and one past it would make substr throw; the
    // min gives an empty style instead.
    const std::string_view style = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const auto comma = head.find(',');

    const std::optional<int> index = Strings::parseInt(head.substr(0, comma));
    if (!index || *index < 0 || *index >= std::ssize(args)) fail("no such argument", placeholder);
    std::string text = styled(args[*index], style);
    if (comma == head.npos) return text;

    const std::optional<int> width = Strings::parseInt(head.substr(comma + 1));
    if (!width || *width < -kMaxWidth || *width > kMaxWidth) fail("bad width", placeholder);
    return aligned(text, *width);
}

}  // namespace

std::string toText(const FormatArg& value) {
    struct Visitor {
        std::string operator()(std::string_view text) const { return std::string(text); }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(float number) const { return general(number, kFloatDigits); }
        std::string operator()(double number) const { return general(number, kDoubleDigits); }
    };
    return std::visit(Visitor{}, value.value);
}

std::string strFormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
            // A doubled brace yields one, and the increment skips its twin.
            text += pattern[++at];
        } else {
            // The first closing brace ends the placeholder, so a style cannot contain one. Text
            // filled in is not scanned again, so braces inside an argument stay as they are.
            const auto close = pattern.find('}', at);
            if (c == '}' || close == pattern.npos) fail("unbalanced brace", pattern);
            text += fill(pattern.substr(at + 1, close - at - 1), args);
            at = close;
        }
    }
    return text;
}
