// A random player: from a seed, clicks what the screen offers, taps the map and presses keys, and stops at
// the first crash, logged error or dead end. It finds the faults that no scripted test thought of.
#pragma once

#include <cstdint>
#include <string>

namespace drive {

struct Exploration {
    int inputs = 0;     ///< made before it stopped
    int screens = 0;    ///< different sets of usable widgets seen
    bool quit = false;  ///< the game was told to quit, which ends the run early
    std::string last;   ///< the last inputs, a line each
};

/// Makes at most `inputs` inputs. Throws std::runtime_error, with the last inputs made, when an error is
/// logged, when nothing can be used for a while, or when one screen stays for too long.
Exploration explore(std::uint64_t seed, int inputs);

}  // namespace drive
