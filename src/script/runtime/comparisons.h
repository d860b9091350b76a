// Equality and order among script values.
#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <utility>

#include "script/lang/token.h"
#include "script/runtime/values/value.h"

namespace script {

/// Any of the eight comparison operators. Values that cannot be ordered give false.
bool compare(TokenType operation, const Value& left, const Value& right);

/// Dictionary order: signs, then digits, then letters; case decides only between otherwise equal texts.
std::strong_ordering collate(std::u16string_view left, std::u16string_view right);

/// The values of two numbers, of which at most one may be wrapped in a Number object.
std::optional<std::pair<double, double>> numberPair(const Value& left, const Value& right);

}  // namespace script
