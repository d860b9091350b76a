/*
 * Answers the ports by passing calls on to the services and scenes that do the work. What is
 * decided here is small: whether a big map exists, whether voices are enabled, and in which phase
 * of a transition the caller's work runs. Quitting and releasing effects do nothing when their
 * instance is null.
 */
#include "app/plugs.h"

#include "base/preference.h"
#include "frontend/scenes/big_map_scene.h"
#include "map3d/effects/big_map_effect.h"
#include "services/cache/cache_manager.h"
#include "services/release/release_version.h"
#include "services/resources/sounds.h"
#include "services/scene_changes.h"
#include "services/sound/sound_manager.h"
#include "ui/panels/scene_mode.h"

SoundPlug::SoundPlug() : m_sounds(SoundManager::instance()) {}

void SoundPlug::PlayEF(EFFECT sound) { m_sounds.PlayEF(sound); }

void SoundPlug::PlaySC(STRATEGY_COMMON sound) { m_sounds.PlaySC(sound); }

void SoundPlug::PlayBEF(BATTLE_EFFECT sound) { m_sounds.PlayBEF(sound); }

void SoundPlug::PlayPKEF(PK_EFFECT sound) { m_sounds.PlayPKEF(sound); }

void SoundPlug::PlayBG(BGM music) {
    // Datacenter is asked for a piece only while the big map exists; elsewhere the sound manager
    // gets null and just the BGM value.
    m_sounds.PlayBG(music, SceneBigMap::Inst ? Datacenter::getBgm(music) : nullptr);
}

void SoundPlug::PlayVoiceRespones(bool male) {
    if (Preference::Voice_enable()) m_sounds.PlayVoiceRespones(male);
}

void SoundPlug::PlayVoiceOrder(bool male) {
    if (Preference::Voice_enable()) m_sounds.PlayVoiceOrder(male);
}

void ScenesPlug::loadScene(std::string_view name) { Misc::LoadScene(std::string(name)); }

void ScenesPlug::transition(const std::function<void()>& whileCovered) {
    // The callback receives a phase number, and only the covered phase runs the work. It holds
    // whileCovered by reference, so it may be called only while the caller's function lives.
    behindBlinds([&](int phase) {
        if (phase == Misc::kPhaseCovered) whileCovered();
    });
}

void ScenesPlug::AsyncQuit() {
    if (SceneBigMap::Inst) SceneBigMap::Inst->AsyncQuit();
}

void ApplicationPlug::CrashReportSetParam(std::string_view key, const std::string& value) {
    ReleaseVersion::Instance().CrashReportSetParam(key, value);
}

void ApplicationPlug::releaseUnused() {
    if (BigMapEffect::Inst) BigMapEffect::Inst->pool().ReleaseUseless();
}

void DiskCachePlug::remove(int storyid) { CacheManager::remove(storyid); }
