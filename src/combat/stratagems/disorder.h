// The two ways in which one army throws another into disorder. Both wait.
#pragma once

#include "state/records/fwd.h"

namespace BattleHelper {

/// What befell the army, which it cries out before it falls into disorder.
enum class Setback {
    Stratagem,     // it has been tricked
    LostChampion,  // its best officer has lost a duel
};

/// A false report: `dest` turns for home.
void applyWeibao(DataArmy& source, DataArmy& dest, Setback why);
/// Confusion: `dest` stands helpless.
void applyRaoluan(DataArmy& source, DataArmy& dest, Setback why);
/// As the stratagems play them.
void applyWeibao(DataArmy& source, DataArmy& dest);
void applyRaoluan(DataArmy& source, DataArmy& dest);

}  // namespace BattleHelper
