// The few formulas that the records themselves need, for their limits and their texts.
#pragma once

#include "state/records/const/forces.h"
#include "state/records/const/skills.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// The highest morale of a force's troops; `group` may be null.
int calcMaxQili(const DataGroup* group);

/// The most soldiers that these heroes may lead together.
int calcMaxSoldierByHerolist(const HeroList& heroes);

/// The durability of a building's facility when its own record names none.
int calcFixSheshiMaxHp(const DataSheshi& sheshi);

/// Whether a serving hero of the list has the skill. Captives and free heroes never count.
bool heroListHasSkill(const HeroList& heroes, CONST::SKILLID skill);

CONST::RELATIONLEVEL relation2level(int relation);

}  // namespace DataHelper
