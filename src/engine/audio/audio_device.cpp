/*
 * Opens the default output through SDL, whose audio thread then pulls each block from the mixer by
 * way of `feed`. If the driver or the device fails, the id stays 0.
 */
#include "engine/audio/audio_device.h"

#include <string>

#include <SDL.h>

#include "base/log.h"
#include "engine/audio/mixer.h"

namespace engine {
namespace {

constexpr Uint16 kSamplesPerBlock = 1024;

void feed(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) : m_driverStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kSamplesPerBlock;
    wanted.callback = feed;
    wanted.userdata = &mixer;
    // No changes to the format are allowed, so SDL converts where needed and `feed` can count on
    // mono floats.
    if (m_driverStarted) m_id = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &wanted, nullptr, 0);

    // SDL opens a device paused.
    if (isOpen()) SDL_PauseAudioDevice(m_id, /*pause_on=*/0);
    else Log::info("no audio device, playing in silence: {0}", SDL_GetError());
}

AudioDevice::~AudioDevice() {
    // Closing ends the callbacks, so the mixer is not called after this.
    if (isOpen()) SDL_CloseAudioDevice(m_id);
    if (m_driverStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
