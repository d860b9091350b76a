// What the operators of the language compute. They look like ECMAScript's and follow rules of their own.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "script/lang/token.h"
#include "script/runtime/values/value.h"

namespace script {

class ScriptContext;

/// Any binary operator but "&&" and "||", on operands that are already evaluated.
Value applyBinary(ScriptContext& context, TokenType operation, const Value& left, const Value& right);
/// "+", "-", "!" or "~" before an operand.
Value applyUnary(TokenType operation, const Value& operand);
std::string_view Typeof(const ScriptContext& context, const Value& value);

/// The arithmetic of two numbers, here for the evaluator to inline.
namespace arithmetic {

inline Value product(double left, double right) {
    const double result = left * right;
    return std::isnan(result) ? Value::nan() : Value(result);
}

inline Value quotient(double left, double right) {
    const double result = left / right;
    return std::isnan(result) ? Value::nan() : Value(result);
}

inline Value remainder(double left, double right) {
    constexpr double kExactlyWhole = 1e15;
    constexpr double kNarrow = 4294967296.0;  // a narrow division is quicker still
    if (left > 0 && left < kNarrow && right >= 1 && right < kNarrow) {
        const auto dividend = static_cast<std::uint32_t>(left);
        const auto divisor = static_cast<std::uint32_t>(right);
        if (static_cast<double>(dividend) == left && static_cast<double>(divisor) == right) {
            return static_cast<double>(dividend % divisor);
        }
    }
    if (left > 0 && left < kExactlyWhole && right >= 1 && right < kExactlyWhole) {  // fmod is slow
        const auto dividend = static_cast<std::int64_t>(left);
        const auto divisor = static_cast<std::int64_t>(right);
        if (static_cast<double>(dividend) == left && static_cast<double>(divisor) == right) {
            return static_cast<double>(dividend % divisor);
        }
    }
    return std::fmod(left, right);
}

}  // namespace arithmetic
}  // namespace script
