// The machine's sound output, fed from a mixer.
#pragma once

#include <cstdint>

namespace engine {

class Mixer;

/// Plays the mixer for as long as it lives. Without a sound card it logs one line and stays silent.
class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return m_id != 0; }

private:
    bool m_driverStarted = false;
    std::uint32_t m_id = 0;
};

}  // namespace engine
