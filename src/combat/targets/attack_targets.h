// What an army can strike from where it stands. The checks only read, and are safe on any thread.
#pragma once

#include "state/records/const/places.h"
#include "state/records/fwd.h"
#include "state/records/target_info.h"

namespace ArmyCmd {

/// The enemy armies and facilities within reach of a normal attack: one entry for each tile.
TargetList checkGongji(const DataArmy& army);
/// Whether the army can hit the attacker back with a normal attack.
bool checkAttackBack(const DataArmy& army, const DataArmy& attacker);
/// The neighbours open to a joint attack, each with the `friends` that would join in.
TargetList checkQigong(const DataArmy& army);
/// Whether the army's land weapon can use no tactic at all on this ground.
bool groundForbidsTactics(const DataArmy& army, CONST::TERRAIN ground);
/// The targets of the tactic in slot 0, 1 or 2, if the army stood on `tile` at `from`.
TargetList checkZhanfa(const DataArmy& army, int slot, const TileData& tile, GridXY from);
/// The neighbours that can be challenged to a duel.
TargetList checkDantiao(const DataArmy& army);

}  // namespace ArmyCmd
