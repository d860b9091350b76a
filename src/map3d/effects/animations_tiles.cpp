/*
 * Plays effects that belong to a tile: standing fires, one-off lights, dust, splashes, explosions
 * and fireworks. Fires are the only ones with lasting state: m_fire_active keeps one borrowed
 * effect per encoded tile from lightFire until putOutFire takes it out. The others skip tiles out
 * of view, and those that borrow an effect themselves hold it for the length of the call.
 */
#include "base/log.h"
#include "base/random.h"
#include "base/tasks.h"
#include "engine/effects/particle_system.h"
#include "map3d/effects/animations.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/effects/components.h"
#include "map3d/effects/explosion.h"
#include "map3d/effects/missiles.h"
#include "map3d/effects/playback.h"
#include "map3d/map_geometry.h"

using namespace engine;

namespace {

constexpr float kDyingFlamesSeconds = 0.2f;
constexpr float kSettlingDustSeconds = 0.5f;
constexpr float kQiliHeight = 0.1f;
// The LUOLEI template lowers its ring by the same 0.9, so 0.9 - 0.9 = 0 puts it on the ground;
// change the two together.
constexpr float kThunderHeight = 0.9f;
constexpr float kFireworkHeight = 3.f;
constexpr int kFireworkScatter = 3;

void playOnTile(POOLITEM kind, GridXY xy, float height = 0.f) {
    if (BigMapEffect::isVisible(xy)) Fx::playOnce(kind, GridToGPos(xy, height));
}

}  // namespace

// The fire is recorded even on a tile out of view, where only the sound is left out. A second call
// for a burning tile logs a warning and changes nothing.
void MapAnimations::lightFire(GridXY xy) {
    if (m_fire_active.contains(xy.Encode())) return Log::warning(xy.ToString() + " already fired");
    m_fire_active[xy.Encode()] = Fx::borrow(POOLITEM::FIRE3, GridToGPos(xy));
    if (isVisible(xy)) Fx::sound(BATTLE_EFFECT::FIRE);
}

// The dying flames leave the table at once, so that a fire lit there meanwhile is a new one and stays.
void MapAnimations::putOutFire(GridXY xy, bool wait) {
    auto entry = m_fire_active.extract(xy.Encode());
    if (!entry) return Log::warning(xy.ToString() + " not existed to disbale");
    // Out of view nobody sees the flames die, so the extracted entry is dropped here and its
    // effect with it.
    if (!isVisible(xy)) return;
    // The effect moves into shared ownership because the task may still run after this function
    // and its entry are gone.
    const auto dieDown = [fire = std::make_shared<Lent>(std::move(entry.mapped()))] {
        fire->as<ParticleSystem>().stop();
        tasks::delay(kDyingFlamesSeconds);
        fire->reset();
    };
    wait ? dieDown() : Fx::start(dieDown);
}

void MapAnimations::playAddQili(GridXY xy) { playOnTile(POOLITEM::QILI_ADD, xy, kQiliHeight); }

void MapAnimations::playJunyuetai(GridXY xy) { playOnTile(POOLITEM::JUNYUETAI_EFFECT, xy); }

void MapAnimations::playUpgrade(GridXY xy) { playOnTile(POOLITEM::UPGRADE, xy); }

void MapAnimations::playSheshiCompleted(GridXY xy) { playOnTile(POOLITEM::SHESHI_COMPLETED, xy); }

void MapAnimations::playZhanfaFail(GridXY xy) { playOnTile(POOLITEM::ZHANFAFAIL, xy); }

void MapAnimations::playLuolei(GridXY xy) {
    if (isVisible(xy)) Fx::sound(BATTLE_EFFECT::LEIJI);
    playOnTile(POOLITEM::LUOLEI, xy, kThunderHeight);
}

void MapAnimations::playHitDust(GridXY xy) {
    if (!isVisible(xy)) return;
    const Lent dust = Fx::borrow(POOLITEM::HITDUST, GridToGPos(xy));
    // Keeps the dust borrowed until its particles have settled; returning sooner would take it
    // away in mid-air.
    tasks::delay(Fx::durationOf(dust) + kSettlingDustSeconds);
}

void MapAnimations::playSplash(GridXY xy) {
    if (!isVisible(xy)) return;
    const Lent splash = Fx::borrow(POOLITEM::SPLASH_LAUNCHER, GridToGPos(xy));
    splash.as<EfSplashLauncher>().Play();
}

void MapAnimations::playExplosion(GridXY xy, float scale) {
    if (!isVisible(xy)) return;
    const Lent explosion = Fx::borrow(POOLITEM::EXPLOSION, GridToGPos(xy));
    explosion.as<EfExplosion>().Play(scale);
}

void MapAnimations::playFirework(GridXY xy, int amount) {
    if (!isVisible(xy)) return;
    const Lent firework = Fx::borrow(POOLITEM::FIREWORK, GridToGPos(xy));
    const auto shift = [] { return Rng::cosmetic().range(-kFireworkScatter, kFireworkScatter); };
    // One borrowed node serves all the bursts and is moved to a new random spot before each. An
    // amount of zero or less plays none.
    for (int i = 0; i < amount; ++i) {
        firework->setPosition(GridToGPos(xy, kFireworkHeight) + Vec3{shift(), 0, shift()});
        firework.as<EfFireWork>().Play();
    }
}
