// How far armies, facilities and auras reach. These only read, and are safe on any thread.
#pragma once

#include <vector>

#include "state/map/map_object.h"
#include "state/records/const/armies.h"
#include "state/records/const/skills.h"

namespace BattleHelper {

/// In steps on the grid.
struct AttackRange {
    int max = 0;
    int min = 0;

    friend bool operator==(AttackRange, AttackRange) = default;
};

/// Of a tactic, or with `ID_INVALID` of a normal attack. A tactic that the army lacks reaches nothing.
AttackRange getAttackRange(const DataArmy& army, bool onLand, CONST::ZHANFAID tactic);
bool inNormalAttackRange(const DataArmy& army, GridXY xy);
/// The tiles that a facility fires on: one further out for a building with the skill YUANJIAN.
const std::vector<GridXY>& firingRing(const DataSheshi& sheshi);
/// Whether the facility's ring of fire, as it was laid out, holds the tile; far arrows are not counted.
bool inSheshiAttackRange(const DataSheshi& sheshi, GridXY xy);
/// Whether `dest` can strike back at an attacker who stands on `sourceXy`.
bool canAttackBack(MapObject source, GridXY sourceXy, MapObject dest);
/// Whether the army has the skill, or a friendly army in good order within `range` does.
/// The computer's auras reach further in a harder game.
bool inSkillRangeOf(const DataArmy& army, CONST::SKILLID skill, int range);

}  // namespace BattleHelper
