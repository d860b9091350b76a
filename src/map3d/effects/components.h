// Small behaviours that the templates of effects carry.
#pragma once

#include <functional>

#include "engine/audio/mixer.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "map3d/view/view_base.h"
#include "state/records/fwd.h"

/// Plays the node's particles and waits until the last has gone.
class EfFireWork : public engine::Component {
public:
    void Play();
};

/// Plays the node's particles and waits for one cycle of their emission.
class EFPlayParticle : public engine::Component {
public:
    void Play();
};

/// The din of a siege, for as long as the node is active.
class EfSiegeBGM : public engine::Component {
public:
    EfSiegeBGM();
    void Play();
    void Stop() { audiosource.stop(); }

private:
    void onDisable() override { Stop(); }

    engine::AudioSource audiosource;
};

enum class VOICE_ID { ACTKNOWLEDGED = 1 };

class EfVoice : public engine::Component {
public:
    EfVoice();
    /// Does not wait. Without a clip to play, `onCompleted` is called at once.
    void Play(const DataHero& hero, VOICE_ID id, std::function<void()> onCompleted);
    void update(float seconds) override;

private:
    engine::AudioSource audiosource;
    std::function<void()> m_onCompleted;
    float m_secondsLeft = 0;
};

/// Rocks the node for ever.
class EfRotatePingpong : public engine::Component {
public:
    enum class Axis { X, Y, Z };
    /// From level to `degree` in `time` seconds, and back. Replaces an earlier rocking.
    void play(Axis axis, float degree, float time);
};

/// Makes the node's sprite throb between half and full strength.
class obj_effect_fade : public engine::Component {
    void onEnable() override;
    void onDisable() override;
};

/// Makes the first sprite at or below the node hop.
class obj_effect_shake : public engine::Component {
    void onEnable() override;
    void onDisable() override;
};

/// Scrolls the main texture of the node's material.
class EfUVMoving : public engine::Component {
public:
    explicit EfUVMoving(engine::Vec2 speed) : Speed(speed) {}
    engine::Vec2 Speed;
    void fixedUpdate(float seconds) override;
};

class EfUpgrade : public engine::Component {
public:
    /// Waits, and then switches the node off.
    void Play(float interval = 1.f);
};
