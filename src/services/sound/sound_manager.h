// All the game's music and sound: one looping music source that fades between pieces, and one for effects.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/tasks.h"
#include "engine/audio/mixer.h"
#include "services/sound/sound_names.h"

class SoundManager {
public:
    /// Gives the clip of a resource name, or null, which plays as silence.
    using ClipLoader = std::function<engine::AudioClipPtr(const std::string&)>;

    /// The game's own, made on first use. It follows the volume settings, steps itself every frame, and is
    /// heard whenever there is a window.
    static SoundManager& instance();

    explicit SoundManager(ClipLoader loader);

    float MaxBGM() const { return m_max_bgm; }
    void setMaxBGM(float volume);
    float MaxEFF() const { return m_max_eff; }
    void setMaxEFF(float volume);

    void PlayEF(EFFECT effect);
    void PlaySC(STRATEGY_COMMON sc);
    void PlayBEF(BATTLE_EFFECT be);
    void PlayPKEF(PK_EFFECT ef);
    void PlayAudioClip(engine::AudioClipPtr clip);
    void PlayVoiceRespones(bool male);
    void PlayVoiceOrder(bool male);

    /// Fades over to the piece, or to `override_clip` if one is given, unless it is playing already. A piece
    /// heard for the first time is decoded on another thread, and the music is silent until it is ready.
    void PlayBG(BGM bgm, engine::AudioClipPtr override_clip = nullptr);
    void StopBGM();
    /// Glides the music's volume to `v`, at most MaxBGM. Afterwards it rises to the maximum again.
    void SetBGMVolume(float v, float duration);

    /// Moves the fades on by one frame.
    void step(float seconds);

    /// For a source of the caller's own: the clip of a resource name, or one take of a voice at random.
    const engine::AudioClipPtr& clip(const std::string& name);
    engine::AudioClipPtr pickVoice(SoundNames::Voice voice, bool male);

    engine::Mixer& mixer() { return m_mixer; }
    const engine::AudioSource& music() const { return m_bg; }

private:
    static constexpr float kInitialVolume = 0.3f;

    struct Glide {
        float from;
        float to;
        float duration;
        float elapsed = 0;
    };

    void runForever();
    void wantMusic(engine::AudioClipPtr clip);
    void loadMusic(const std::string& name);

    ClipLoader m_loader;
    std::map<std::string, engine::AudioClipPtr> m_clips;
    engine::Mixer m_mixer;
    engine::AudioSource m_bg{m_mixer};
    engine::AudioSource m_ef{m_mixer};
    float m_max_bgm = kInitialVolume;
    float m_max_eff = kInitialVolume;
    engine::AudioClipPtr m_next_clip;
    std::optional<std::string> m_awaited_music;  // the piece asked for last, while it is being decoded
    std::set<std::string> m_loading;
    std::optional<Glide> m_glide;
    tasks::Task m_stepper;
    tasks::Scope m_loads;  // last, so that the decoding stops before what it uses goes
};
