/*
 * Computes what fire, ambush and disorder do to their targets: the harm, the losses and the turns
 * they last. Each function only returns a number; applying it is left to the caller. CalcFireTurns
 * and calcBadCount draw on Rng::rules(), so a second call may give a different result.
 */
#include "rules/formulas/stratagem_damage.h"

#include <algorithm>

#include "base/misc.h"
#include "base/random.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg/battle.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"

namespace DataHelper {

using CONST::HERO5W;
using CONST::SHESHICLASS;
using CONST::SKILLID;

namespace {

constexpr int kDurabilitySpread = 10;
constexpr int kShortestFire = 2;
constexpr int kLongestFire = 3;
constexpr int kLongestDisorder = 2;  // before the edge in intelligence
constexpr int kZhiPerExtraTurn = 10;
constexpr int kMostExtraTurns = 3;

// The order decides: an army with both TENGJIA and HUOSHEN burns double instead of not at all.
int burnsIn(const DataArmy& army) {
    constexpr int kBase = Cfg::Battle::HUO_DAMAGE_ARMY_BASE;
    if (army.hasSkill(SKILLID::TENGJIA)) return 2 * kBase;
    if (army.hasSkill(SKILLID::HUOSHEN)) return 0;
    return army.hasSkill(SKILLID::TAPO) ? kBase / 2 : kBase;
}

int burnsIn(const DataSheshi& sheshi) {
    constexpr int kBase = Cfg::Battle::HUO_DAMAGE_SHESHI_BASE;
    const bool guarded = sheshi.sheshiinfo->classs == SHESHICLASS::FIXED && sheshi.building &&
                         sheshi.building->hasSkill(SKILLID::TAPO);
    return guarded ? kBase / 2 : kBase;
}

bool isFireGod(const DataArmy* army) { return army && army->hasSkill(SKILLID::HUOSHEN); }

int bestZhiOf(const DataArmy& army) {
    const DataHero* cleverest = army.getTopHero(HERO5W::ZHI);
    return cleverest ? cleverest->Zhi() : 0;
}

}  // namespace

int CalcHuoDamage(const DataArmy* arsonist, MapObject burning) {
    if (!burning) return 0;
    const int damage = burning.army() ? burnsIn(*burning.army()) : burnsIn(*burning.sheshi());
    return isFireGod(arsonist) ? 2 * damage : damage;
}

int CalcHuoNaijiuDamage() {
    return Cfg::Battle::HUO_NAIJIU_DAMAGE_BASE + Misc::random(-kDurabilitySpread, kDurabilitySpread);
}

int CalcFireTurns(MapObject source) {
    // A fire without a source lasts 2 turns and draws no random number.
    if (!source) return kShortestFire;
    return Rng::rules().range(kShortestFire, kLongestFire + 1) + (isFireGod(source.army()) ? 1 : 0);
}

// Intelligence 80 takes 750 soldiers, or all of them if the target has fewer.
int CalcFubingDamage(const DataArmy& army, const DataArmy& target) {
    // Below five intelligence this is negative; the ambush itself takes no one then.
    return std::min(10 * army.zhi - 50, target.soldier);
}

int calcBadCount(const DataArmy& army, const DataArmy& target) {
    const int turns = Rng::rules().range(1, kLongestDisorder + 1);
    const int edge = (bestZhiOf(army) - bestZhiOf(target)) / kZhiPerExtraTurn;
    // A lead of 35 points gives an edge of 3, one under 10 gives none. The limit applies to the
    // draw and not to the edge, so a large edge makes 3 extra turns more likely.
    return edge > 0 ? turns + std::min(Rng::rules().range(0, edge), kMostExtraTurns) : turns;
}

}  // namespace DataHelper
