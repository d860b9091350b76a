// The text in which scripts store their data. It resembles JSON, but is the language's own literal syntax.
//
// A text goes in double quotes, or in single ones if it holds a double quote, and is otherwise
// written as it is. Only what could not be read back is escaped: a backslash as \u005C, an
// unavoidable double quote as \u0022.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "script/runtime/values/value.h"

namespace script {

class ScriptContext;

inline constexpr std::u16string_view kEscapedBackslash = u"\\u005C";
inline constexpr std::u16string_view kEscapedQuote = u"\\u0022";

/// Gives the value to use in place of a member. An element's key is null.
using JsonHandler = std::function<Value(const Value& key, const Value& value)>;

/// The handler sees every member and element, at any depth. Fails with a HostError over a value that contains
/// itself. Anything but an object, an array or a String object gives "{}".
std::u16string ConvertToJSONString(const Value& value, const JsonHandler& handler = {},
                                   bool allowHostObjects = true);

/// Runs no code and raises no error over damage: it gives what could be read, with null for what could not.
/// The handler sees the outermost members only. The empty text gives null. When `damaged` is given, it tells
/// whether the text failed to read whole.
Value ParseJSON(ScriptContext& context, std::u16string_view text, const JsonHandler& handler = {},
                bool* damaged = nullptr);

}  // namespace script
