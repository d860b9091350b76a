// The instruments, voices and noises that scores are written for.
#pragma once

#include <string>
#include <vector>

#include "art/ink/dice.h"

namespace sound {

inline constexpr int kRate = 32000;

using Samples = std::vector<float>;

struct Note {
    std::string instrument;
    double start = 0, seconds = 0;
    double pitch = 0, endPitch = 0;  // Hz; what is blown, sung or rustled glides from one to the other
    double gain = 1;
};

bool isInstrument(const std::string& name);

/// One note, from its start until it has died away.
Samples perform(const Note& note, art::Dice& dice);

}  // namespace sound
