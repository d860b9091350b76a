/*
 * Does the arithmetic, comparison and conversion of script values. A value that stands for a host
 * object's attribute carries the callback cb, and the operators resolve their operands first to
 * fetch the current number. Comparisons and NOT give the number 1 or 0, and isTrue turns a value
 * into a bool.
 */
#include "turn/basic/value.h"

#include <cmath>

#include "base/format.h"
#include "base/strings.h"

namespace SBASIC {
namespace {

// 1,048,576 bytes. A text doubled from one byte still fits after 20 rounds and fails in the 21st.
constexpr std::size_t kLongestText = 1 << 20;

Value onTexts(const std::string& a, const std::string& b, Token op) {
    if (op == Token::Equal) return a == b;
    if (op == Token::NotEqual) return a != b;
    if (op != Token::Plus) throw std::runtime_error("Cannot do binop on strings(except +).");
    if (a.size() + b.size() > kLongestText) throw std::runtime_error("The text is too long.");
    return a + b;
}

double onNumbers(double a, double b, Token op) {
    switch (op) {
        case Token::Equal: return a == b;
        case Token::NotEqual: return a != b;
        case Token::Plus: return a + b;
        case Token::Minus: return a - b;
        case Token::Asterisk: return a * b;
        case Token::Slash: return a / b;
        case Token::Caret: return std::pow(a, b);
        case Token::Less: return a < b;
        case Token::More: return a > b;
        case Token::LessEqual: return a <= b;
        case Token::MoreEqual: return a >= b;
        case Token::Or: return a != 0 || b != 0;
        case Token::And: return a != 0 && b != 0;
        default: throw std::runtime_error("Unknown binary operator.");
    }
}

}  // namespace

Value Value::resolved() const {
    Value value = *this;
    // The copy keeps cb, so a later operator on it asks the object again.
    if (cb) value.Real = cb();
    return value;
}

Value Value::Convert(ValueType type) const {
    if (type == Type) return *this;
    if (type == ValueType::String) return ToString();
    // Commas are dropped first, so "1,234" becomes 1234.
    const std::optional<double> number = Strings::parseDouble(Strings::replaceAll(String, ",", ""));
    if (!number) throw std::runtime_error(strFormat("\"{0}\" is not a number.", String));
    return *number;
}

Value Value::BinOp(const Value& b, Token op) const {
    const Value left = resolved();
    const Value right = b.resolved();
    // One text turns both sides into texts, so + joins them and < throws.
    if (left.Type == ValueType::String || right.Type == ValueType::String)
        return onTexts(left.ToString(), right.ToString(), op);
    return onNumbers(left.Real, right.Real, op);
}

Value Value::UnaryOp(Token op) const {
    if (Type != ValueType::Real) throw std::runtime_error("Can only do unary operations on numbers.");
    switch (op) {
        case Token::Not: return resolved().Real == 0;
        case Token::Minus: return -resolved().Real;
        case Token::Plus: return resolved();
        default: throw std::runtime_error("Unknown unary operator.");
    }
}

// Takes Real as it stands, without asking cb, so an object's value has to be resolved before.
std::string Value::ToString() const { return Type == ValueType::String ? String : toText(Real); }

// True means different from a default Value under the script's own = operator. A text is compared
// with that value's text.
bool Value::isTrue() const { return BinOp(Value(), Token::Equal).Real == 0; }

}  // namespace SBASIC
