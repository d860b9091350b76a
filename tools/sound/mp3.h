// Encoding a sound for the game.
#pragma once

#include "sound/instruments.h"

namespace sound {

/// Mono MP3 whose first frame tells a decoder the exact length, so that a loop has no gap.
std::string encodeMp3(const Samples& samples);

}  // namespace sound
