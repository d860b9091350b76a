/*
 * Derives simple facts about a hero from his record and, for age and presence, from the year of
 * the current game, so Datacenter::curGame must be set before those two are called. Nothing is
 * stored.
 */
#include "rules/formulas/hero_traits.h"

#include <algorithm>
#include <cstdlib>

#include "base/numeric.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"

namespace DataHelper {

using CONST::WEAPONCAP;
using CONST::WEAPONTYPE;

// Past the far side of the circle the distance starts again from 1: it does not shrink back.
int calcLikeCycle(int a, int b) {
    // Affinities 10 and 90 are 80 apart, which counts as 5; a distance of exactly 75 stays 75.
    const int distance = std::abs(a - b);
    return distance > kFarthestAffinity ? distance - kFarthestAffinity : distance;
}

int calcLikeCycle(const DataHero& a, const DataHero& b) { return calcLikeCycle(a.Like(), b.Like()); }

int calcHeroAge(const DataHero& hero) { return Datacenter::curGame->setting.year - hero.heroinfo->byear; }

bool isTimeAppear(const DataHero& hero) {
    const int year = Datacenter::curGame->setting.year;
    // The year of appearance counts, the year of death does not.
    return year >= hero.Ayear() && year < hero.Dyear();
}

int calcBestAttrFromHero(const DataHero& hero) {
    return std::max({hero.Tong(), hero.Wu(), hero.Zhi(), hero.Zheng(), hero.Mei()});
}

WEAPONTYPE getTopWeaponType(const DataHero& hero) {
    // The position in wpcap is the value of the weapon type, so the two orders must agree. Of
    // equal aptitudes the first wins.
    const auto best = std::ranges::max_element(hero.wpcap);
    if (*best <= toInt(WEAPONCAP::C)) return WEAPONTYPE::JIAN;
    return static_cast<WEAPONTYPE>(best - hero.wpcap.begin());
}

}  // namespace DataHelper
