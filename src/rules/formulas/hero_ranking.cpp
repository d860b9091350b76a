/*
 * Sorts heroes by one attribute, or picks the best of them. getTopWorkFreeHeroList builds on
 * sortHeroList and sets one skilled hero ahead of the ranking. For an attribute out of range both
 * basic functions log an error and fall back on the order in which the heroes came.
 */
#include "rules/formulas/hero_ranking.h"

#include <algorithm>

#include "base/lists.h"
#include "base/log.h"
#include "state/records/building.h"
#include "state/records/hero.h"

namespace DataHelper {

using CONST::HERO5W;
using CONST::HEROATTR;
using CONST::SKILLID;

// Reorders the caller's own list and returns a reference to it, so a caller who needs the old
// order must pass a copy.
HeroList& sortHeroList(HeroList& heroes, HEROATTR attribute, bool descending) {
    if (attribute < HEROATTR::TONG || attribute > HEROATTR::ZHONG) {
        Log::error("unsupport attr {0}", attribute);
        return heroes;
    }
    const auto valueOf = [=](const DataHero* hero) {
        return attribute == HEROATTR::ZHONG ? hero->Zhong() : hero->attribute(static_cast<HERO5W>(attribute));
    };
    if (descending) sortDescending(heroes, valueOf);
    else sortAscending(heroes, valueOf);
    return heroes;
}

DataHero* getTopHero(const HeroList& heroes, HERO5W attribute) {
    if (heroes.empty()) return nullptr;
    if (attribute < HERO5W::TONG || attribute > HERO5W::MEI) {
        Log::error(" invalid branch :{0}", attribute);
        return heroes.front();
    }
    return std::ranges::max(heroes, {}, [=](const DataHero* hero) { return hero->attribute(attribute); });
}

// The expert uses up one of the places: with a `count` of 3 he is followed by the best two of the
// others.
HeroList getTopWorkFreeHeroList(const DataBuilding& building, HEROATTR attribute, bool descending, int count,
                                SKILLID skill) {
    HeroList others = building.getFreeHero();
    HeroList chosen;
    if (skill != SKILLID::ID_INVALID) {
        const auto expert =
            std::ranges::find_if(others, [=](const DataHero* hero) { return hero->hasSkill(skill); });
        if (expert != others.end()) {
            chosen.push_back(*expert);
            // Without this the ranking below could list him a second time.
            others.erase(expert);
        }
    }
    for (DataHero* hero : sortHeroList(others, attribute, descending)) {
        if (countOf(chosen) < count) chosen.push_back(hero);
    }
    return chosen;
}

}  // namespace DataHelper
