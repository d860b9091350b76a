// From a score to its finished sound.
#pragma once

#include "sound/score.h"

namespace sound {

/// Plays the notes, adds the hall's echo and sets the level, which stays clear of clipping. What rings on
/// past the end of a loop is heard at its start. Throws std::runtime_error for a score that is silent.
Samples mix(const Score& score);

}  // namespace sound
