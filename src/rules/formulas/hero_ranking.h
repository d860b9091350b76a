// Ranks and picks heroes by an attribute. Equals keep their order.
#pragma once

#include "state/records/const/heroes.h"
#include "state/records/const/skills.h"
#include "state/records/fwd.h"

namespace DataHelper {

HeroList& sortHeroList(HeroList& heroes, CONST::HEROATTR attribute, bool descending);
/// Null for an empty list.
DataHero* getTopHero(const HeroList& heroes, CONST::HERO5W attribute);

/// The first `count` of the building's officers at leisure. The first who has `skill` comes before all.
HeroList getTopWorkFreeHeroList(const DataBuilding& building, CONST::HEROATTR attribute, bool descending,
                                int count, CONST::SKILLID skill = {});

}  // namespace DataHelper
