/*
 * Turns the officers' attributes into the yield of a city command. Conscription, patrol and drill
 * each sum one attribute, scale it and cut the gain to the room that is left, while a search draws
 * its result at random. Nothing is applied here: the records are read only, and the caller adds
 * the gain.
 */
#include "rules/formulas/city_yields.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/random.h"
#include "rules/formulas/hero_traits.h"
#include "state/records/basic_rules.h"
#include "state/records/building.h"
#include "state/records/cfg/battle.h"
#include "state/records/cfg/limits.h"
#include "state/records/hero.h"

namespace DataHelper {

using CONST::HERO5W;
using CONST::SKILLID;

namespace {

constexpr int kBaseConscripts = 1000;
constexpr int kOrderPerLevy = 20;  // each such step of public order counts the officers' charm once more
constexpr float kCommandPerOrder = 28.0f;
constexpr int kBaseOrder = 2;
constexpr int kSoldiersPerDrillStep = 2000;
constexpr int kBaseDrillDivisor = 20;
constexpr int kBaseMorale = 3;
constexpr float kGoldFindRate = 0.5f;

int sumOf(const HeroList& heroes, HERO5W attribute) {
    int sum = 0;
    for (const DataHero* hero : heroes) sum += hero->attribute(attribute);
    return sum;
}

// Raised to nothing, then lowered to the room: above its limit already, the value falls back to it.
int gainWithin(int gain, int room) { return std::min(std::max(gain, 0), room); }

}  // namespace

int calcZhengbing(const DataCity& city, const HeroList& heroes) {
    // Public order 50 gives 50 / 20 + 1 = 3 levies, so a total charm of 150 brings 450 + 1000 =
    // 1450 men.
    const int levies = city.zhian / kOrderPerLevy + 1;
    int recruits = sumOf(heroes, HERO5W::MEI) * levies + kBaseConscripts;
    // The skill multiplies the base number too, but the pool still limits the result.
    if (heroListHasSkill(heroes, SKILLID::MINGSHENG))
        recruits = toInt(Cfg::SKILL_EFFECT::MINGSHENG_SOLDIER_MULT * recruits);
    return gainWithin(recruits, city.bingyi);
}

int calcXuncha(const DataCity& city, const HeroList& heroes) {
    const int gain = toInt(sumOf(heroes, HERO5W::TONG) / kCommandPerOrder + kBaseOrder);
    return gainWithin(gain, Cfg::CITY::MAX_ZHIAN - city.zhian);
}

int calcTraining(const DataBuilding& building, const HeroList& heroes) {
    // The first officer's prowess is added on top of the sum that already holds it.
    const int prowess = sumOf(heroes, HERO5W::WU) + (heroes.empty() ? 0 : heroes.front()->Wu());
    // With 10000 soldiers the divisor is 5 + 20 = 25, so a prowess of 250 gives 10 + 3 = 13.
    const int gain = prowess / (building.soldier / kSoldiersPerDrillStep + kBaseDrillDivisor) + kBaseMorale;
    return gainWithin(gain, building.MaxQili() - building.qili);
}

int calcSousuoGold(const DataHero& hero) {
    // The amount is drawn only after a success, so a failed search takes one draw from the rules'
    // generator and a successful one takes more.
    if (Rng::rules().value() > kGoldFindRate) return 0;
    return Rng::rules().range(1, calcBestAttrFromHero(hero));
}

}  // namespace DataHelper
