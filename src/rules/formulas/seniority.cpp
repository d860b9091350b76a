/*
 * Picks a party's leading officer in one pass, where each officer is compared only with the one
 * leading so far.
 */
#include "rules/formulas/seniority.h"

#include <span>

#include "state/records/hero.h"
#include "state/records/rule_info.h"

namespace DataHelper {
namespace {

// One lead is enough, so of two officers each ahead in something, the later in the list wins.
bool surpassesInAnything(const DataHero& hero, const DataHero& other) {
    return hero.guanzhiInfo->soldier > other.guanzhiInfo->soldier || hero.exp > other.exp ||
           hero.Tong() > other.Tong();
}

}  // namespace

DataHero* FindHighestGuanzhiOrExp(const HeroList& heroes) {
    if (heroes.empty()) return nullptr;
    DataHero* senior = heroes.front();
    for (DataHero* hero : std::span(heroes).subspan(1)) {
        if (hero->isMaster()) return hero;
        if (surpassesInAnything(*hero, *senior)) senior = hero;
    }
    return senior;
}

}  // namespace DataHelper
