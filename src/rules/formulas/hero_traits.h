// A hero's age, affinity and strongest points.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// Affinities lie on a circle of this length.
inline constexpr int kAffinityCircle = 150;
inline constexpr int kFarthestAffinity = kAffinityCircle / 2;

/// The distance between two affinities, from 0 to 75.
int calcLikeCycle(int a, int b);
int calcLikeCycle(const DataHero& a, const DataHero& b);

int calcHeroAge(const DataHero& hero);
/// Whether the year lies between his appearance and his death.
bool isTimeAppear(const DataHero& hero);

/// The highest of his five attributes.
int calcBestAttrFromHero(const DataHero& hero);
/// The class of weapons for which he has most aptitude; swords when he has none above C.
CONST::WEAPONTYPE getTopWeaponType(const DataHero& hero);

}  // namespace DataHelper
