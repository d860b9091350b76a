// What conscription, a patrol, a drill and a search yield. No gain is ever negative.
#pragma once

#include "state/records/fwd.h"

namespace DataHelper {

/// Soldiers, up to the city's pool of conscripts.
int calcZhengbing(const DataCity& city, const HeroList& heroes);
/// Public order and morale, up to what is missing. The first officer leads the drill.
int calcXuncha(const DataCity& city, const HeroList& heroes);
int calcTraining(const DataBuilding& building, const HeroList& heroes);

/// Draws the gold that he finds, which is none half of the time.
int calcSousuoGold(const DataHero& hero);

}  // namespace DataHelper
