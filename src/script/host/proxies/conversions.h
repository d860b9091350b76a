// How the host reads what scripts write to its objects, pass to its members and answer from its hooks.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "script/runtime/values/value.h"

namespace KELO_STUB {

// Written values and arguments. Each fails with a script::HostError, which leaves the script call as a
// script error, where the value cannot be read so; the calling hook logs it.

/// Numbers round to the nearest, a half to the even neighbour; true is 1; a text must hold a decimal
/// integer; null is 0. Beyond the 32-bit range it fails.
int toInteger(const script::Value& value);
/// Numbers are true when not 0; a text must spell true or false in any case; null is false.
bool toBoolean(const script::Value& value);
/// Numbers in their text, "True" and "False", null as the empty text, objects in their text form.
std::string toText(const script::Value& value);
/// Numbers as they are; true is 1; a text must hold a decimal number; null is 0.
float toFloat(const script::Value& value);

// What a script writes into the records is saved with the game, and a save must stay small enough for the
// game to read back, so stored texts and lists have a length that no name or list of the game comes near.
inline constexpr std::size_t kLongestStoredText = 4096;  // bytes of UTF-8
inline constexpr std::size_t kLongestStoredList = 4096;

/// `toText` of a text that is kept in a record; a longer one fails with "The text is too long.".
std::string toStoredText(const script::Value& value);
/// What a script shows in a dialog or over the map is laid out whole, at some 300 bytes a character, so a
/// shown text holds at most what a screen can: four of the largest message boxes.
inline constexpr std::size_t kLongestShownText = 16384;  // bytes of UTF-8
/// `toText` of a text that is shown; a longer one fails with "The text is too long.".
std::string toShownText(const script::Value& value);

/// Fails with "The list is too long." when a list kept in a record would hold more than it may.
void checkStoredList(std::size_t length);

// Answers of hooks. Null is no answer to the hook as a whole, which its caller tests first; a missing member
// of an answer reads as null, and so as 0 or false. What cannot be read gives nothing.

std::optional<int> asInteger(const script::Value& value);
std::optional<float> asRate(const script::Value& value);
bool asBoolean(const script::Value& value);

}  // namespace KELO_STUB
