// What the members of the story share: reading their arguments, and the story's tables of script objects.
#pragma once

#include <string>

#include "script/host/proxies/story.h"
#include "script/runtime/values/arguments.h"

namespace KELO_STUB {

/// Fails when the call has too few arguments.
const script::Value& argument(const script::NativeCall& call, std::size_t index);
int intArgument(const script::NativeCall& call, std::size_t index);
/// An argument that may be left out.
int intArgumentOr(const script::NativeCall& call, std::size_t index, int fallback);

}  // namespace KELO_STUB
