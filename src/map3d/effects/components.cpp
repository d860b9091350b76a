/*
 * Gives effect nodes their motion, sound and timing. The Play methods of the particle and upgrade
 * behaviours hold up the task that calls them, while the two sound players return at once and the
 * tweens and the scrolling run on by themselves. The fade and the shake need no call, as they
 * start when their component is enabled.
 */
#include "map3d/effects/components.h"

#include "base/tasks.h"
#include "engine/anim/tween.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite_renderer.h"
#include "services/sound/sound_manager.h"
#include "state/records/hero.h"

using namespace engine;

namespace {

constexpr const char* kSiegeSound = "sound/battle/siege";
constexpr Vec3 kHop{0.f, 0.24f, 0.f};

void playOn(AudioSource& source, AudioClipPtr clip, bool loop) {
    source.setVolume(SoundManager::instance().MaxEFF());
    source.play(std::move(clip), loop);
}

}  // namespace

void EfFireWork::Play() {
    // Holds the node through the wait, so that the particle system used below outlives its removal
    // from the scene.
    const NodePtr alive = node().shared_from_this();
    ParticleSystem& particles = alive->getOrAdd<ParticleSystem>();
    particles.play();
    tasks::until([&] { return particles.isStopped() || !particles.running(); });
}

void EFPlayParticle::Play() {
    ParticleSystem& particles = node().getOrAdd<ParticleSystem>();
    // Particles that already play are not restarted, yet the wait is a full duration from now.
    if (particles.isStopped()) particles.play();
    tasks::delay(particles.settings.duration);
}

EfSiegeBGM::EfSiegeBGM() : audiosource(SoundManager::instance().mixer()) {}

void EfSiegeBGM::Play() { playOn(audiosource, SoundManager::instance().clip(kSiegeSound), /*loop=*/true); }

EfVoice::EfVoice() : audiosource(SoundManager::instance().mixer()) {}

void EfVoice::Play(const DataHero& hero, VOICE_ID id, std::function<void()> onCompleted) {
    AudioClipPtr clip;
    if (id == VOICE_ID::ACTKNOWLEDGED)
        clip = SoundManager::instance().pickVoice(SoundNames::Voice::Response, hero.Male());
    if (!clip) return onCompleted();
    m_secondsLeft = clip->seconds();
    playOn(audiosource, std::move(clip), /*loop=*/false);
    m_onCompleted = std::move(onCompleted);
}

void EfVoice::update(float seconds) {
    m_secondsLeft -= seconds;  // without an audio device the source never comes to its end
    // The callback is taken out of the member before it runs, so it is called once and may itself
    // call Play with a new one.
    if (m_onCompleted && (m_secondsLeft <= 0 || !audiosource.isPlaying()))
        std::exchange(m_onCompleted, nullptr)();
}

void EfRotatePingpong::play(Axis axis, float degree, float time) {
    node().getOrAdd<Tweener>().start("rotate_pingpong", {time, Ease::InOutQuart, Repeat::PingPong},
                                     [=, this](float progress) {
                                         Vec3 rotation = node().rotation();
                                         // Only the chosen axis is written, the other two keep
                                         // their angles. With degree 10, half way is 5.
                                         rotation[static_cast<int>(axis)] = degree * progress;
                                         node().setRotation(rotation);
                                     });
}

void obj_effect_fade::onEnable() {
    SpriteRenderer& sprite = node().getOrAdd<SpriteRenderer>();
    node().getOrAdd<Tweener>().start(
        "fade", {0.5f, Ease::Linear, Repeat::PingPong},
        [&sprite](float progress) { sprite.color.a = std::lerp(0.5f, 1.f, progress); });
}

void obj_effect_fade::onDisable() { node().getOrAdd<Tweener>().stopAll(); }

void obj_effect_shake::onEnable() {
    const SpriteRenderer* sprite = node().first<SpriteRenderer>();
    if (!sprite) return;
    node().getOrAdd<Tweener>().start(
        "shake", {0.15f, Ease::Linear, Repeat::PingPong},
        [sprite](float progress) { sprite->node().setPosition(kHop * progress); });
}

void obj_effect_shake::onDisable() { node().getOrAdd<Tweener>().stopAll(); }

void EfUVMoving::fixedUpdate(float seconds) {
    const MeshRenderer* renderer = node().get<MeshRenderer>();
    if (!renderer || !renderer->material) return;
    Material& material = *renderer->material;
    // The last two components move and the first two stay as they are: a Speed of 0.5 adds 0.01 in
    // a step of 0.02 seconds.
    material.set("_MainTexTransform",
                 material.get<Vec4>("_MainTexTransform") + Vec4(0.f, 0.f, Speed * seconds));
}

void EfUpgrade::Play(float interval) {
    const NodePtr alive = node().shared_from_this();
    tasks::delay(interval);
    alive->setActive(false);
}
