// Sources that play clips, and the mixer that sums them into one stream. Needs no audio device.
#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioSource;

class Mixer {
public:
    static constexpr int kFrequency = 44100;

    /// Fills `output` with the next samples of everything that plays. Safe from the device's thread.
    void mix(std::span<float> output);

private:
    friend class AudioSource;

    std::mutex m_mutex;  // guards the list and what its sources play
    std::vector<AudioSource*> m_sources;
};

/// Plays one clip of its own and any number of one-shot clips over it, all at one volume.
/// For the main thread; the mixer must outlive it.
class AudioSource {
public:
    explicit AudioSource(Mixer& mixer);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const AudioClipPtr& clip() const { return m_own.clip; }

    /// Makes `clip` the source's own and starts it from the beginning. No clip means silence.
    void play(AudioClipPtr clip, bool loop);
    void stop();
    bool isPlaying() const;

    void playOneShot(AudioClipPtr clip);

    float volume() const { return m_volume; }
    /// Kept within 0 to 1.
    void setVolume(float volume);

private:
    friend class Mixer;

    struct Voice {
        AudioClipPtr clip;
        bool loop = false;
        bool playing = false;
        double cursor = 0;

        void addTo(std::span<float> output, float firstGain, float lastGain);
    };

    void addTo(std::span<float> output);

    Mixer& m_mixer;
    Voice m_own;
    std::vector<Voice> m_oneShots;
    float m_volume = 1;
    float m_heardVolume = 1;  // where the last block ended: the volume glides from there, so it never clicks
};

}  // namespace engine
