// Who fights a duel, and how hard his blows land.
#pragma once

#include "combat/duel/pk_strategy.h"
#include "state/records/fwd.h"

struct Duelist {
    const DataHero& hero;
    PK_STRATEGY strategy;
};

namespace DataHelper {

/// The target's best fighter, unless he declines: then null.
DataHero* calcAcceptPk(const DataArmy& target, const DataHero& challenger);
/// The officer who would force a duel on the target, or null.
DataHero* calcForcePk(const DataArmy& army, const DataArmy& target);

/// Draws the damage of one blow. `act` is ATTACK for an ordinary one and POW for a power strike.
int calcPkDamageV2(Duelist striker, Duelist struck, PK_STRATEGY act);

/// Draws one of the officers fit to start a duel in a charge. Null when none is.
DataHero* calcQiDantiaoHero(const DataArmy& army);
/// The chance that he does.
float calcQiDantiaoRate(const DataArmy& army, const DataHero& hero, const DataArmy& enemy);
float calcHeroPkValue(const DataHero& hero);

}  // namespace DataHelper
