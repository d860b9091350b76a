// The officer who speaks to the player for his force.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

/// The adviser if he is at leisure, else some idle officer of the first legion. Null when nobody is.
DataHero* getGroupAdviser(const DataGroup& group);

/// Waits for his greeting at the start of the turn.
void playTurnTalk(const DataGroup& group);

/// Notes the enemy armies in the force's areas. With `report`, waits while he points out the new ones.
void advReportEnemyArmyInsigh(DataGroup& group, bool report);

}  // namespace LogicHelper
