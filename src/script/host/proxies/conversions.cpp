/*
 * Reads script values as the plain types of the host, in two manners. The `to` functions throw a
 * HostError for what they cannot read, while the `as` functions give nothing or false. Both rest
 * on the same conversions, so they agree on each value that can be read.
 */
#include "script/host/proxies/conversions.h"

#include "base/strings.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/host_error.h"

namespace KELO_STUB {
namespace {

// Only the whole word counts, without trimming: "TRUE" is true, but "1" and " true" are neither.
std::optional<bool> spelledTruth(const script::Value& value) {
    const std::string text = Strings::toLower(script::utf8Of(value));
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// An empty result means unreadable, which toBoolean turns into an error and asBoolean into false.
std::optional<bool> tryBoolean(const script::Value& value) {
    if (value.isNull()) return false;
    if (value.isBoolean()) return value.isTrue();
    if (value.isText()) return spelledTruth(value);
    if (value.isNumber()) return value.number() != 0;
    if (value.isSpecialNumber()) return true;  // NaN and the infinities are not 0
    return std::nullopt;
}

}  // namespace

int toInteger(const script::Value& value) { return script::roundToInt32(value); }

bool toBoolean(const script::Value& value) {
    if (const std::optional<bool> truth = tryBoolean(value)) return *truth;
    throw script::HostError::invalidCast();
}

std::string toText(const script::Value& value) { return script::utf8Of(value); }

std::string toStoredText(const script::Value& value) {
    std::string text = toText(value);
    // The limit counts bytes, not characters, and is itself allowed: 4096 pass and 4097 fail.
    if (text.size() > kLongestStoredText) throw script::HostError("The text is too long.");
    return text;
}

std::string toShownText(const script::Value& value) {
    std::string text = toText(value);
    if (text.size() > kLongestShownText) throw script::HostError("The text is too long.");
    return text;
}

// Takes the length the list would have, so it can be called before anything is added.
void checkStoredList(std::size_t length) {
    if (length > kLongestStoredList) throw script::HostError("The list is too long.");
}

float toFloat(const script::Value& value) { return script::roundToFloat(value); }

std::optional<int> asInteger(const script::Value& value) { return script::tryRoundToInt32(value); }

std::optional<float> asRate(const script::Value& value) {
    // Only a HostError counts as no answer; other exceptions go on to the caller.
    try {
        return script::roundToFloat(value);
    } catch (const script::HostError&) {
        return std::nullopt;
    }
}

bool asBoolean(const script::Value& value) { return tryBoolean(value).value_or(false); }

}  // namespace KELO_STUB
