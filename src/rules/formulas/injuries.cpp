/*
 * Gives the odds of wounds and deaths, applies a wound, and tells how fast health returns. The
 * rate functions change nothing and draw nothing; updateHeroHurt is the one that draws and writes
 * to the hero. Age works both ways: it lengthens the wounds and slows the recovery.
 */
#include "rules/formulas/injuries.h"

#include <algorithm>

#include "base/dbg.h"
#include "base/numeric.h"
#include "base/random.h"
#include "rules/formulas/hero_traits.h"
#include "state/records/army.h"
#include "state/records/cfg/limits.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"

namespace DataHelper {

using CONST::BATTLE_DEAD;
using CONST::HEROHURTLEVEL;
using CONST::HEROSTATE;
using CONST::HEROXINGGE;
using CONST::SKILLID;
using CONST::ZHANFAID;

namespace {

constexpr float kMengzheHurtRate = 0.3f;
constexpr int kShortestWound = 3;
constexpr int kLongestWound = 50;

// HUWEI protects the officers of the whole army, QIANGYUN just the hero who has it.
bool isShielded(const DataHero& hero, const DataArmy& army) {
    return army.hasSkill(SKILLID::HUWEI) || hero.hasSkill(SKILLID::QIANGYUN);
}

// The single best Wu or Tong among the officers counts, not their sum. An army without officers
// has 0.
int mightOf(const DataArmy& army) {
    int might = 0;
    for (const DataHero* hero : army.herolist) might = std::max({might, hero->Wu(), hero->Tong()});
    return might;
}

// In percent. A margin of exactly 7 counts like none at all.
int perilByMargin(int margin) {
    if (margin > 12) return 1;
    if (margin >= 8) return 0;
    return margin >= 2 && margin <= 6 ? -1 : -3;
}

int recoveryAt(int age) {
    if (age < 20) return 20;
    if (age < 30) return 18;
    if (age < 40) return 15;
    return age < 50 ? 13 : 10;
}

}  // namespace

float calcMengzheHurtRate(const DataArmy& defender, const DataHero& hero) {
    return isShielded(hero, defender) ? 0.0f : kMengzheHurtRate;
}

float calcQiBattleDeadRate(const DataArmy& attacker, const DataArmy& defender, const DataHero& hero,
                           ZHANFAID tactic, bool critical) {
    const BATTLE_DEAD deaths = Datacenter::curGame->setting.bdead;
    if (deaths == BATTLE_DEAD::NONE || (tactic != ZHANFAID::TUJI && tactic != ZHANFAID::TUJIN)) return 0.0f;
    if (isShielded(hero, defender) || defender.isRobber()) return 0.0f;

    // The parts are added as whole percents. A margin of 15, a critical TUJIN, HIGH deaths and a
    // MANGZHUANG victim make 1 + 2 + 2 + 2 + 1 = 8, a rate of 0.08. A XIAOXIN victim at a margin
    // of 0, with none of the additions, comes to -0.04.
    int percent = perilByMargin(mightOf(attacker) - mightOf(defender));
    if (critical) percent += 2;
    if (deaths == BATTLE_DEAD::HIGH) percent += 2;
    if (tactic == ZHANFAID::TUJIN) percent += 2;
    if (hero.Xingge() == HEROXINGGE::XIAOXIN) percent -= 1;
    if (hero.Xingge() == HEROXINGGE::MANGZHUANG) percent += 1;
    return percent / 100.0f;
}

void updateHeroHurt(DataHero& hero) {
    // The upper bound grows with age: 20 at the age of 40, and 50 from the age of 100.
    const int turns = Rng::rules().range(kShortestWound, std::min(calcHeroAge(hero) / 2, kLongestWound));
    hero.setHurtXuns(hero.hurt_xuns + turns);
    // New wounds add to the old, so several light ones can kill together. The total is tested
    // after setHurtXuns has stored it. With deaths set to NONE it can pass the limit without
    // killing.
    if (Datacenter::curGame->setting.bdead != BATTLE_DEAD::NONE &&
        hero.hurt_xuns >= Cfg::HERO::HURT_XUNS_TO_DEAD)
        hero.state = HEROSTATE::DEAD;
    Dbg::ArmyLog("{0} got hurt {1} now:{2},{3}", hero.DebugName(), turns, hero.hurt_xuns, hero.state);
}

// Age sets the base, for instance 13 at the age of 45, and the level of the wound scales it. An
// unhurt hero gets the full base.
int calcHpRecover(const DataHero& hero) {
    const int recovery = recoveryAt(calcHeroAge(hero));
    switch (hero.HurtLevel()) {
        case HEROHURTLEVEL::LOW: return toInt(recovery * Cfg::HERO::HURT_LOW_5W_MULTI);
        case HEROHURTLEVEL::HEAVY: return toInt(recovery * Cfg::HERO::HURT_HEAVY_5W_MULTI);
        case HEROHURTLEVEL::DANGER: return toInt(recovery * Cfg::HERO::HURT_DANGER_5W_MULTI);
        default: return recovery;
    }
}

}  // namespace DataHelper
