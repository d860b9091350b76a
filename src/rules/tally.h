// Counts of what has happened since the program started. No rule reads them; simulations report them.
#pragma once

namespace Tally {

inline int battles = 0;     // attacks and tactics of armies
inline int captures = 0;    // cities taken from another force
inline int tactics = 0;     // tactics of armies, by any weapon
inline int stratagems = 0;  // stratagems that the computer ordered

}  // namespace Tally
