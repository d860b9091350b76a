/*
 * Plays pooled particle effects and turns models, as steps for longer map animations. A waiting
 * function holds its loan in a local until the particles' duration has passed, and the starting
 * forms run the same function as a separate task so that the caller goes on. Of the two turns, one
 * is tweened onto its heading and the other stops a little short of it. Only the opening burst of
 * a tactic checks visibility itself; for the others that is left to the caller.
 */
#include "map3d/effects/playback.h"

#include <algorithm>
#include <cmath>

#include "base/tasks.h"
#include "engine/anim/tween.h"
#include "engine/effects/particle_system.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/effects/emitters.h"
#include "map3d/map_geometry.h"
#include "ports/sound.h"

using namespace engine;
using CONST::WEAPON;

namespace Fx {
namespace {

constexpr float kChestHeight = 0.7f;

// The height passed in is dropped, so flashes appear at the same level whatever the ground.
Vec3 atChest(Vec3 place) { return {place.x, kChestHeight, place.z}; }

// Only y changes; the model keeps its tilt about x and z.
void turnBetween(Node& model, float angle_start, float angle_end, float share) {
    model.setRotation({model.rotation().x, std::lerp(angle_start, angle_end, share), model.rotation().z});
}

Color colorOf(WEAPON weapon) {
    switch (weapon) {
        case WEAPON::QIANG: return Color::rgb(0x58b4ff);
        case WEAPON::JI: return Color::rgb(0xff5a3c);
        case WEAPON::NU: return Color::rgb(0x4ee0a0);
        case WEAPON::JUNMA: return Color::rgb(0xffc02e);
        default: return Color::rgb(0xf4f8ff);
    }
}

}  // namespace

void start(std::function<void()> step) { tasks::scene().start(std::move(step)); }

bool eitherVisible(GridXY a, GridXY b) { return BigMapEffect::isVisible(a) || BigMapEffect::isVisible(b); }

void sound(BATTLE_EFFECT effect) { ports::sound().PlayBEF(effect); }

void soundBlow(bool critical) { sound(critical ? BATTLE_EFFECT::CRITICAL : BATTLE_EFFECT::ATTACK_NORMAL); }

Lent borrow(POOLITEM kind, Vec3 place) { return BigMapEffect::Inst->pool().getObj(kind, place); }

float durationOf(const Lent& particles) { return particles.as<ParticleSystem>().settings.duration; }

void playOnce(POOLITEM kind, Vec3 place) {
    // The loan must stay in a named local: it has to last through the delay.
    const Lent effect = borrow(kind, place);
    tasks::delay(durationOf(effect));
}

float calcAngle(GridXY from, GridXY to) {
    const Vec3 start = GridToGPos(from);
    const Vec3 end = GridToGPos(to);
    // The z difference is reversed, so headings grow towards -z: a target one unit along +x and
    // one along -z lies at 45 degrees.
    return toDegrees(std::atan2(start.z - end.z, end.x - start.x));
}

float shortTurn(float from, float to) {
    float turn = to - from;
    // Brings the difference into one positive turn: 350 to 10 gives -340, then 20, while 10 to 350
    // gives 340 and is returned as -20. A half turn in either direction comes out as 180. The
    // clamp catches rounding at the ends.
    turn = std::clamp(turn - std::floor(turn / 360.f) * 360.f, 0.f, 360.f);
    return turn > 180.f ? turn - 360.f : turn;
}

void runFrames(float seconds, const std::function<void(float share)>& step) {
    // The time of a frame is added after the wait. With 0.1 s and frames of 0.04 s, the shares are
    // 0, 0.4 and 0.8; with no seconds, `step` is not called at all.
    for (float passed = 0.f; passed < seconds; passed += tasks::deltaTime()) {
        step(std::clamp(passed / seconds, 0.f, 1.f));
        tasks::nextFrame();
    }
}

// A turn ends on its heading.
void turnModelAngle(Node& model, float dest_angle, float interval) {
    const NodePtr node = model.shared_from_this();
    // The start is restated relative to the goal so that a plain interpolation takes the short
    // way: from 350 to 10 it runs from -10 to 10, not back through 180.
    const float start = dest_angle - shortTurn(model.rotation().y, dest_angle);
    tween(interval, Ease::Linear, [&](float share) { turnBetween(*node, start, dest_angle, share); });
}

void RotateHelper(Node& model, float angle_start, float angle_end, float interval) {
    const NodePtr node = model.shared_from_this();
    runFrames(interval, [&](float share) { turnBetween(*node, angle_start, angle_end, share); });
}

void playUnderAttackBlood(Vec3 pos) { playOnce(POOLITEM::UNDERATTACK_BLOOD, atChest(pos)); }

void playAttackArmyLight(Vec3 pos) { playOnce(POOLITEM::ATTACK_ARMY_LIGHT, atChest(pos)); }

void playAttackSheshiLight(Vec3 pos, float angle) {
    const Lent light = borrow(POOLITEM::ATTACK_SHESHI_LIGHT, atChest(pos));
    // A pooled light may still have the heading of its last use, so the rotation is set on every
    // loan.
    light->setRotation({0.f, angle, 0.f});
    tasks::delay(durationOf(light));
}

void startArmyLight(Vec3 pos) {
    start([pos] { playAttackArmyLight(pos); });
}

void startSheshiLight(GridXY from, GridXY target) {
    // The values are copied, as the task may outlast the caller. The light stands on the target
    // and faces along the line from the attacker.
    start([=] { playAttackSheshiLight(GridToGPos(target), calcAngle(from, target)); });
}

void playStartZhanfa(GridXY xy, WEAPON wp) {
    // On a hidden tile this returns at once, with neither sound nor wait.
    if (!BigMapEffect::isVisible(xy)) return;
    const Lent burst = borrow(POOLITEM::STARTZHANFA, GridToGPos(xy));
    // Every particle system of the burst is recoloured on each loan, which replaces the colour of
    // the weapon before.
    for (ParticleSystem* system : burst->all<ParticleSystem>())
        system->settings.colorOverLife = fading(colorOf(wp));
    sound(BATTLE_EFFECT::ZF_START);
    tasks::delay(durationOf(burst));
}

}  // namespace Fx
