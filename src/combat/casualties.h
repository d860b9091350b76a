// Officers wounded, killed or called out by a tactic. All of these wait.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/fwd.h"

namespace BattleHelper {

/// The three strikes: an arrow, the skill MENGZHE, and a charge. Each is true when the commander died of it;
/// the caller then destroys his army.
bool doNuHurt(DataArmy& source, DataArmy& dest);
bool doMengzheKill(DataArmy& source, DataArmy& dest, CONST::ZHANFAID tactic);
bool doQiKill(DataArmy& source, DataArmy& dest, CONST::ZHANFAID tactic, bool critical);

/// A charge in one of the player's battles may end in a duel. True when one was fought.
bool doQiForcePk(DataArmy& source, DataArmy& dest);

/// Announces the officer's death and carries it out. True when he commanded the army, which is then lost.
bool doBattleDead(DataArmy& army, DataHero& hero);

}  // namespace BattleHelper
