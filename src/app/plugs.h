// The ports that the application answers in every scene. Each is plugged in for as long as it lives.
#pragma once

#include "ports/application.h"
#include "ports/caches.h"
#include "ports/plug.h"
#include "ports/scenes.h"
#include "ports/sound.h"

class SoundManager;

class SoundPlug final : public ports::SoundPort {
public:
    SoundPlug();

    void PlayEF(EFFECT sound) override;
    void PlaySC(STRATEGY_COMMON sound) override;
    void PlayBEF(BATTLE_EFFECT sound) override;
    void PlayPKEF(PK_EFFECT sound) override;
    /// On the big map, the scenario's or a resource pack's piece goes before the built-in one.
    void PlayBG(BGM music) override;
    void PlayVoiceRespones(bool male) override;
    void PlayVoiceOrder(bool male) override;

private:
    SoundManager& m_sounds;
    ports::Plug<ports::SoundPort> m_plug{*this};
};

class ScenesPlug final : public ports::ScenesPort {
public:
    void loadScene(std::string_view name) override;
    void transition(const std::function<void()>& whileCovered) override;
    void AsyncQuit() override;

private:
    ports::Plug<ports::ScenesPort> m_plug{*this};
};

class ApplicationPlug final : public ports::ApplicationPort {
public:
    void CrashReportSetParam(std::string_view key, const std::string& value) override;
    void releaseUnused() override;

private:
    ports::Plug<ports::ApplicationPort> m_plug{*this};
};

class DiskCachePlug final : public ports::DiskCachePort {
public:
    void remove(int storyid) override;

private:
    ports::Plug<ports::DiskCachePort> m_plug{*this};
};
