// Timing on the wall clock, for the log: how long a load, a search or a turn took.
#pragma once

#include <chrono>

namespace Misc {

std::chrono::steady_clock::time_point StartTime();
/// The milliseconds on the wall clock since `from`.
double DeltaTime(std::chrono::steady_clock::time_point from);

}  // namespace Misc
