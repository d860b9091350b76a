// The end of an army in the field.
#pragma once

#include "state/map/map_object.h"
#include "state/records/const/armies.h"
#include "state/records/fwd.h"

namespace LogicHelper {

/// The army is wiped out by an army, a facility or neither. The victor is rewarded and may take a captive,
/// and the other officers flee home. Waits; an executed ruler may end the game. An army dies only once.
void doArmyDead(DataArmy& army, MapObject source = {}, CONST::ZHANFAID tactic = CONST::ZHANFAID::ID_INVALID);

/// A handful of men deep in enemy land may panic, scatter, or lose their commander. Waits.
void punish1Soldier(DataArmy& army);

/// Disbands it without a battle: its captives are released and its officers become free heroes.
void freeArmy(DataArmy& army);
/// Takes it off the map and out of the store, and nothing else. Officers still in it are put back home, and
/// captives into its home's prison.
void removeArmy(DataArmy& army);

}  // namespace LogicHelper
