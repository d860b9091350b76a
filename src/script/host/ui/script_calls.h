// What the objects of scripts' screens need of the script context: calls into the script, and its log.
#pragma once

#include <string_view>

#include "script/runtime/values/arguments.h"
#include "script/runtime/values/object.h"

namespace KELO_STUB {

/// Waits for the script function that `owner` holds as its own member of that name, with `owner` as `this`.
/// Anything else under the name, or nothing, is skipped. The running game's script context logs errors.
void callOwnFunction(script::ObjectValue& owner, std::string_view member, script::Arguments args = {});

/// A line of the script log.
void scriptLog(std::string_view line);

}  // namespace KELO_STUB
