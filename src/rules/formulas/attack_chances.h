// The chances of tactics, critical hits and assists, and the morale that a stratagem costs.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/fwd.h"
#include "state/records/target_info.h"

namespace DataHelper {

float calcZhanfaSuccRate(const DataArmy& army, CONST::ZHANFAID tactic);
/// May lie below 0 or above 1.
float calcCriticalSuccRate(const DataArmy& army);
/// The chance that the neighbour joins the army's attack.
float calcAssistAttackRate(const DataArmy& army, const DataArmy& neighbour);

/// The cost after the skill BAICHU, whose effect the scenario may set.
int calcQiliBySkill(const DataArmy& army, int cost);

/// The first entry that aims at the object, or null.
const TargetInfo* findObjInTiList(const TargetList& targets, MapObject object);

}  // namespace DataHelper
