// Whom a force may try to recruit, and with what chance.
#pragma once

#include "state/records/fwd.h"

namespace DataHelper {

/// The building's free heroes, its captives, and then the enemies' officers from the least loyal up.
HeroList getDengyongDestHeroList(const DataBuilding& building);
/// Notes the best recruiter and his chance on each candidate.
void updateBestDengyong(const HeroList& recruiters, const HeroList& candidates);

/// At most 0.9, except for his own wife or when the scenario's script decides.
float calcDengyongRate(const DataHero& recruiter, const DataHero& candidate);
/// The rate with the advert's bonus, and with that of a computer force's level.
float modifyDengyongRateByReward(const DataSubGroup* legion, float rate);
float modifyDengyongRateByGroupLevel(const DataHero& recruiter, float rate);

}  // namespace DataHelper
