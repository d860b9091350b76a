/*
 * Computes the script's operators from values that are already evaluated. applyBinary and
 * applyUnary choose a helper by token, and a binary token with no case of its own goes to compare.
 * Inside a helper the operand kinds are tested in a fixed order and the first match decides, so
 * moving a test changes results. Nothing is kept between calls; the context serves to create
 * objects, to reach the built-in constructors and to ask what the machine allows.
 */
#include "script/runtime/operators.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "script/runtime/comparisons.h"
#include "script/runtime/context.h"
#include "script/runtime/interop/host_access.h"
#include "script/runtime/machine.h"
#include "script/runtime/properties.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/host_error.h"
#include "script/runtime/values/wrappers.h"

namespace script {
namespace {

using Kind = Value::Kind;
using enum TokenType;

// Keeps a shift count within 0 to 31, as C++ leaves a negative count, or one of 32 and more,
// undefined for 32 bits. A count of 33 becomes 1, and -1 becomes 31.
constexpr int kShiftMask = 31;

// The exact type is compared, so an object of a derived class is not plain, and "+" joins it as
// text instead of merging its members.
bool isPlainObject(const Value& value) {
    const auto* object = value.as<ObjectValue>();
    return object && typeid(*object) == typeid(ObjectValue);
}

/// A sum or difference is NaN when one side is, and the other is a number or NaN too.
bool spreadsNaN(const Value& left, const Value& right) {
    // A NaN beside a text fails both tests, so plus goes on to join the two as text.
    return (left.is(Kind::NaN) && (right.is(Kind::NaN) || right.isNumber())) ||
           (right.is(Kind::NaN) && left.isNumber());
}

// The right side is copied last and wins where names meet: {a: 1, b: 2} + {b: 3} gives {a: 1, b:
// 3}. The members go into a new object, so neither operand is written to.
Value merged(ScriptContext& context, const Value& left, const Value& right) {
    const Value both = context.Srm().CreateNewObject();
    CombineObject(context, both, *left.as<ObjectValue>());
    CombineObject(context, both, *right.as<ObjectValue>());
    return both;
}

/// Room for the text of any 32-bit integer.
using Digits = std::array<char16_t, 12>;

/// The text of a number that is a whole 32-bit integer, as the usual text of a value writes it, made without
/// a string on the heap: most numbers that are joined to texts are counts and indexes.
std::optional<std::u16string_view> wholeNumberText(const Value& value, Digits& digits) {
    if (!value.isPlainNumber()) return std::nullopt;
    const double number = value.plainNumber();
    constexpr double kBound = 2147483648.0;
    // The range is tested before the cast, which is undefined for a double that does not fit.
    // Written as a negated "inside", the test turns NaN away as well.
    if (!(number > -kBound && number < kBound) || static_cast<std::int32_t>(number) != number)
        return std::nullopt;
    const std::int64_t whole = static_cast<std::int32_t>(number);
    auto rest = static_cast<std::uint32_t>(whole < 0 ? -whole : whole);
    std::size_t start = digits.size();
    // Two digits at a time.
    constexpr std::uint32_t kPair = 100;
    // The buffer fills from its end. 1234 writes 34, then 12, and leaves nothing over; 105 writes
    // 05 and leaves 1 for the line after the loop. That line also writes the single digit of 0,
    // for which the loop never runs.
    while (rest >= kPair / 10) {
        const std::uint32_t pair = rest % kPair;
        digits[--start] = static_cast<char16_t>(u'0' + pair % 10);
        digits[--start] = static_cast<char16_t>(u'0' + pair / 10);
        rest /= kPair;
    }
    if (rest != 0 || start == digits.size()) digits[--start] = static_cast<char16_t>(u'0' + rest);
    if (whole < 0) digits[--start] = u'-';
    // The view points into the caller's buffer, and holds only as long as that buffer lives and is
    // not written again.
    return std::u16string_view(digits.data() + start, digits.size() - start);
}

// Null adds nothing: null + 5 is 5, and null + null is null. Two numbers are summed and two plain
// objects merged; every other pair is joined as text, so 1 + 2 is 3 but 1 + "2" is "12".
Value plus(ScriptContext& context, const Value& left, const Value& right) {
    if (left.isNull()) return right;
    if (right.isNull()) return left;
    Digits digits;
    if (!left.isText()) {
        if (spreadsNaN(left, right)) return Value::nan();
        if (const auto numbers = numberPair(left, right)) return numbers->first + numbers->second;
        if (isPlainObject(left) && isPlainObject(right)) return merged(context, left, right);
        if (const auto text = wholeNumberText(left, digits); text && right.isText())
            return Value(*text).followedBy(right.text());
    }
    // The buffer is still unused here, since the earlier call needs a left side that is no text
    // and this one needs a text.
    if (const auto text = left.isText() ? wholeNumberText(right, digits) : std::nullopt)
        return left.followedBy(*text);
    const Value head = hostTextValue(left);
    return right.isText() ? head.followedBy(right.text()) : head.followedBy(hostText(right));
}

// Null is dropped, not counted as 0, so null - 5 is 5 and not -5.
Value minus(const Value& left, const Value& right) {
    if (left.isNull()) return right;
    if (right.isNull()) return left;
    if (spreadsNaN(left, right)) return Value::nan();
    if (const auto numbers = numberPair(left, right)) return numbers->first - numbers->second;

    const auto* leftDate = left.as<DateObject>();
    const auto* rightDate = right.as<DateObject>();
    // Two dates differ in milliseconds, but a date and a number are subtracted in the date's
    // Ticks. The result is a number, not a date.
    if (leftDate && rightDate) return leftDate->millisecondsSince(rightDate->DateTime);
    if (leftDate && right.isNumber()) return leftDate->Ticks() - right.number();
    if (rightDate && left.isNumber()) return left.number() - rightDate->Ticks();
    return std::numeric_limits<double>::quiet_NaN();
}

/// "*", "/" and "%" count whatever is not a number as 0.
Value multiplicative(Value (*calculate)(double, double), const Value& left, const Value& right) {
    // NaN is settled before the zeros are put in: NaN * "a" is NaN, while "a" * 3 is 0 and 3 / "a"
    // is infinite.
    if (left.is(Kind::NaN) || right.is(Kind::NaN)) return Value::nan();
    return calculate(left.isNumber() ? left.number() : 0, right.isNumber() ? right.number() : 0);
}

// Rounds both sides to 64-bit integers first, so 6.0 & 3.0 is 2. Unlike in multiplicative, an
// operand that is no number makes the result NaN and does not count as 0.
template <class Operation>
Value bitwise(Operation operation, const Value& left, const Value& right) {
    if (!left.isNumber() || !right.isNumber()) return Value::nan();
    return operation(roundToInt64(left), roundToInt64(right));
}

/// The left object's members whose names the right one has too.
Value intersection(ScriptContext& context, const Value& left, const Value& right) {
    // Both sides must be objects, which applyBinary has checked. Values come from the left: {a: 1,
    // b: 2} ^ {b: 3} gives {b: 2}.
    Ref<ObjectValue> common = context.Srm().CreateNewObject();
    for (const Value& key : enumerate(left)) {
        if (!key.isText()) throw HostError::invalidCast();
        const Name name = key.name();
        if (right.as<ObjectValue>()->HasOwnProperty(name)) {
            common->DefineOwnProperty(name, left.as<ObjectValue>()->GetOwnProperty(name));
        }
    }
    return common;
}

// An operand that cannot be rounded to 32 bits makes the result 0, where bitwise would give NaN.
// The shift is done in 32 bits: 1 << 33 is 2, and -8 >> 1 is -4, as the sign is kept.
Value shift(TokenType direction, const Value& left, const Value& right) {
    const std::optional<std::int32_t> bits = tryRoundToInt32(left);
    const std::optional<std::int32_t> count = tryRoundToInt32(right);
    if (!bits || !count) return 0;
    return direction == LSHIFT ? *bits << (*count & kShiftMask) : *bits >> (*count & kShiftMask);
}

// A right side that is no function gives false, not an error. Texts, numbers and booleans match
// their own built-in constructor alone, since no prototypes are walked for them.
bool isInstance(ScriptContext& context, const Value& value, const Value& constructorValue) {
    const AbstractFunctionObject* constructor = asFunction(constructorValue);
    if (!constructor || value.isNull()) return false;

    const BuiltinConstructors& builtins = context.Srm().Builtins();
    if (value.isText()) return constructor == builtins.StringFunction.get();
    if (value.isNumber()) return constructor == builtins.NumberFunction.get();
    if (value.isBoolean()) return constructor == builtins.BooleanFunction.get();
    if (!value.isObject()) return isHostInstance(context, value, *constructor);

    // The walk starts at the value itself and compares the constructor of each link. The depth
    // check ends a chain that leads back to itself, which would otherwise loop forever.
    Value link = value;
    for (int depth = 0; link.isObject(); ++depth) {
        checkPrototypeChain(depth);
        if (link.as<ObjectValue>()->Constructor() == constructor) return true;
        link = link.as<ObjectValue>()->Prototype();
    }
    return false;
}

/// Only a double or a 64-bit integer has an opposite; anything else, a 32-bit integer too, gives null.
Value negated(const Value& operand) {
    switch (operand.kind()) {
        case Kind::Double: return -operand.number();
        // Negated as unsigned, because the smallest 64-bit integer has no positive counterpart and
        // negating it signed would be undefined. It comes back unchanged.
        case Kind::Int64: return static_cast<std::int64_t>(-static_cast<std::uint64_t>(operand.int64()));
        default: return {};
    }
}

}  // namespace

Value applyBinary(ScriptContext& context, TokenType operation, const Value& left, const Value& right) {
    switch (operation) {
        case PLUS: return plus(context, left, right);
        case MINUS: return minus(left, right);
        case MUL: return multiplicative(arithmetic::product, left, right);
        case DIV: return multiplicative(arithmetic::quotient, left, right);
        case MOD: return multiplicative(arithmetic::remainder, left, right);
        case AND: return bitwise(std::bit_and(), left, right);
        case OR: return bitwise(std::bit_or(), left, right);
        case XOR:
            // Only the 64-bit integers that "&" and "|" give: 5 ^ 3 is NaN.
            if (left.is(Kind::Int64) && right.is(Kind::Int64)) return left.int64() ^ right.int64();
            if (left.isObject() && right.isObject()) return intersection(context, left, right);
            return Value::nan();
        case LSHIFT:
        case RSHIFT: return shift(operation, left, right);
        case INSTANCEOF: return isInstance(context, left, right);
        default: return compare(operation, left, right);
    }
}

// Null stays null under every operator, so !null is null and not true. "!" on anything else but a
// boolean gives null too, and "+" hands its operand back unconverted: +"5" is still a text.
Value applyUnary(TokenType operation, const Value& operand) {
    if (operand.isNull()) return {};
    switch (operation) {
        case MINUS: return negated(operand);
        case NOT: return operand.isBoolean() ? Value(!operand.isTrue()) : Value();
        case TILDE: return ~roundToInt64(operand);
        default: return operand;
    }
}

// NaN falls under the special numbers and is a "number". What is left at the end is a host value,
// and its name depends on whether the machine allows direct access.
std::string_view Typeof(const ScriptContext& context, const Value& value) {
    if (value.isNull()) return "null";
    if (value.isBoolean()) return "boolean";
    if (value.isNumber() || value.isSpecialNumber()) return "number";
    if (value.isText()) return "string";
    if (value.isObject()) return asFunction(value) ? "function" : "object";
    return context.Srm().Allows(MachineWorkMode::AllowDirectAccess) ? "native object" : "unknown";
}

}  // namespace script
