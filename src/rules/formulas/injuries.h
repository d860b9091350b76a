// Wounds and deaths in battle, and recovery from them.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// The chance that a volley wounds an officer: it never does.
constexpr float calcNuHurtRate() { return 0.0f; }
/// The chance that the skill MENGZHE wounds this officer of the defending army.
float calcMengzheHurtRate(const DataArmy& defender, const DataHero& hero);
/// The chance that a charge kills him. It may be negative.
float calcQiBattleDeadRate(const DataArmy& attacker, const DataArmy& defender, const DataHero& hero,
                           CONST::ZHANFAID tactic, bool critical);

/// Wounds him. When the wound is mortal his state becomes DEAD, and the rest of his death is the caller's.
void updateHeroHurt(DataHero& hero);

/// The health that he regains in a turn.
int calcHpRecover(const DataHero& hero);

}  // namespace DataHelper
