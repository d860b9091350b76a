// A decoded sound, held whole in memory.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int frequency = 0;           ///< Samples a second.
    std::vector<float> samples;  ///< One channel, from -1 to 1.

    float seconds() const { return frequency > 0 ? static_cast<float>(samples.size()) / frequency : 0; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
