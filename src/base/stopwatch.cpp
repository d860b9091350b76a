/*
 * Reads the steady clock, which never runs backwards, and gives elapsed time in fractional
 * milliseconds.
 */
#include "base/stopwatch.h"

namespace Misc {

std::chrono::steady_clock::time_point StartTime() { return std::chrono::steady_clock::now(); }

double DeltaTime(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(StartTime() - from).count();
}

}  // namespace Misc
