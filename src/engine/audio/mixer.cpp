/*
 * Sums the voices of all sources into one block of samples, on whichever thread calls
 * `Mixer::mix`. Sources enter and leave the mixer's list in their constructor and destructor. One
 * mutex covers the list and the voices, so a change to a source waits for a running block to end.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Beyond this the oldest is dropped. It also bounds the list when no device is there to use the sounds up.
constexpr std::size_t kMaxOneShots = 24;

bool isAudible(const AudioClipPtr& clip) { return clip && clip->frequency > 0 && !clip->samples.empty(); }

}  // namespace

void Mixer::mix(std::span<float> output) {
    // The voices add to what is there, so the block has to start from silence.
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(m_mutex);
    for (AudioSource* source : m_sources) source->addTo(output);
    for (float& sample : output) sample = std::clamp(sample, -1.0f, 1.0f);
}

AudioSource::AudioSource(Mixer& mixer) : m_mixer(mixer) {
    const std::scoped_lock lock(m_mixer.m_mutex);
    m_mixer.m_sources.push_back(this);
}

AudioSource::~AudioSource() {
    const std::scoped_lock lock(m_mixer.m_mutex);
    std::erase(m_mixer.m_sources, this);
}

void AudioSource::play(AudioClipPtr clip, bool loop) {
    const std::scoped_lock lock(m_mixer.m_mutex);
    const bool audible = isAudible(clip);
    // The new voice's cursor starts at 0. An inaudible clip is still kept, but does not play.
    m_own = {std::move(clip), loop, audible};
    // A clip starts at the volume now set, without a glide from an earlier one.
    m_heardVolume = m_volume;
}

void AudioSource::stop() {
    const std::scoped_lock lock(m_mixer.m_mutex);
    m_own.playing = false;
}

bool AudioSource::isPlaying() const {
    const std::scoped_lock lock(m_mixer.m_mutex);
    return m_own.playing;
}

void AudioSource::playOneShot(AudioClipPtr clip) {
    if (!isAudible(clip)) return;
    const std::scoped_lock lock(m_mixer.m_mutex);
    // Finished voices are released here, so that the device's thread never frees a clip.
    std::erase_if(m_oneShots, [](const Voice& voice) { return !voice.playing; });
    // With nothing sounding there is nothing to glide from; otherwise the glide goes on for the
    // voices already heard.
    if (m_oneShots.empty() && !m_own.playing) m_heardVolume = m_volume;
    if (m_oneShots.size() == kMaxOneShots) m_oneShots.erase(m_oneShots.begin());
    m_oneShots.push_back({std::move(clip), /*loop=*/false, /*playing=*/true});
}

void AudioSource::setVolume(float volume) {
    const std::scoped_lock lock(m_mixer.m_mutex);
    // NaN fails the comparison too and becomes 0.
    m_volume = volume > 0 ? std::min(volume, 1.0f) : 0;
}

void AudioSource::addTo(std::span<float> output) {
    m_own.addTo(output, m_heardVolume, m_volume);
    for (Voice& voice : m_oneShots) voice.addTo(output, m_heardVolume, m_volume);
    m_heardVolume = m_volume;
}

void AudioSource::Voice::addTo(std::span<float> output, float firstGain, float lastGain) {
    if (!playing) return;
    const std::size_t count = clip->samples.size();
    const auto length = static_cast<double>(count);
    const double step = static_cast<double>(clip->frequency) / Mixer::kFrequency;
    for (std::size_t i = 0; i < output.size() && playing; ++i) {
        // The cursor is below the clip's length here, so the index is valid.
        const auto index = static_cast<std::size_t>(cursor);
        // A loop blends its last sample into its first; other clips run out towards silence.
        const float afterLast = loop ? clip->level(0) : 0.0f;
        const float next = index + 1 < count ? clip->level(index + 1) : afterLast;
        const float gain = std::lerp(firstGain, lastGain, static_cast<float>(i + 1) / output.size());
        output[i] += gain * std::lerp(clip->level(index), next, static_cast<float>(cursor - index));

        // A clip at 22050 Hz moves half a sample each time, so every second output value lies
        // between two samples.
        cursor += step;
        if (cursor < length) continue;
        // Keeping the overshoot holds a loop in time, and the remainder also copes with a step
        // longer than the clip.
        cursor = std::fmod(cursor, length);
        playing = loop;
    }
}

}  // namespace engine
