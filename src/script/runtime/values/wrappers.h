// The objects that wrap a text, a number, a boolean or a moment in time.
#pragma once

#include <chrono>

#include "script/runtime/values/object.h"

namespace script {

class StringObject final : public ObjectValue {
public:
    explicit StringObject(Value text);

    std::u16string ToString() const override { return std::u16string(String.text()); }

    const Value String;  // always a text
};

class NumberObject final : public ObjectValue {
public:
    explicit NumberObject(double number = 0) : ObjectValue(Role::Wrapper, nullptr), Number(number) {}

    std::u16string ToString() const override;

    double Number;
};

class BooleanObject final : public ObjectValue {
public:
    explicit BooleanObject(bool truth = false) : ObjectValue(Role::Wrapper, nullptr), Boolean(truth) {}

    bool Boolean;
};

/// The wrapper of that kind, if the value is one. Other objects are told apart without a cast, which would
/// take hundreds of instructions on an object of another class.
template <class Wrapper>
Wrapper* asWrapper(const Value& value) {
    auto* object = value.as<ObjectValue>();
    const bool isWrapper = object && object->role() == ObjectValue::Role::Wrapper;
    return isWrapper ? dynamic_cast<Wrapper*>(object) : nullptr;
}

/// Scripts read it in local time.
class DateObject final : public ObjectValue {
public:
    using Moment = std::chrono::system_clock::time_point;

    explicit DateObject(Moment moment = std::chrono::system_clock::now());

    /// Milliseconds since 1970, with their fraction.
    double Ticks() const { return millisecondsSince(Moment()); }
    double millisecondsSince(Moment earlier) const;
    std::u16string ToString() const override;

    const Moment DateTime;
};

}  // namespace script
