/*
 * Keeps the text variables of the running game and works out what event authors write with them.
 * processValue hands text that begins with "$" to ExeExpress, which follows variables until it
 * reaches a random draw, while format puts stored values into running text without evaluating
 * them. An unknown name or a wrong number of bounds gives "?", but text that fails to parse as a
 * number throws. The variables belong to one game and are emptied when variables() is called under
 * another.
 */
#include "turn/events/expression.h"

#include <algorithm>
#include <cctype>
#include <locale>

#include "base/format.h"
#include "base/random.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "state/store/datacenter.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kSigns = "+|-";
constexpr std::size_t kLongestText = 1 << 16;  // values that hold placeholders could double it without end

/// Every run of digits in the text, with the signs before it.
std::vector<std::string_view> numbersIn(std::string_view text, bool withFractions) {
    // Gives the size of the text when the digits run to its end, so that the lengths below stay
    // valid.
    const auto endOfDigits = [&](std::size_t from) {
        return std::min(text.find_first_not_of(kDigits, from), text.size());
    };
    std::vector<std::string_view> numbers;
    for (auto start = text.find_first_of(kDigits); start != text.npos;) {
        std::size_t end = endOfDigits(start);
        // A fraction must be asked for: "1.5,2" gives "1.5" and "2" with it, but "1", "5" and "2"
        // without.
        if (withFractions && text.substr(end).starts_with('.')) end = endOfDigits(end + 1);
        while (start > 0 && kSigns.find(text[start - 1]) != kSigns.npos) --start;
        // The numbers are views into the text, which must outlive them.
        numbers.push_back(text.substr(start, end - start));
        start = text.find_first_of(kDigits, end);
    }
    return numbers;
}

float floatOf(std::string_view text) {
    const std::optional<double> number = Strings::parseDouble(text);
    if (!number) throw std::invalid_argument(strFormat("\"{0}\" is not a number", text));
    return static_cast<float>(*number);
}

// The reader passed in fixes T, and with it whether an integer or a float is drawn. "$randomI(4)"
// has one bound and gives "?".
template <class T>
std::string drawBetween(const std::vector<std::string_view>& bounds, T (*read)(std::string_view)) {
    if (bounds.size() != 2) return MyExpression::kNoValue;
    return toText(Rng::rules().range(read(bounds[0]), read(bounds[1])));
}

/// A letter or digit of any script, as the C library's Unicode tables class it, or a joining mark such as
/// "_". Where the tables are missing, everything beyond ASCII counts, so that names in any script still work.
bool isWordCharacter(char32_t c) {
    const std::ctype<wchar_t>* const classes = Unicode::characterTables();
    constexpr std::u32string_view kJoiners = U"_\u203f\u2040\u2054\ufe33\ufe34\ufe4d\ufe4e\ufe4f\uff3f";
    if (kJoiners.find(c) != kJoiners.npos) return true;
    if (c < 0x80) return std::isalnum(static_cast<unsigned char>(c)) != 0;
    return !classes || classes->is(std::ctype_base::alnum, static_cast<wchar_t>(c));
}

/// The length of the word at the start of the text, in bytes.
std::size_t wordAt(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size()) {
        const auto lead = static_cast<unsigned char>(text[length]);
        // The lead byte tells how many bytes the UTF-8 character takes, so length moves by whole
        // characters.
        const std::size_t size = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        const std::u32string c = Unicode::toUtf32(text.substr(length, size));
        if (c.size() != 1 || !isWordCharacter(c[0])) break;
        length += size;
    }
    return length;
}

std::vector<std::string_view> placeholdersIn(std::string_view text) {
    std::vector<std::string_view> placeholders;
    // The search resumes one byte on, not behind the word, so that "{$a{$b}" still yields "{$b}".
    for (auto start = text.find("{$"); start != text.npos; start = text.find("{$", start + 1)) {
        // For "{$gold}" at 0 the word has 4 bytes, end is 6 and the closing brace sits there. A
        // name broken by a space or a dash is no placeholder and stays in the text as it is.
        const std::size_t end = start + 2 + wordAt(text.substr(start + 2));
        if (end < text.size() && text[end] == '}')
            placeholders.push_back(text.substr(start, end + 1 - start));
    }
    return placeholders;
}

}  // namespace

std::string MyExpression::GetVariable(std::string_view name) const {
    return m_variables.valueOr(name, kNoValue);
}

void MyExpression::SetVariable(std::string_view name, std::string value) {
    m_variables.set(name, std::move(value));
}

// With a = "$b" and b = "$randomI(1,6)", "$a" takes two links and draws on the third pass, which
// the limit of two variables just allows. Only a draw gives a result: a chain that ends in plain
// text such as "5" gives "?".
std::string MyExpression::ExeExpress(std::string exp) const {
    // A chain with more links than there are variables has run in a circle.
    for (std::size_t links = 0; links <= m_variables.size() && exp.starts_with('$'); ++links) {
        if (exp.starts_with("$randomI(")) return drawBetween(numbersIn(exp, false), EventHelper::integerOf);
        if (exp.starts_with("$randomF(")) return drawBetween(numbersIn(exp, true), floatOf);
        exp = GetVariable(exp.substr(1));
    }
    return kNoValue;
}

// "{$gold}" has 7 characters, so 4 are taken from position 2. The placeholder needs at least the
// three characters of "{$}", or the length would wrap round. The result points into the argument.
std::string_view MyExpression::GetVariableNameFromExpress(std::string_view placeholder) {
    return placeholder.substr(2, placeholder.size() - 3);
}

std::string MyExpression::format(std::string_view text) const {
    std::string result(text);
    // The placeholders are collected from the original text, so their views stay valid while
    // result is replaced. A value that itself holds a placeholder from later in the list is filled
    // in too, which is how the text can grow.
    for (const std::string_view placeholder : placeholdersIn(text)) {
        if (result.size() > kLongestText) throw std::length_error("the text grows too long");
        result =
            Strings::replaceAll(result, placeholder, GetVariable(GetVariableNameFromExpress(placeholder)));
    }
    return result;
}

namespace EventHelper {

// Fetch this anew rather than keep the reference, since it is this call that notices a change of
// game. The weak pointer does not keep an old game alive, and once that game is gone it locks to
// null, so a new game at the same address is not mistaken for it.
MyExpression& variables() {
    static MyExpression m_expression;
    static std::weak_ptr<DataSave> owner;
    if (owner.lock() != Datacenter::curGame) {
        m_expression = {};
        owner = Datacenter::curGame;
    }
    return m_expression;
}

std::string processValue(const std::string& value) {
    return value.starts_with('$') ? variables().ExeExpress(value) : value;
}

int parseValueInt(const std::string& value) { return integerOf(processValue(value)); }

int integerOf(std::string_view text) {
    const std::optional<int> number = Strings::parseInt(text);
    if (!number) throw std::invalid_argument(strFormat("\"{0}\" is not an integer", text));
    return *number;
}

}  // namespace EventHelper
