/*
 * Decides who fights a duel and how hard each blow lands. A duel can be forced after comparing the
 * two armies' scores, or break out in a charge, where one fit officer is drawn and his chance is
 * worked out separately. An officer's personality sets the limits for both ways and for accepting
 * a challenge. Picking the officer for a charge and striking a blow use random numbers; the other
 * decisions follow from the state alone.
 */
#include "rules/formulas/duels.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/lists.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/platform.h"
#include "base/random.h"
#include "state/records/army.h"
#include "state/records/hero.h"

namespace DataHelper {

using CONST::HERO5W;
using CONST::HEROHURTLEVEL;
using CONST::HEROXINGGE;
using CONST::ITEMATTR;

namespace {

constexpr int kLeastChampionWu = 70;
constexpr int kPeerlessWu = 95;
constexpr int kGreatestLead = 2500;  // in soldiers: an army further ahead has no need of a duel
constexpr int kGreatestHandicap = 30;

/// How an officer's personality bears on duels.
struct Nerve {
    int tolerance;  // he takes on a challenger who is better by no more than this
    int leastHp;    // for starting one
    int eagerness;  // in percent
};

Nerve nerveOf(const DataHero& hero) {
    switch (hero.Xingge()) {
        case HEROXINGGE::XIAOXIN: return {0, 80, 0};
        case HEROXINGGE::LENGJING: return {1, 70, 0};
        case HEROXINGGE::GANGDAN: return {2, 60, 1};
        case HEROXINGGE::MANGZHUANG: return {3, 50, 3};
        // The remaining personalities accept any challenger and have no minimum health.
        default: return {std::numeric_limits<int>::max(), 0, 0};
    }
}

bool outnumbers(const DataArmy& army, const DataArmy& enemy, int greatestLead) {
    // Either test suffices: 6000 against 2900 is more than double, and 9000 against 6400 leads by
    // 2600.
    return army.soldier > 2 * enemy.soldier || army.soldier - enemy.soldier > greatestLead;
}

float pkValueOf(const DataArmy& army) {
    float sum = 0;
    for (const DataHero* hero : army.herolist) sum += calcHeroPkValue(*hero);
    return sum;
}

float strikeFactor(PK_STRATEGY strategy, PK_STRATEGY act) {
    switch (strategy) {
        case PK_STRATEGY::ATTACK: return 1.2f;
        case PK_STRATEGY::DEFEND: return 0.8f;
        // This strategy pays off only on the power strike itself and weakens the ordinary blows.
        case PK_STRATEGY::POW: return act == PK_STRATEGY::ATTACK ? 0.8f : 1.5f;
        default: return 1.0f;
    }
}

float guardFactor(PK_STRATEGY strategy) {
    if (strategy == PK_STRATEGY::ATTACK) return 0.8f;
    return strategy == PK_STRATEGY::DEFEND ? 1.2f : 1.0f;
}

}  // namespace

DataHero* calcAcceptPk(const DataArmy& target, const DataHero& challenger) {
    // `std::ranges::max` must not be given an empty range.
    if (target.herolist.empty()) return nullptr;
    DataHero* champion = std::ranges::max(target.herolist, {}, &DataHero::CalcPkScore);
    // A challenger of 92 against a champion of 90 is 2 ahead: XIAOXIN and LENGJING decline,
    // GANGDAN accepts. A weaker challenger gives a negative number and is never declined.
    const int handicap = challenger.CalcPkScore() - champion->CalcPkScore();
    return handicap > nerveOf(*champion).tolerance ? nullptr : champion;
}

DataHero* calcForcePk(const DataArmy& army, const DataArmy& target) {
    const auto isTimid = [](const DataHero* hero) { return hero->Xingge() == HEROXINGGE::XIAOXIN; };
    // This is also true of an empty army, which therefore leaves here before the champion is
    // dereferenced.
    if (std::ranges::all_of(army.herolist, isTimid)) return nullptr;
    DataHero* champion = army.getTopHero(HERO5W::WU);
    // One less than in a charge: a lead of exactly 2500 soldiers already rules out a forced duel,
    // but not one in a charge.
    if (champion->hp < nerveOf(*champion).leastHp || outnumbers(army, target, kGreatestLead - 1))
        return nullptr;

    const int score = army.calcPkScore();
    const int targetScore = target.calcPkScore();
    Log::info("pk score a={0},b={1}", score, targetScore);
    // An army may be up to 30 points behind: 150 against 180 still goes ahead, 149 does not.
    return score + kGreatestHandicap < targetScore ? nullptr : champion;
}

int calcPkDamageV2(Duelist striker, Duelist struck, PK_STRATEGY act) {
    // Prowess of 90 against 60 gives 15. With a luck of 6, an ATTACK strategy and a neutral
    // opponent the blow does 1.2 * 31 = 37.2, rounded up to 38 if no items count.
    const float skill = 10.0f * striker.hero.Wu_pk() / std::max(struck.hero.Wu_pk(), 1);
    const float luck = Rng::rules().range(0.0f, skill);
    float damage = strikeFactor(striker.strategy, act) * (skill + luck + 10) / guardFactor(struck.strategy);
    // Items are applied after the strategies, which therefore do not scale them.
    damage += striker.hero.getItemAttrVal(ITEMATTR::PK_ADD_DAMAGE);
    damage -= struck.hero.getItemAttrVal(ITEMATTR::PK_MINUS_DAMAGE);
    return ceilToInt(damage);
}

DataHero* calcQiDantiaoHero(const DataArmy& army) {
    const HeroList fit = filtered(army.herolist, [](const DataHero* hero) {
        return hero->HurtLevel() == HEROHURTLEVEL::NONE && hero->Wu() >= kLeastChampionWu;
    });
    return fit.empty() ? nullptr : randomOneInList(fit);
}

float calcQiDantiaoRate(const DataArmy& army, const DataHero& hero, const DataArmy& enemy) {
    if (Platform::inEditor()) return 1.0f;
    const Nerve nerve = nerveOf(hero);
    if (hero.hp < nerve.leastHp || outnumbers(army, enemy, kGreatestLead)) return 0.0f;
    // Here the officers' values are summed, so a larger staff can make up for weaker fighters.
    if (pkValueOf(army) < pkValueOf(enemy) - kGreatestHandicap) return 0.0f;
    // Both terms are percentages: a value of 5 and an eagerness of 3 make a chance of 0.08.
    return (calcHeroPkValue(hero) + nerve.eagerness) / 100;
}

float calcHeroPkValue(const DataHero& hero) {
    const std::int64_t wu = hero.Wu();
    // Prowess counts squared, health only linearly: 90 with 100 health gives 8100 * 300 *
    // 0.0000025, about 6.1.
    const float value = wu * (hero.hp + 200) * wu * 0.00005f * 0.05f;
    // All but rulers and officers of at least 95 lose one point, so the 6.1 becomes 5.1.
    return hero.isMaster() || wu >= kPeerlessWu ? value : value - 1;
}

}  // namespace DataHelper
