/*
 * Decides the script's comparison operators and the dictionary order of texts. `compare` sends the
 * operator to one of two equality tests or one of three orders, since the operators differ in how
 * they convert their operands. The orders are partial: for two values that cannot be ordered, `a
 * <= b` and `a > b` are both false, so neither may be rewritten as the negation of the other.
 */
#include "script/runtime/comparisons.h"

#include <algorithm>

#include "script/runtime/values/conversions.h"
#include "script/runtime/values/wrappers.h"

namespace script {
namespace {

using Kind = Value::Kind;

bool eitherIsFloat(const Value& left, const Value& right) {
    return left.is(Kind::Float) || right.is(Kind::Float);
}

/// A float meets another number in single precision, so that the game's 0.1 equals the script's.
std::partial_ordering orderOfNumbers(const Value& left, const Value& right) {
    if (eitherIsFloat(left, right)) return roundToFloat(left) <=> roundToFloat(right);
    return left.number() <=> right.number();
}

std::partial_ordering orderOf(const Value& left, const Value& right) {
    if (left.isNumber() && right.isNumber()) return orderOfNumbers(left, right);
    if (const auto numbers = numberPair(left, right)) return numbers->first <=> numbers->second;
    if (IsPrimitiveString(left) && IsPrimitiveString(right)) {
        return collate(UnboxAnything(left).text(), UnboxAnything(right).text());
    }
    return std::partial_ordering::unordered;
}

/// Only ">" and ">=" let a float force its kind on anything.
std::partial_ordering orderForGreater(const Value& left, const Value& right) {
    return eitherIsFloat(left, right) ? orderOfNumbers(left, right) : orderOf(left, right);
}

/// Only "<" reads a text as a number.
std::partial_ordering orderForLess(const Value& left, const Value& right) {
    if ((IsPrimitiveString(left) && right.isNumber()) || (left.isNumber() && right.isText())) {
        const std::optional<double> leftNumber = TryGetNumberValue(left);
        const std::optional<double> rightNumber = TryGetNumberValue(right);
        // `"5" < 10` compares 5 with 10 here and is true, while `"5" <= 10` goes straight to
        // orderOf, which leaves a number and a text unordered, and is false. A text that reads as
        // no number falls through to that same answer.
        if (leftNumber && rightNumber) return *leftNumber <=> *rightNumber;
    }
    return orderOf(left, right);
}

bool strictlyEqual(const Value& left, const Value& right) {
    if (left.isNumber() && right.isNumber()) return std::is_eq(orderOfNumbers(left, right));
    if (left.isText() && right.isText()) return left.text() == right.text();
    return left.isIdenticalTo(right);
}

bool equal(const Value& left, const Value& right) {
    // Null and NaN each equal only their own kind. This has to come before the text test, which
    // would compare them by their host text.
    if (left.isNull() || right.isNull() || left.is(Kind::NaN) || right.is(Kind::NaN)) {
        return left.kind() == right.kind();
    }
    if (IsPrimitiveString(left) || IsPrimitiveString(right)) {
        return hostTextValue(left).text() == hostTextValue(right).text();
    }
    // Two plain numbers pass this by and reach strictlyEqual with its single precision rule; a
    // plain number and a wrapped one are compared in double precision.
    if (const auto numbers = numberPair(left, right); numbers && (left.isObject() || right.isObject())) {
        return numbers->first == numbers->second;
    }
    return strictlyEqual(UnboxAnything(left), UnboxAnything(right));
}

// The class stands first in the pair and so outweighs the character: '_' gives {0, '_'}, '7' gives
// {1, '7'} and 'B' gives {2, 'b'}. Everything beyond ASCII counts as a letter.
std::pair<int, char16_t> collationKey(char16_t c) {
    const char16_t lower = lowerCase(c);
    const bool isLetter = (lower >= u'a' && lower <= u'z') || lower > u'\x7F';
    const bool isDigit = c >= u'0' && c <= u'9';
    return {isLetter ? 2 : isDigit ? 1 : 0, lower};
}

}  // namespace

bool compare(TokenType operation, const Value& left, const Value& right) {
    switch (operation) {
        case TokenType::EQUALS: return equal(left, right);
        case TokenType::NOT_EQUALS: return !equal(left, right);
        case TokenType::STRICT_EQUALS: return strictlyEqual(left, right);
        case TokenType::STRICT_NOT_EQUALS: return !strictlyEqual(left, right);
        case TokenType::GREAT_THAN: return std::is_gt(orderForGreater(left, right));
        case TokenType::GREAT_EQUALS: return std::is_gteq(orderForGreater(left, right));
        case TokenType::LESS_EQUALS: return std::is_lteq(orderOf(left, right));
        // Every token without a case of its own is treated as "<".
        default: return std::is_lt(orderForLess(left, right));
    }
}

std::strong_ordering collate(std::u16string_view left, std::u16string_view right) {
    const std::strong_ordering ignoringCase = std::lexicographical_compare_three_way(
        left.begin(), left.end(), right.begin(), right.end(),
        [](char16_t a, char16_t b) { return collationKey(a) <=> collationKey(b); });
    // 'a' has a higher code than 'A', so the operands are swapped to put "a" before "A". Equal
    // comes out only for identical texts.
    return std::is_neq(ignoringCase) ? ignoringCase : right.compare(left) <=> 0;  // lower case first
}

std::optional<std::pair<double, double>> numberPair(const Value& left, const Value& right) {
    if (!left.isNumber() && !right.isNumber()) return std::nullopt;
    const Value first = UnboxAnything(left);
    const Value second = UnboxAnything(right);
    if (!first.isNumber() || !second.isNumber()) return std::nullopt;
    return std::pair(first.number(), second.number());
}

}  // namespace script
