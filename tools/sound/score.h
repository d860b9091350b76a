// The pieces and effects of a .score file, as notes. docs/sound.md describes the notation.
#pragma once

#include <filesystem>

#include "sound/instruments.h"

namespace sound {

struct Score {
    std::string name;
    double loudness = 0;     // of its loudest moment, in decibels below full scale
    double echo = 0;         // the share of reverberation
    double loopSeconds = 0;  // 0 for a sound that plays once
    std::vector<Note> notes{};
};

/// Throws std::runtime_error naming the file and line at fault.
std::vector<Score> readScores(const std::filesystem::path& file);

}  // namespace sound
