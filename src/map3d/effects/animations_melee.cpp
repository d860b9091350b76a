/*
 * Stages blows, deaths, ambushes, sorcery and building work as sequences that hold up the calling
 * task until they are over. Each method first returns if its tiles are out of sight, then wraps
 * the army in a Troop and moves that. Attack and building share a pattern of facing, lunging,
 * pausing and going back to the tile. Ambush and sorcery share beset, which times everything by
 * the length of the borrowed effect.
 */
#include "base/random.h"
#include "base/tasks.h"
#include "engine/anim/tween.h"
#include "map3d/effects/animations.h"
#include "map3d/effects/playback.h"
#include "map3d/effects/troop.h"
#include "map3d/map_geometry.h"
#include "map3d/view/army_view.h"
#include "ports/sound.h"
#include "state/records/army.h"

using namespace engine;
using enum CONST::ARMYFORMAT;

namespace {

constexpr float kLungeSeconds = 0.05f;
constexpr float kClashSeconds = 0.5f;
constexpr float kShakingSeconds = 0.5f;
constexpr float kShake = 0.1f;
constexpr float kSpellHeight = 0.9f;
constexpr float kWorkFormingSeconds = 0.2f;

/// The shape of an ambush and of sorcery: `strike` comes when the army has scattered.
void beset(const Troop& victim, POOLITEM kind, BATTLE_EFFECT opening, const std::function<void()>& strike) {
    Lent effect = Fx::borrow(kind, GridToGPos(victim.xy(), kSpellHeight));
    // For an effect of 2 seconds, the delays put the strike 1 second in, the effect's return 1
    // second after that, and the closing of the ranks another half second later.
    const float half = Fx::durationOf(effect) / 2;
    Fx::sound(opening);
    tasks::delay(half);
    victim.playArmyFormat(F_UNDERATTACK_1);
    // Sorcery passes no strike, so an empty function has to be allowed.
    if (strike) strike();
    tasks::delay(half);
    effect.reset();
    tasks::delay(kClashSeconds);
    victim.playArmyFormat(F_DEFAULT);
}

}  // namespace

void MapAnimations::playArmyAttackNormal(const DataArmy& army, GridXY xy, MapObject target, bool critical) {
    // One visible end is enough, so a blow from or into the fog is still played.
    if (!Fx::eitherVisible(army.cxy, xy)) return;
    const Troop attacker(army);
    attacker.playFaceTo(xy);
    attacker.playArmyFormat(F_ATTACK, 0.1f, 0.f);
    attacker.lungeAt(xy, kLungeSeconds);
    // A target that is neither an army nor a building gets no reaction, but the attacker's moves
    // and the sound still play.
    if (target.army()) {
        const Troop defender(*target.army());
        defender.playFaceTo(attacker.xy());
        defender.startHit();
    } else if (target.sheshi()) {
        Fx::startSheshiLight(attacker.xy(), xy);
    }
    Fx::soundBlow(critical);
    tasks::delay(kClashSeconds);
    // The lunge displaced only the figures, so the way back is taken from the army's tile.
    attacker.moveTo(GridToGPos(attacker.xy()), kLungeSeconds);
    attacker.playArmyFormat(F_DEFAULT);
}

void MapAnimations::playArmyDead(const DataArmy& army) {
    if (!isVisible(army.cxy)) return;
    const Troop troop(army);
    const Vec3 place = troop.place();
    tween(kShakingSeconds, Ease::Linear, [&](float progress) {
        // The jolt shrinks with progress: up to 0.1 at the start, 0.05 halfway and nothing at the
        // end. Each one is added to the saved place and not to the current position, so the troop
        // doesn't drift.
        const auto jolt = [&] { return Rng::cosmetic().range(-kShake, kShake) * (1.f - progress); };
        troop.node().setPosition(place + Vec3{jolt(), jolt(), 0.f});
    });
    // The army stands until the rules take it off the map.
    Fx::playOnce(POOLITEM::ARMY_DEAD, GridToGPos(troop.xy()));
}

void MapAnimations::playFubing(const DataArmy& target, bool critical) {
    if (!isVisible(target.cxy)) return;
    const Troop victim(target);
    // The lambda may capture by reference because beset returns only after it has called the
    // strike.
    beset(victim, POOLITEM::FUBING, BATTLE_EFFECT::ATTACK_TUJI, [&] {
        victim.startHit();
        Fx::soundBlow(critical);
    });
}

void MapAnimations::playYaoshu(const DataArmy& target, bool /*critical*/) {
    if (isVisible(target.cxy)) beset(Troop(target), POOLITEM::YAOSHU, BATTLE_EFFECT::YAOSHU, nullptr);
}

void MapAnimations::playShezhi(const DataArmy& builder, GridXY xy, int hpAdded) {
    if (!Fx::eitherVisible(builder.cxy, xy)) return;
    const Troop workers(builder);
    workers.playFaceTo(xy);
    workers.lungeAt(xy, kLungeSeconds);
    workers.playArmyFormat(F_SHEZHI, kWorkFormingSeconds, 0.f);
    ports::sound().PlaySC(STRATEGY_COMMON::DEV);
    tasks::delay(kClashSeconds);
    // Waiting here keeps the workers at the site until the number has been shown.
    playFlyNumber(xy, hpAdded, CONST::FLYNUMBERTYPE::NAIJIU, /*wait=*/true);
    workers.playArmyFormat(F_DEFAULT, kWorkFormingSeconds, 0.f);
    workers.moveTo(GridToGPos(workers.xy()), kLungeSeconds);
}
