// Conversions between the kinds of script value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "script/runtime/values/value.h"

namespace script {

/// A text or a String object.
bool IsPrimitiveString(const Value& value);

/// The lenient conversions take numbers, Number objects and texts that read as numbers; anything else gives
/// the fallback. Integers are truncated, and stop at the ends of their range.
std::optional<double> TryGetNumberValue(const Value& value);
/// Most natives are given numbers, which this reads without a call.
inline double GetNumberValue(const Value& value, double fallback = 0) {
    if (value.isPlainNumber()) return value.plainNumber();
    return TryGetNumberValue(value).value_or(fallback);
}
float GetFloatValue(const Value& value, float fallback = 0);
int GetIntValue(const Value& value, int fallback = 0);
std::int64_t GetLongValue(const Value& value, std::int64_t fallback = 0);

/// True for `true` and for a Boolean object that holds it. There is no truthiness.
bool GetBoolValue(const Value& value);

/// The strict conversions take numbers, booleans, null and texts, and otherwise fail with a HostError, as
/// they do beyond their range. Integers are rounded, halves to the even neighbour.
std::optional<std::int32_t> tryRoundToInt32(const Value& value);
std::int32_t roundToInt32(const Value& value);
std::int64_t roundToInt64(const Value& value);
float roundToFloat(const Value& value);

/// The usual text of a value: null is empty, booleans are "True" and "False".
std::u16string hostText(const Value& value);
void appendHostText(std::u16string& text, const Value& value);
Value hostTextValue(const Value& value);
std::string utf8Of(const Value& value);
/// The same, but for "null", "true" and "false".
Value ConvertToString(const Value& value);

/// The name with its first letter in upper case.
std::string GetNativeIdentifier(std::string_view name);
char16_t upperCase(char16_t c);
char16_t lowerCase(char16_t c);

/// A wrapper object's primitive; any other value as it is.
Value UnboxAnything(const Value& value);

/// What `apply` spreads: an array's or host list's elements, a text's characters, an object's names.
ValueList enumerate(const Value& value);

/// For whatever writes a value out level by level: fails with a HostError at a depth that suggests a cycle.
void checkNesting(int depth);

}  // namespace script
