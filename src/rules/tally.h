// Counts of what has happened since the program started. No rule reads them; simulations report them.
#pragma once

namespace Tally {

inline int battles = 0;   // attacks and tactics of armies
inline int captures = 0;  // cities taken from another force

}  // namespace Tally
