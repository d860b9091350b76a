/*
 * Turns the expected losses of a command into one number, after adding what its tactic or
 * stratagem does besides. calcDamageMetric asks sideEffectOf for an extra term and a factor; that
 * picks a helper by command, and tacticEffect picks again by tactic. The helpers read the map and
 * the rules as they stand and return their result, so nothing changes but the two fields noted in
 * the candidate. The factor applies to the whole sum, the army's own losses included.
 */
#include "ai/search/damage_metric.h"

#include <algorithm>

#include "ai/config.h"
#include "base/lists.h"
#include "base/numeric.h"
#include "combat/stratagems/stratagems.h"
#include "combat/tactics/geometry.h"
#include "rules/effects/sides.h"
#include "rules/formulas/battle_damage.h"
#include "rules/formulas/stratagem_chances.h"
#include "state/map/map_data.h"
#include "state/map/map_object.h"
#include "state/map/overlays.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/cfg.h"

namespace AIHelper {
namespace {

using namespace DataHelper;
using CONST::L2CMD;
using CONST::ZHANFAID;
using Armies = std::vector<DataArmy*>;

// What is left of a tactic's worth when it hits fewer armies than it is made for.
constexpr float kNarrowMiss = 0.7f;
constexpr float kWideMiss = 0.6f;

// The extra is added to the damage before the factor multiplies the sum. The defaults change
// nothing.
struct SideEffect {
    int extra = 0;
    float factor = 1.0f;
};

// The formulas' rates may fall outside 0 to 1, and would then swell or reverse a stake.
float chance(float rate) { return keepWithin(rate, 0.0f, 1.0f); }

int fireOn(GridXY xy) { return MapData::getTile(xy)->fired; }

// False for a null army too, so callers may pass the army of a target that is a building.
bool inGoodOrder(const DataArmy* army) { return army && army->state == CONST::ARMYSTATE::NORMAL; }

// Running into another army raises the factor; any other obstacle, or none, lowers it by the same
// amount.
SideEffect push(const ANALYSISOBJ& move) {
    const auto result =
        BattleHelper::calcZhanfaQiangMengzhuangRs(move.SelfPos, move.TargetPos, move.ZhanfaId);
    const float collision = Cfg::Battle::ZHANFA_EXTRA_DAMAGE_RATE;
    return {fireOn(result.d_endxy) * AIMetric::zf_push_to_fire,
            result.obstacle.army() ? 1 + collision : 1 - collision};
}

SideEffect shift(const DataArmy& army, const ANALYSISOBJ& move, BattleHelper::Manoeuvre end) {
    const auto buffsGained = [&](int groupid) {
        return countOf(MapData::getBufByGroupId(move.TargetPos, groupid)) -
               countOf(MapData::getBufByGroupId(move.SelfPos, groupid));
    };
    // Counts for the army when it leaves a fire or the target ends in one, and against it when it
    // ends in a fire or the target gets out of one. With a fire of 1 under the target's last tile
    // alone, the sum is 1.
    const int fire =
        fireOn(move.SelfPos) + fireOn(end.d_endxy) - fireOn(end.s_endxy) - fireOn(move.TargetPos);
    const int buffs = buffsGained(army.groupid) - buffsGained(move.Target.groupid());
    return {AIMetric::zf_push_to_fire * fire + AIMetric::buf_metric * buffs};
}

// Below the least number of armies the whole worth shrinks by the given factor. For HENGSHAO, one
// army hit means times 0.7, while two keep the factor at 1 and add the damage done to the one that
// is not the target.
SideEffect spread(const DataArmy& army, const ANALYSISOBJ& move, const Armies& hit, int least,
                  float otherwise) {
    if (countOf(hit) < least) return {0, otherwise};
    int damage = 0;
    for (const DataArmy* other : hit) {
        // The target's own losses already come in through ExpectedLosses, and would count twice
        // here.
        if (other != move.Target.army())
            damage += calcAttack_1(army, move.SelfPos, *other, other->cxy, move.ZhanfaId, true, false);
    }
    return {damage};
}

SideEffect tacticEffect(const DataArmy& army, const ANALYSISOBJ& move) {
    using namespace BattleHelper;
    const GridXY from = move.SelfPos;
    const GridXY to = move.TargetPos;
    const ZHANFAID tactic = move.ZhanfaId;
    const DataArmy* enemy = move.Target.army();
    switch (tactic) {
        case ZHANFAID::TUCI:
        case ZHANFAID::ERDUANTUCI: return push(move);
        case ZHANFAID::LUOXUANTUCI:
            // About double either way; the bonus turns into a deduction when the target is out of
            // order or is no army.
            return {0, inGoodOrder(enemy) ? 2 + AIMetric::zf_make_confuse : 2 - AIMetric::zf_make_confuse};
        case ZHANFAID::XIONGSHOU: return shift(army, move, calcZhanfaXiongshouRs(from, to));
        case ZHANFAID::TUJI:
        case ZHANFAID::TUJIN: return shift(army, move, calcZhanfaTujiTujinRs(from, to, tactic));
        case ZHANFAID::TUPO: return shift(army, move, calcZhanfaTupo(army, from, to));
        case ZHANFAID::HENGSHAO:
            return spread(army, move, calcZhanfaHengshaoXuanfengRs(army, from, to, tactic), 2, kNarrowMiss);
        case ZHANFAID::XUANFENG:
            return spread(army, move, calcZhanfaHengshaoXuanfengRs(army, from, to, tactic), 3, kWideMiss);
        case ZHANFAID::GUANCHUAN:
            // A building gives an empty list, which is below the least of 1 and so takes the
            // narrow factor.
            return spread(army, move, enemy ? calcZhanfaGuanchuanRs(army, from, *enemy, to) : Armies{}, 1,
                          kNarrowMiss);
        case ZHANFAID::LUANSHE: return spread(army, move, calcZhanfaLuansheRs(army, from), 3, kWideMiss);
        // Setting a fire is the gain here, so a tile that burns already turns it into a loss of
        // the same size.
        case ZHANFAID::HUOSHI: return {(fireOn(to) > 0 ? -2 : 2) * AIMetric::zf_push_to_fire};
        default: return {};
    }
}

// Loses by the chance of failure, and gains by that of a critical effect.
SideEffect gamble(float success, float critical, int stake) {
    // With success 0.75, critical 0.25 and a stake of 400, this is -100 + 50 = -50. Certain
    // success without a critical effect costs nothing, and certain failure takes off the full
    // stake.
    return {toInt((chance(success) - 1) * stake) + toInt(0.5f * chance(critical) * stake)};
}

SideEffect dousing(const DataArmy& army, GridXY xy) {
    // The factor of 0 wipes out the whole worth, whatever else is in the sum.
    if (fireOn(xy) == 0) return {0, 0.0f};
    const int worth = toInt(chance(CalcMiehuoSucc(army)) * 1.5f * AIMetric::jm_miehuo_base);
    // A fire under the army's own feet is worth half of one elsewhere.
    return {army.cxy == xy ? worth / 2 : worth};
}

SideEffect falseReport(const DataArmy& army, const DataArmy& target) {
    constexpr int kStake = AIMetric::jm_weibao_base;
    // Breaks even at a chance of one half: 0.75 gains half the stake and 0.25 loses as much,
    // before the critical part.
    return {toInt((2 * chance(CalcWeibaoSucc(army, target)) - 1) * kStake) +
            toInt(0.5f * chance(CalcWeibaoCritical(army, target)) * kStake)};
}

SideEffect sorcery(const DataArmy& army, DataArmy& target) {
    constexpr int kStake = AIMetric::jm_yaoshu_base;
    // Armies that are out of order already add nothing, so with no victims just the critical part
    // is left, which counts once however many are hit.
    const int victims = toInt(std::ranges::count_if(BattleHelper::CalcYaoshuRs(target), inGoodOrder));
    return {toInt(chance(CalcYaoshuSucc(army, target)) * kStake) * victims +
            toInt(chance(CalcYaoshuCritical(army)) * kStake)};
}

SideEffect thunder(const DataArmy& army, const ANALYSISOBJ& move) {
    constexpr int kStake = AIMetric::jm_luolei_base;
    int balance = 0;
    for (const GridXY xy : BattleHelper::CalcLuoleiRange(move.TargetPos)) {
        const int owner = getObjAtTile(xy).groupid();
        // Two enemies and one friend in the range give a balance of 1. Things without an owner do
        // not count.
        if (owner != CONST::GROUP::ID_INVALID) balance += LogicHelper::isEnemy(army.groupid, owner) ? 1 : -1;
        // The army will stand here when it acts, though the map may still show the tile as empty.
        if (xy == move.SelfPos) --balance;
    }
    return {toInt(chance(CalcLuoleiSucc(army, move.Target)) * kStake) * balance +
            toInt(chance(CalcLuoleiCritical(army)) * kStake)};
}

SideEffect sideEffectOf(const DataArmy& army, const ANALYSISOBJ& move, int soldiers) {
    // Null for a building or a fire. NEIHONG, FUBING, ZHENJING and YAOSHU use it without a test,
    // so their candidates must have an army as target, as OptionLister sees to.
    DataArmy* target = move.Target.army();
    switch (move.L2cmd) {
        case L2CMD::ZHANFA: return tacticEffect(army, move);
        case L2CMD::HUOJI:
            if (fireOn(move.TargetPos) > 0) return {0, 0.5f};
            // The stake is the expected loss itself, so the chance of failure is taken off damage
            // that was reckoned as certain.
            return gamble(CalcHuojiSucc(army, move.TargetPos), 0.0f, soldiers);
        case L2CMD::MIEHUO: return dousing(army, move.TargetPos);
        case L2CMD::WEIBAO: return inGoodOrder(target) ? falseReport(army, *target) : SideEffect{};
        case L2CMD::RAOLUAN:
            if (!inGoodOrder(target)) return {};
            return gamble(CalcRaoluanSucc(army, *target), CalcRaoluanCritical(army, *target),
                          AIMetric::jm_raoluan_base);
        case L2CMD::NEIHONG:
            return gamble(CalcNeihongSucc(army, *target), CalcNeihongCritical(army, *target), soldiers);
        case L2CMD::FUBING:
            return gamble(CalcFubingSucc(army, *target), CalcFubingCritical(army, *target), soldiers);
        case L2CMD::ZHENJING:
            if (inGoodOrder(target)) return {};
            return {toInt(3 * chance(CalcZhenjingSucc(army, *target)) * AIMetric::jm_zhenjing_base)};
        case L2CMD::YAOSHU: return sorcery(army, *target);
        case L2CMD::LUOLEI: return thunder(army, move);
        default: return {};
    }
}

}  // namespace

int calcDamageMetric(const DataArmy& army, const ExpectedLosses& losses, AI_BUILDING_STATE scene,
                     ANALYSISOBJ& candidate) {
    const SideEffect effect = sideEffectOf(army, candidate, losses.soldiers);
    candidate.ex_m = effect.extra;
    candidate.mul = effect.factor;
    const int dealt = AI::byState(AI::metric().damage_multip, scene) * (losses.durability + losses.soldiers);
    // Whole division: 401 lost soldiers count as 200. With 1000 dealt, no extra and a factor of
    // 0.5, the result is (1000 - 200) * 0.5 = 400.
    const int halfOwnLosses = losses.own / 2;  // in whole soldiers
    return toInt(effect.factor * static_cast<float>(effect.extra + dealt - halfOwnLosses));
}

}  // namespace AIHelper
