/*
 * Turns one command given from one tile into a single number that can be compared with others.
 * expectedLosses estimates what the command does to the target and, for an attack, what comes
 * back; scoreCandidate joins this with the route and with the risk of the tile. That risk is read
 * from the map and not worked out here, so it has to be up to date beforehand.
 */
#include "ai/search/scoring.h"

#include "ai/config.h"
#include "ai/search/damage_metric.h"
#include "base/lists.h"
#include "base/numeric.h"
#include "combat/attack/reach.h"
#include "rules/formulas/battle_damage.h"
#include "rules/formulas/stratagem_damage.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"

namespace AIHelper {
namespace {

// The mean of the real draw: scoring may run on worker threads, which never draw.
constexpr int kMeanFireDamage = Cfg::Battle::HUO_NAIJIU_DAMAGE_BASE;

using CONST::L2CMD;

constexpr int kRiskPerPoint = 8;
constexpr int kInfightingLosses = 600;
constexpr int kSorceryLosses = 10;

ExpectedLosses lossesAgainst(DataArmy& enemy, DataArmy& army, const ANALYSISOBJ& move, bool ranged) {
    ExpectedLosses losses{.soldiers = DataHelper::calcAttack_1(army, move.SelfPos, enemy, enemy.cxy,
                                                               move.ZhanfaId, ranged, false)};
    losses.fatal = enemy.soldier <= losses.soldiers;
    // A destroyed enemy does not strike back, so the army's own losses are worked out for
    // survivors only, with the two sides swapped.
    if (!losses.fatal && BattleHelper::canAttackBack(&army, move.SelfPos, &enemy))
        losses.own =
            DataHelper::calcAttack_1(enemy, enemy.cxy, army, move.SelfPos, move.ZhanfaId, ranged, false);
    return losses;
}

ExpectedLosses lossesAgainst(DataSheshi& sheshi, DataArmy& army, const ANALYSISOBJ& move, bool ranged) {
    const SheshiDamage damage =
        DataHelper::calcAttackSheshi(&army, &sheshi, move.ZhanfaId, ranged, move.SelfPos).value();
    ExpectedLosses losses{.soldiers = damage.soldier, .durability = damage.naijiu};
    // Either loss is enough: the durability running out, or the garrison, where there is a
    // building to hold one.
    losses.fatal =
        sheshi.hp <= damage.naijiu || (sheshi.building && sheshi.building->soldier <= damage.soldier);
    if (!losses.fatal && BattleHelper::inSheshiAttackRange(sheshi, move.SelfPos))
        losses.own =
            DataHelper::calcAttackSheshi(&sheshi, &army, CONST::ZHANFAID::ID_INVALID, true, sheshi.xy)
                .value()
                .soldier;
    return losses;
}

ExpectedLosses expectedLosses(DataArmy& army, const ANALYSISOBJ& move) {
    const MapObject target = move.Target;
    if (move.isAttack()) {
        // A ZHANFA is never counted as ranged, however far the target; other attacks are when the
        // two tiles do not touch.
        const bool ranged =
            move.L2cmd != L2CMD::ZHANFA && !MapData::isHexNeighor(move.SelfPos, move.TargetPos);
        // The target of an attack must be an army or a sheshi, as whatever is not the first is
        // dereferenced as the second.
        return target.army() ? lossesAgainst(*target.army(), army, move, ranged)
                             : lossesAgainst(*target.sheshi(), army, move, ranged);
    }
    switch (move.L2cmd) {
        case L2CMD::HUOJI:
            return {.soldiers = DataHelper::CalcHuoDamage(&army, target),
                    .durability = target.sheshi() ? kMeanFireDamage : 0};
        case L2CMD::NEIHONG: return {.soldiers = kInfightingLosses};
        case L2CMD::FUBING: return {.soldiers = DataHelper::CalcFubingDamage(army, *target.army())};
        case L2CMD::YAOSHU: return {.soldiers = kSorceryLosses};
        case L2CMD::LUOLEI: return {.soldiers = AI::storyCfg().luoleibasedamage};
        default: return {};
    }
}

float cautionOf(const DataHero& commander) {
    switch (commander.Xingge()) {
        case CONST::HEROXINGGE::XIAOXIN: return 1.3f;
        case CONST::HEROXINGGE::GANGDAN: return 0.7f;
        case CONST::HEROXINGGE::MANGZHUANG: return 0.3f;
        default: return 1.0f;
    }
}

}  // namespace

void scoreCandidate(DataArmy& army, AI_BUILDING_STATE scene, ANALYSISOBJ& candidate) {
    const ExpectedLosses losses = expectedLosses(army, candidate);
    const int risk = MapData::getTile(candidate.SelfPos)->risk / kRiskPerPoint;
    candidate.move_metric = calcMoveMetric(candidate.route, scene);
    candidate.damage_metric = calcDamageMetric(army, losses, scene, candidate);
    // Rounded up after caution: a tile risk of 250 gives 31, which costs 41 points at 1.3 and 10
    // at 0.3. A negative risk, from friends nearby, raises the score instead.
    candidate.risk_metric = ceilToInt(risk * cautionOf(*army.herolist.front()));
    candidate.oneshotkill = losses.fatal;

    const int killBonus = losses.fatal ? AI::byState(AI::metric().one_shot_kill, scene) : 0;
    candidate.Metric = candidate.move_metric + candidate.damage_metric + killBonus - candidate.risk_metric;
}

// Arriving earns a flat bonus whatever the length of the route. Otherwise a path of 5 tiles at a
// movestep of 10 gives -50.
int calcMoveMetric(const Route& route, AI_BUILDING_STATE scene) {
    if (route.arrives()) return AI::byState(AI::metric().onestep, scene);
    return -countOf(route.path) * AI::byState(AI::metric().movestep, scene);
}

}  // namespace AIHelper
