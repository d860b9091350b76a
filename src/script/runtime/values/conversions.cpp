/*
 * Converts script values to numbers, texts and lists in two manners. The lenient getters unwrap
 * wrapper objects, try to read a number and otherwise return the fallback, cutting off fractions.
 * The strict ones round, refuse wrapper objects and turn a failed attempt into a HostError chosen
 * by the kind of value. Text conversions all end in appendHostText(), which asks objects for their
 * own text and so may come back here for nested values; checkNesting() bounds that descent for
 * writers that count their depth.
 */
#include "script/runtime/values/conversions.h"

#include <cmath>
#include <limits>
#include <locale>
#include <stdexcept>
#include <utility>

#include "base/format.h"
#include "base/unicode.h"
#include "script/runtime/interop/host_object.h"
#include "script/runtime/values/array.h"
#include "script/runtime/values/errors.h"
#include "script/runtime/values/host_error.h"
#include "script/runtime/values/number_text.h"
#include "script/runtime/values/wrappers.h"

namespace script {
namespace {

using Kind = Value::Kind;

/// Any letter, as the C library's Unicode tables upper-case it; only ASCII where they are missing.
char32_t upperCaseLetter(char32_t letter) {
    const std::ctype<wchar_t>* const cases = Unicode::characterTables();
    if (!cases) return letter < 0x80 ? upperCase(static_cast<char16_t>(letter)) : letter;
    return static_cast<char32_t>(cases->toupper(static_cast<wchar_t>(letter)));
}

/// Shallow enough for the parser to read back whatever is written.
constexpr int kMaxNesting = 128;
constexpr int kCaseDistance = u'a' - u'A';

template <class Integer>
bool fits(double whole) {
    // The lowest value is a power of two, which a double holds exactly; the highest 64-bit value
    // is not and would round up to 2^63. Its negation therefore serves as an exclusive upper
    // bound. NaN fails both comparisons.
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    return whole >= kLowest && whole < -kLowest;
}

template <class Integer>
Integer truncate(double number) {
    // A cast of a number outside the range would be undefined, so it happens only after this test.
    // For int, -2.7 gives -2 and 3e9 gives 2147483647.
    if (fits<Integer>(number)) return static_cast<Integer>(number);
    if (std::isnan(number)) return 0;
    // Positive infinity is not treated like a large number: it gives the lowest value, as negative
    // infinity does.
    const bool saturatesUpward = number > 0 && std::isfinite(number);
    return saturatesUpward ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

std::optional<std::int64_t> tryRoundToInt64(const Value& value) {
    // Taken as it is, because a double cannot hold every integer beyond 2^53.
    if (value.is(Kind::Int64)) return value.int64();
    if (value.isNumber()) {
        const double number = value.number();
        // Most numbers are whole already, and rounding them is a call of the library.
        if (fits<std::int32_t>(number) && static_cast<std::int32_t>(number) == number)
            return static_cast<std::int32_t>(number);
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4. NaN and the infinities come through unchanged and fail the range test.
        const double whole = std::rint(number);
        return fits<std::int64_t>(whole) ? std::optional(static_cast<std::int64_t>(whole)) : std::nullopt;
    }
    if (value.isBoolean() || value.isNull()) return value.isTrue() ? 1 : 0;
    return value.isText() ? parseInteger(value.text()) : std::nullopt;
}

// Unwraps a strict conversion or picks the error from the value: a number was out of range, a text
// could not be converted, and anything else has no such conversion.
template <class Number>
Number orFail(std::optional<Number> converted, const Value& value) {
    if (converted) return *converted;
    if (value.isNumber()) throw HostError::overflow();
    throw value.isText() ? HostError::badFormat() : HostError::invalidCast();
}

std::string primitiveText(const Value& value) {
    switch (value.kind()) {
        case Kind::Double:
        case Kind::Int32: {
            const int whole = truncate<int>(value.number());  // by far the commonest case, and the quickest
            // Truncation stops at the ends of int, so 3e9 compares unequal and takes the general
            // path, as 2.5 does. Negative zero equals 0 and is written "0".
            return whole == value.number() ? std::to_string(whole) : toText(value.number());
        }
        case Kind::Float: return toText(static_cast<float>(value.number()));
        case Kind::Int64: return std::to_string(value.int64());
        case Kind::Boolean: return value.isTrue() ? "True" : "False";
        case Kind::NaN: return "NaN";
        case Kind::Infinity: return "Infinity";
        case Kind::MinusInfinity: return "-Infinity";
        default: return {};
    }
}

}  // namespace

bool IsPrimitiveString(const Value& value) { return value.isText() || asWrapper<StringObject>(value); }

std::optional<double> TryGetNumberValue(const Value& value) {
    if (value.isNumber()) return value.number();
    const Value primitive = UnboxAnything(value);
    if (primitive.isNumber()) return primitive.number();
    return primitive.isText() ? parseNumber(primitive.text()) : std::nullopt;
}

float GetFloatValue(const Value& value, float fallback) {
    return static_cast<float>(GetNumberValue(value, fallback));
}

// The fallback can travel as a double, which holds every int exactly.
int GetIntValue(const Value& value, int fallback) { return truncate<int>(GetNumberValue(value, fallback)); }

std::int64_t GetLongValue(const Value& value, std::int64_t fallback) {
    // Neither a 64-bit value nor the fallback goes through a double here: 9007199254740993 would
    // come back as 9007199254740992.
    if (value.is(Kind::Int64)) return value.int64();
    const std::optional<double> number = TryGetNumberValue(value);
    return number ? truncate<std::int64_t>(*number) : fallback;
}

bool GetBoolValue(const Value& value) { return UnboxAnything(value).isTrue(); }

std::optional<std::int32_t> tryRoundToInt32(const Value& value) {
    const std::optional<std::int64_t> wide = tryRoundToInt64(value);
    // Rounding comes before the narrowing, so 2147483647.5 becomes 2147483648 and is refused
    // rather than cut to the highest int.
    if (!wide || !std::in_range<std::int32_t>(*wide)) return std::nullopt;
    return static_cast<std::int32_t>(*wide);
}

std::int32_t roundToInt32(const Value& value) { return orFail(tryRoundToInt32(value), value); }

std::int64_t roundToInt64(const Value& value) { return orFail(tryRoundToInt64(value), value); }

float roundToFloat(const Value& value) {
    if (value.isBoolean() || value.isNull()) return value.isTrue() ? 1.0f : 0.0f;
    // Objects are kept from TryGetNumberValue(), which would unwrap a Number object; here that is
    // an invalid cast.
    return static_cast<float>(orFail(value.isObject() ? std::nullopt : TryGetNumberValue(value), value));
}

std::u16string hostText(const Value& value) {
    std::u16string text;
    appendHostText(text, value);
    return text;
}

void appendHostText(std::u16string& text, const Value& value) {
    if (value.isText()) {
        text += value.text();
    } else if (const auto* object = value.as<ObjectValue>()) {
        text += object->ToString();
    } else if (const auto* host = value.as<HostObject>()) {
        text += Unicode::toUtf16(host->ToString());
    } else {
        for (const char c : primitiveText(value)) text += static_cast<char16_t>(c);
    }
    // Measures the whole text, including what the caller had in it before, so repeated appending
    // cannot pass the limit unnoticed.
    checkTextLength(text.size());
}

Value hostTextValue(const Value& value) { return value.isText() ? value : Value(hostText(value)); }

std::string utf8Of(const Value& value) { return Unicode::toUtf8(hostText(value)); }

Value ConvertToString(const Value& value) {
    if (value.isNull()) return "null";
    if (value.isBoolean()) return value.isTrue() ? "true" : "false";
    return hostTextValue(value);
}

std::string GetNativeIdentifier(std::string_view name) {
    if (name.empty()) return {};
    const auto lead = static_cast<unsigned char>(name[0]);
    // The lead byte of UTF-8 tells how many bytes the first letter takes: 0xc3, which begins "é",
    // gives 2.
    const std::size_t length = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    const std::u32string first = Unicode::toUtf32(name.substr(0, length));
    if (first.size() != 1 || first[0] == U'\ufffd') return std::string(name);  // not a whole letter
    // Put together anew rather than overwritten, as the capital may differ in size: "ı" takes two
    // bytes and its capital "I" one.
    return Unicode::toUtf8(std::u32string(1, upperCaseLetter(first[0]))) + std::string(name.substr(length));
}

// ASCII only, unlike GetNativeIdentifier(): "é" comes back unchanged.
char16_t upperCase(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - kCaseDistance) : c;
}

char16_t lowerCase(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + kCaseDistance) : c;
}

Value UnboxAnything(const Value& value) {
    if (const auto* string = asWrapper<StringObject>(value)) return string->String;
    if (const auto* number = asWrapper<NumberObject>(value)) return number->Number;
    if (const auto* boolean = asWrapper<BooleanObject>(value)) return boolean->Boolean;
    return value;
}

ValueList enumerate(const Value& value) {
    // The caller gets a copy of the list, so later changes to the array do not reach it.
    if (const ArrayObject* array = asArray(value)) return array->List();
    if (const auto* host = value.as<HostObject>()) return host->enumerate();

    ValueList items;
    // Tested before the general object case, because a String object is to give its characters,
    // not its property names. The items are UTF-16 units, so a character outside the basic plane
    // gives two.
    if (const Value primitive = UnboxAnything(value); primitive.isText()) {
        for (const char16_t& c : primitive.text()) items.emplace_back(Name(std::u16string_view(&c, 1)));
    } else if (const auto* object = value.as<ObjectValue>()) {
        for (const Name& name : object->OwnPropertyNames()) items.emplace_back(name);
    }
    return items;
}

void checkNesting(int depth) {
    // Depths 0 to 128 pass and 129 fails. The stack is tested as well, since the writer may have
    // started with little of it left.
    if (depth > kMaxNesting) throw HostError("The value is nested too deeply, or contains itself.");
    checkStack();
}

}  // namespace script
