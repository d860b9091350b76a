/*
 * Turns float levels into a shared clip of 16-bit samples.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

AudioClipPtr AudioClip::of(std::string name, int frequency, std::span<const float> levels) {
    using Limits = std::numeric_limits<std::int16_t>;
    auto clip = std::make_shared<AudioClip>(AudioClip{std::move(name), frequency, {}});
    clip->samples.reserve(levels.size());
    for (const float level : levels) {
        // A level of 1 scales to 32768, one above the largest sample, and is clamped to 32767; -1
        // fits exactly as -32768.
        const float sample =
            std::clamp(std::round(level * kFullScale), float{Limits::min()}, float{Limits::max()});
        clip->samples.push_back(static_cast<std::int16_t>(sample));
    }
    return clip;
}

}  // namespace engine
