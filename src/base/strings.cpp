/*
 * Works on bytes and ASCII characters only, without asking the locale, so other UTF-8 characters
 * pass through whole. The number readers share one template, which trims first and then demands
 * that the rest be used up.
 */
#include "base/strings.h"

#include <charconv>

namespace Strings {
namespace {

template <class T>
std::optional<T> parse(std::string_view text) {
    text = trim(text);
    // from_chars takes no plus sign, so one is removed; "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Refuses leftovers and overflow: "12px" stops at the p and gives nothing.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::string shiftLetters(std::string text, char from, char to) {
    constexpr int kLetters = 26;
    for (char& c : text)
        if (c >= from && c < from + kLetters) c = static_cast<char>(c - from + to);
    return text;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest after the last separator, even if empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not texts, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty text is found at every position, so the loop would never end.
    if (from.empty()) return std::string(text);
    std::string result;
    // Goes on behind each match and never searches the replacement: "aaa" with "aa" turned into
    // "b" gives "ba".
    for (auto at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string oneLine(std::string_view text) {
    constexpr std::string_view kLatinControl = "\xc2";   // then 0x80 to 0x9f
    constexpr std::string_view kSeparator = "\xe2\x80";  // then 0xa8 or 0xa9
    std::string line;
    line.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Zero stands in past the end, so a sequence cut short matches no case below and is
        // copied.
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        const auto third = at + 2 < text.size() ? static_cast<unsigned char>(text[at + 2]) : 0;
        // Each control byte gives its own blank, so "\r\n" becomes two.
        if (byte < 0x20 || byte == 0x7f) {
            line += ' ';
        } else if (text.substr(at).starts_with(kLatinControl) && next >= 0x80 && next <= 0x9f) {
            line += ' ';
            at += 1;
        } else if (text.substr(at).starts_with(kSeparator) && (third == 0xa8 || third == 0xa9)) {
            line += ' ';
            // Skips the other two bytes, so the three-byte separator leaves one blank.
            at += 2;
        } else {
            line += text[at];
        }
    }
    return line;
}

std::string toLower(std::string text) { return shiftLetters(std::move(text), 'A', 'a'); }
std::string toUpper(std::string text) { return shiftLetters(std::move(text), 'a', 'A'); }

std::optional<int> parseInt(std::string_view text) { return parse<int>(text); }
std::optional<std::int64_t> parseInt64(std::string_view text) { return parse<std::int64_t>(text); }
std::optional<double> parseDouble(std::string_view text) { return parse<double>(text); }

}  // namespace Strings
