/*
 * Plays music and effects through two sources on one mixer. Requests for music only set
 * m_next_clip; step, run once a frame by runForever, fades the old piece out, swaps the clip at
 * silence and fades the new one in. Effects skip all that and are played at once as one-shots.
 * Clips come from the loader through a cache by name that both paths share.
 */
#include "services/sound/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/preference.h"
#include "base/random.h"
#include "base/resources.h"
#include "engine/audio/audio_device.h"
#include "engine/gfx/gl.h"
#include "services/sound/mp3_clip_loader.h"

namespace {

constexpr float kFadePerSecond = 0.5f;
// Repeated subtraction of floats may leave a tiny remainder instead of 0, so silence is tested
// against this.
constexpr float kSilent = 1e-6f;
constexpr int kMostVoiceTakes = 32;

engine::AudioClipPtr loadBuiltIn(const std::string& name) {
    const std::optional<std::string> file = Resources::read(name);
    if (!file) return nullptr;
    try {
        return Mp3ClipLoader::FromMp3Data(*file);
    } catch (const std::runtime_error& error) {
        Log::warning("{0}: {1}", name, error.what());
        return nullptr;
    }
}

}  // namespace

SoundManager& SoundManager::instance() {
    static SoundManager manager(loadBuiltIn);
    // Starts the stepper on first use, and again if a later call finds it ended.
    if (manager.m_stepper.done()) {
        Preference::onVolumeChanged([] {
            manager.setMaxBGM(Preference::BGM_volume());
            manager.setMaxEFF(Preference::EFF_volume());
        });
        manager.m_stepper = tasks::application().start([] { manager.runForever(); });
    }
    return manager;
}

SoundManager::SoundManager(ClipLoader loader) : m_loader(std::move(loader)) {
    setMaxBGM(m_max_bgm);
    setMaxEFF(m_max_eff);
}

void SoundManager::runForever() {
    std::optional<engine::AudioDevice> device;  // closes with the application's tasks
    while (true) {
        // Tried each frame until there is a window; after that the device is kept for the life of
        // the loop.
        if (!device && engine::gl::available()) device.emplace(m_mixer);
        tasks::nextFrame();
        step(tasks::deltaTime());
    }
}

const engine::AudioClipPtr& SoundManager::clip(const std::string& name) {
    // A null from the loader is cached too, so a missing resource is looked up only once.
    const auto [entry, added] = m_clips.try_emplace(name);
    if (added) entry->second = m_loader(name);
    return entry->second;
}

void SoundManager::setMaxBGM(float volume) {
    m_max_bgm = volume;
    m_bg.setVolume(volume);
}

void SoundManager::setMaxEFF(float volume) {
    m_max_eff = volume;
    m_ef.setVolume(volume);
}

void SoundManager::PlayEF(EFFECT effect) { PlayAudioClip(clip(SoundNames::of(effect))); }

void SoundManager::PlaySC(STRATEGY_COMMON sc) { PlayAudioClip(clip(SoundNames::of(sc))); }

void SoundManager::PlayBEF(BATTLE_EFFECT be) { PlayAudioClip(clip(SoundNames::of(be))); }

void SoundManager::PlayPKEF(PK_EFFECT ef) { PlayAudioClip(clip(SoundNames::of(ef))); }

void SoundManager::PlayAudioClip(engine::AudioClipPtr clip) { m_ef.playOneShot(std::move(clip)); }

void SoundManager::PlayVoiceRespones(bool male) {
    PlayAudioClip(pickVoice(SoundNames::Voice::Response, male));
}

void SoundManager::PlayVoiceOrder(bool male) { PlayAudioClip(pickVoice(SoundNames::Voice::Order, male)); }

// Counts the takes by asking for 0, 1, 2 and so on until a clip is null. With takes 0 and 1
// present, the request for 2 fails and the count is 2. A gap in the numbers would hide the takes
// after it.
engine::AudioClipPtr SoundManager::pickVoice(SoundNames::Voice voice, bool male) {
    int takes = 0;
    while (takes < kMostVoiceTakes && clip(SoundNames::of(voice, male, takes))) ++takes;
    return clip(SoundNames::of(voice, male, Rng::cosmetic().range(0, takes)));
}

void SoundManager::PlayBG(BGM bgm, engine::AudioClipPtr override_clip) {
    if (override_clip) m_next_clip = std::move(override_clip);
    else m_next_clip = clip(SoundNames::of(bgm));
    // A different piece is left to step, which sees that the clips differ; the same piece still
    // playing needs nothing.
    if (m_next_clip != m_bg.clip() || m_bg.isPlaying()) return;
    // The piece that was stopped is wanted again: no change of clip is coming that would start it.
    m_bg.setVolume(0);
    m_bg.play(m_next_clip, /*loop=*/true);
}

void SoundManager::StopBGM() { m_bg.stop(); }

void SoundManager::SetBGMVolume(float v, float duration) {
    // Starts from the volume heard now and replaces a glide under way. With a maximum of 0.3, a
    // `v` of 0.9 becomes 0.3 and one of -1 becomes 0.
    m_glide = Glide{m_bg.volume(), std::min(std::max(v, 0.0f), m_max_bgm), duration};
}

void SoundManager::step(float seconds) {
    const float change = kFadePerSecond * seconds;
    if (m_bg.clip() != m_next_clip) {
        // From 0.3 at 0.5 a second, the fade to silence takes 0.6 seconds.
        m_bg.setVolume(m_bg.volume() - change);
        if (m_bg.volume() < kSilent) m_bg.play(m_next_clip, /*loop=*/true);
    } else if (m_bg.volume() + change < m_max_bgm) {
        m_bg.setVolume(m_bg.volume() + change);
    }

    // The glide comes last, so while it runs its volume replaces the one the fade has just set.
    if (!m_glide) return;
    m_glide->elapsed += seconds;
    // Tested before the division, so a duration of 0 arrives at once and never divides.
    const bool arrived = m_glide->elapsed >= m_glide->duration;
    m_bg.setVolume(arrived ? m_glide->to
                           : std::lerp(m_glide->from, m_glide->to, m_glide->elapsed / m_glide->duration));
    if (arrived) m_glide.reset();
}
