// An army's fighting values, derived from its officers, its weapons and its force's techniques.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// Recomputes name, attack, defence, movement, tactics, building speed and auras, and sorts the leader first.
/// Call it whenever an army's officers, weapons or force have changed.
void calcArmyAttr(DataArmy& army);

/// `calcArmyAttr` of every army of the force: after its officers' offices or its techniques have changed.
void calcArmyAttrOf(const DataGroup& group);

/// Lets the scenario's script replace the computed values. `calcArmyAttr` does this too; it is needed by
/// itself only when the script starts after the armies were computed.
void applyScriptedArmyAttr(DataArmy& army);

// A partner moves the leader's value towards his own by the difference over one of these.
inline constexpr int kFamilyDivisor = 1;
inline constexpr int kFriendDivisor = 2;
inline constexpr int kStrangerDivisor = 4;
inline constexpr int kFoeDivisor = 9999;

/// How poorly two officers work together: the divisor of what one adds to the other. From 1 (family) up.
int calcRelationValue(const DataHero& a, const DataHero& b);

/// The most soldiers that these officers can lead out of the building with this weapon.
int calcCanUseMaxSoldier(const DataBuilding& building, CONST::WEAPON wp, const HeroList& heroes);

}  // namespace DataHelper
