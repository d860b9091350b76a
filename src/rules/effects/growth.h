// Heroes grow by what they do. Each operation may wait, for a message to the player or for the screen.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/const/heroes.h"
#include "state/records/fwd.h"

namespace LogicHelper {

/// Merit.
void AddExp(DataHero& hero, int add);

/// Every hundred points raise the attribute by one. Only in a game where heroes grow.
void AddH5Exp(DataHero& hero, CONST::HERO5W attribute, int add);
void AddH5Exp(const DataArmy& army, CONST::HERO5W attribute, int add);

/// Experience with a class of weapons, which may raise the aptitude. Likewise.
void AddWPExp(DataHero& hero, CONST::WEAPONTYPE type, int add);
/// With the class that the army uses where it stands.
void AddWpExp(const DataArmy& army, int add);

}  // namespace LogicHelper
