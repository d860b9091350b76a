// A decoded sound, held whole in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

struct AudioClip {
    /// What a sample of 1 stands for: samples run from -1 up to but without 1.
    static constexpr float kFullScale = 32768;

    std::string name;
    int frequency = 0;  ///< Samples a second.
    /// One channel at the 16 bits that the sounds are decoded at, half the room of floats.
    std::vector<std::int16_t> samples;

    float seconds() const { return frequency > 0 ? static_cast<float>(samples.size()) / frequency : 0; }
    /// The sample at `index`, from -1 to 1.
    float level(std::size_t index) const { return samples[index] / kFullScale; }

    /// A clip of levels from -1 to 1, each taken to the nearest of the 16-bit samples.
    static AudioClipPtr of(std::string name, int frequency, std::span<const float> levels);
};

}  // namespace engine
