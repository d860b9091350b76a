// What fire and ambush destroy, and how long fire and confusion last.
#pragma once

#include "state/map/map_object.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// The soldiers that burn. `arsonist` is null for a fire that nobody has just lit.
int CalcHuoDamage(const DataArmy* arsonist, MapObject burning);
/// Draws the durability that burns.
int CalcHuoNaijiuDamage();
/// Draws the turns that a fire lit by this object lasts.
int CalcFireTurns(MapObject source);

int CalcFubingDamage(const DataArmy& army, const DataArmy& target);
/// The chance that a successful ambush also confuses its target.
constexpr float CalcFubingConfuse() { return 0.3f; }

/// Draws the turns for which the army confuses or misleads the target.
int calcBadCount(const DataArmy& army, const DataArmy& target);

}  // namespace DataHelper
