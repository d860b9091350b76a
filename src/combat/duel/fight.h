// The exchange of blows in a duel.
#pragma once

#include "combat/duel/pk_hero.h"

namespace PKManager {

/// Waits until one of the two has no health left, or the actions have run out. `commanded` is the side whose
/// stance the player chooses, and which the other answers; without one both stances change by chance.
void DoPk(PkHero& a, PkHero& b, PkHero* commanded);

void showGauges(const PkHero& side);

}  // namespace PKManager
