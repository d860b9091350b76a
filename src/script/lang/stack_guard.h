// Scripts come from strangers, so whatever recurses over one asks here before it goes deeper.
#pragma once

#include <cstddef>

#include "base/tasks.h"

namespace script {

/// Enough for the descent to the next check, and for reporting the error.
inline constexpr std::size_t kStackToParse = 128 << 10;
/// A running script must also leave room for any native function, the parser among them.
inline constexpr std::size_t kStackToRun = 512 << 10;

inline bool hasStack(std::size_t bytes) { return tasks::stackLeft() >= bytes; }

}  // namespace script
