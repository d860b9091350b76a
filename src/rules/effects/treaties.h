// What an envoy's mission changes between two forces, and what follows the end of a treaty.
#pragma once

#include <functional>

#include "state/records/fwd.h"

namespace LogicHelper {

// All `do` operations but `doRelationChange` wait. `succ` is the caller's verdict on the mission.

/// A gift arrives.
void doQinshan(DataHero& envoy, DataGroup& target);
/// A cease-fire or an alliance is proposed. The envoy carries the gold, which changes hands only on success.
void doTingzhan(DataHero& envoy, DataGroup& target, int gold, int xuns, bool succ);
void doTongmeng(DataHero& envoy, DataGroup& target, int gold, bool succ);
/// `source` breaks its alliance with `dest`.
void doTongmengBingqi(DataGroup& source, DataGroup& dest);

/// Once no treaty binds the two, strands the armies of `source` in the areas of `other`, and removes its
/// military facilities there.
void doRelationChange(const DataGroup& source, const DataGroup& other);
/// The same whatever binds them, and for the facilities that `razed` accepts.
void expelFromLands(const DataGroup& guest, const DataGroup& host,
                    const std::function<bool(DataSheshi&)>& razed);

/// Whether `helping` borders on `target`, is at war with it, and has not yet agreed to attack it for that
/// force.
bool checkCanYuanjunAttack(const DataBuilding& asking, const DataBuilding& helping,
                           const DataBuilding& target);
/// On success `asking` pays as much of the gold as it has.
void doYuanjun(DataHero& envoy, DataBuilding& asking, DataBuilding& helping, const DataBuilding& target,
               int gold, bool succ);

/// A debate; true when the first hero wins. A computer's hero starts in full health.
bool doShezhan(DataHero& hero1, DataHero& hero2);

}  // namespace LogicHelper
