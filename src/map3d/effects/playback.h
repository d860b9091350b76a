// The small steps that the map's animations share: gates, borrowing, turning, and the flashes of blows.
#pragma once

#include <functional>

#include "map3d/effects/effect_pool.h"
#include "state/map/grid_xy.h"
#include "state/records/const/armies.h"
#include "state/records/sound_ids.h"

namespace Fx {

/// Runs a step alongside the caller. It may outlast the caller, so it captures by value.
void start(std::function<void()> step);

bool eitherVisible(GridXY a, GridXY b);
void sound(BATTLE_EFFECT effect);
void soundBlow(bool critical);

[[nodiscard]] Lent borrow(POOLITEM kind, engine::Vec3 place);
float durationOf(const Lent& particles);
/// Waits while the particles of this kind play once.
void playOnce(POOLITEM kind, engine::Vec3 place);

/// The heading in degrees: 0 to the east, 90 to the south.
float calcAngle(GridXY from, GridXY to);
/// From -180 to 180.
float shortTurn(float from, float to);
/// Waits while the node turns to a heading by the short way.
void turnModelAngle(engine::Node& model, float dest_angle, float interval);
/// Calls `step` with the share of `seconds` passed as each frame begins, while some are left. Nothing snaps
/// to the end: the last share falls short of 1 by about a frame.
void runFrames(float seconds, const std::function<void(float share)>& step);
/// Waits while the node sweeps from one heading towards the other, however many turns that makes. It stops
/// where the last frame left it, short of the end.
void RotateHelper(engine::Node& model, float angle_start, float angle_end, float interval);

// These wait, and have no gate.
void playUnderAttackBlood(engine::Vec3 pos);
void playAttackArmyLight(engine::Vec3 pos);
void playAttackSheshiLight(engine::Vec3 pos, float angle);

void startArmyLight(engine::Vec3 pos);
void startSheshiLight(GridXY from, GridXY target);

/// Waits for the burst with which a tactic begins, in the colour of the weapon.
void playStartZhanfa(GridXY xy, CONST::WEAPON wp);

}  // namespace Fx
