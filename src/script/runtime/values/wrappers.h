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
    explicit NumberObject(double number = 0) : Number(number) {}

    std::u16string ToString() const override;

    double Number;
};

class BooleanObject final : public ObjectValue {
public:
    explicit BooleanObject(bool truth = false) : Boolean(truth) {}

    bool Boolean;
};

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
