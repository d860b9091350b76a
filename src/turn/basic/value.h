// BASIC's values, numbers and texts, with their conversions and operators. Errors are std::runtime_error.
#pragma once

#include <functional>
#include <string>

#include "turn/basic/token.h"

namespace SBASIC {

enum class ValueType { Real, String };

struct Value {
    Value(double number = 0) : Real(number) {}
    Value(std::string text) : Type(ValueType::String), String(std::move(text)) {}

    /// A copy that holds the present number of the attribute it refers to, if it refers to one.
    Value resolved() const;
    Value Convert(ValueType type) const;
    Value BinOp(const Value& b, Token op) const;
    Value UnaryOp(Token op) const;
    std::string ToString() const;
    /// Everything is true but the number 0 and the text "0".
    bool isTrue() const;

    ValueType Type = ValueType::Real;
    double Real = 0;
    std::string String;
    std::function<int()> cb;  // reads the attribute of a host object that this value refers to
};

}  // namespace SBASIC
