// How much the computer values an officer for war and for government.
#pragma once

#include "state/records/fwd.h"

namespace AIHelper {

/// Rates an attribute so that one outstanding officer outweighs several fair ones.
int hero5wCurve(int value);

bool isSkillForWar(const SkillInfo& skill);
bool isSkillForNeizheng(const SkillInfo& skill);

/// Store the rating in `ai_war_value` and `ai_neizheng_value`.
void calcHeroWarValue(DataHero& hero);
void calcHeroNeizhengValue(DataHero& hero);

}  // namespace AIHelper
