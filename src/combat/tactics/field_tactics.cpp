// The tactics of spears, halberds, crossbows and horses.
#include "base/log.h"
#include "combat/casualties.h"
#include "combat/losses.h"
#include "combat/tactics/geometry.h"
#include "combat/tactics/hits.h"
#include "ports/effects.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/stratagem_damage.h"
#include "state/records/army.h"

namespace BattleHelper {
namespace {

using CONST::ZHANFAID;
using Armies = std::vector<DataArmy*>;

constexpr GridXY kNowhere = GridXY::Invalid;
constexpr float kDizzyChance = 0.5f;
constexpr int kLeastCollision = 5;
constexpr int kCollisionBound = 40;

void spinningThrust(const Tactic& tactic, DataArmy& target) {
    ports::effects().playQiangZhanfa(tactic.source, kNowhere, tactic.id, target, kNowhere, kNowhere);
    hitArmy(tactic, target);
    rewardAttacker(tactic);
    // An army beaten by the thrust must not be thrown into disorder. It skips the draw and goes to
    // settleArmy, which destroys it.
    if (isFighting(target) && DataHelper::isSucc(kDizzyChance)) {
        throwIntoDisorder(target, CONST::ARMYSTATE::CONFUSE, DataHelper::calcBadCount(tactic.source, target));
    } else {
        settleArmy(tactic, target);
    }
}

// The attacker must step back first, because the target is dragged onto the tile he leaves. The
// hit follows the moves, so its damage is reckoned from the new tiles. When the way back is
// blocked, both end tiles equal the present ones and setArmyPos does nothing.
void pull(const Tactic& tactic, DataArmy& target) {
    const Manoeuvre drag = calcZhanfaXiongshouRs(tactic.source.cxy, target.cxy);
    ports::effects().playJiZhanfa(tactic.source, target, tactic.id, drag.s_endxy, drag.d_endxy, {});
    setArmyPos(tactic.source, drag.s_endxy);
    setArmyPos(target, drag.d_endxy);
    hitArmy(tactic, target);
    rewardAttacker(tactic);
    settleArmy(tactic, target);
}

// The armies are listed once, before any blow. All of them are hit before the first is settled, so
// a destruction cannot change who is struck, and the attacker is rewarded once however many there
// are.
void sweep(const Tactic& tactic, DataArmy& target) {
    const Armies swept =
        calcZhanfaHengshaoXuanfengRs(tactic.source, tactic.source.cxy, target.cxy, tactic.id);
    ports::effects().playJiZhanfa(tactic.source, target, tactic.id, kNowhere, kNowhere, swept);
    for (DataArmy* army : swept) hitArmy(tactic, *army);
    rewardAttacker(tactic);
    for (DataArmy* army : swept) settleArmy(tactic, *army);
}

void volley(const Tactic& tactic, const Armies& struck) {
    ports::effects().playArchZhanfa(tactic.source, tactic.id, struck);
    for (DataArmy* army : struck) hitArmy(tactic, *army);
    rewardAttacker(tactic);
    // The result of doNuHurt is passed as `leaderless`: when it is true, the army is destroyed
    // even with soldiers left.
    for (DataArmy* army : struck) settleArmy(tactic, *army, doNuHurt(tactic.source, *army));
}

void pierce(const Tactic& tactic, DataArmy& target) {
    Armies struck = calcZhanfaGuanchuanRs(tactic.source, tactic.source.cxy, target, target.cxy);
    // The list of pierced armies leaves the target out, so it is added here, in front, and is hit
    // exactly once.
    struck.insert(struck.begin(), &target);
    volley(tactic, struck);
}

// The blow counts as falling on the tile where the target stood when the riders set off. It is the riders'
// own, no shot and no hook, even when the tactic belongs to another weapon.
void rideInto(const Tactic& tactic, DataArmy& target) {
    DataArmy& riders = tactic.source;
    loseSoldiers(target, damageTo(tactic, target, tactic.xy, false));

    const bool leaderless =
        doQiKill(riders, target, tactic.id, tactic.critical) || doMengzheKill(riders, target, tactic.id);
    rewardAttacker(tactic);
    // Only a target that fights on can be forced into this; a destroyed one ends the tactic here.
    if (settleRidden(tactic, target, leaderless)) doQiForcePk(riders, target);
}

void charge(const Tactic& tactic, DataArmy& target, Manoeuvre ride) {
    ports::effects().playQiZhanfa(tactic.source, target, tactic.id, ride.d_endxy, ride.s_endxy, ride.d_endxy);
    // The target moves first, the reverse of pull, since the riders may end on the tile it leaves.
    // For TUPO the target's end tile is its own, so only the riders move.
    setArmyPos(target, ride.d_endxy);
    setArmyPos(tactic.source, ride.s_endxy);
    rideInto(tactic, target);
}

// Capped at the soldiers present: a damage of 500 costs an army of 300 just 300.
void takeImpact(DataArmy& army, int damage) { loseSoldiers(army, std::min(damage, army.soldier), Wait::No); }

}  // namespace

void zhanfaCommon1(const Tactic& tactic, DataArmy& target) {
    DataArmy& source = tactic.source;
    const Push push = calcZhanfaQiangMengzhuangRs(source.cxy, target.cxy, tactic.id);
    const bool moved = push.d_endxy != target.cxy;
    // Reckoned before the push, so the ground where the target stood counts and not the ground it
    // lands on.
    const int damage = damageTo(tactic, target, target.cxy);

    if (tactic.id == ZHANFAID::S_MENGZHUANG) {
        ports::effects().playWp2Zhanfa(source, &target, tactic.id, push.d_toxy, push.d_endxy);
    } else {
        // The effect gets both tiles, as they differ when the target runs into something: it is
        // driven towards d_toxy but stops on d_endxy.
        ports::effects().playQiangZhanfa(source, target.cxy, tactic.id, target, push.d_toxy, push.d_endxy);
    }
    setArmyPos(target, push.d_endxy);
    // Derived from the full damage, before takeImpact caps it for the target. It is drawn even
    // when nothing stands behind.
    const int collision = drawCollateral(damage, kLeastCollision, kCollisionBound);
    rewardAttacker(tactic);

    takeImpact(target, damage);
    // The kill is tried only if the target really left its tile; against an obstacle right behind
    // it, `moved` is false.
    settleArmy(tactic, target, moved && doMengzheKill(source, target, tactic.id));
    // The obstacle may also be something other than an army, and then it takes no harm here.
    if (DataArmy* behind = push.obstacle.army()) {
        takeImpact(*behind, collision);
        settleArmy(tactic, *behind);
    }
}

void zhanfaQiang(const Tactic& tactic, DataArmy& target) {
    switch (tactic.id) {
        case ZHANFAID::TUCI:
        case ZHANFAID::ERDUANTUCI: return zhanfaCommon1(tactic, target);
        case ZHANFAID::LUOXUANTUCI: return spinningThrust(tactic, target);
        default: return;
    }
}

void zhanfaJi(const Tactic& tactic, DataArmy& target) {
    switch (tactic.id) {
        case ZHANFAID::XIONGSHOU: return pull(tactic, target);
        case ZHANFAID::HENGSHAO:
        case ZHANFAID::XUANFENG: return sweep(tactic, target);
        default: return Log::error("invalid branch");
    }
}

void zhanfaNu(const Tactic& tactic, DataArmy& target) {
    switch (tactic.id) {
        // This tactic and LUANSHE do not use the `target` argument: the latter strikes every army
        // listed for the attacker's tile.
        case ZHANFAID::HUOSHI: return zhanfaCommon2(tactic);
        case ZHANFAID::GUANCHUAN: return pierce(tactic, target);
        case ZHANFAID::LUANSHE: return volley(tactic, calcZhanfaLuansheRs(tactic.source, tactic.source.cxy));
        default: return;
    }
}

void zhanfaJunma(const Tactic& tactic, DataArmy& target) {
    // Both tiles are read before anyone moves, because the geometry needs the starting positions.
    const GridXY from = tactic.source.cxy;
    switch (tactic.id) {
        case ZHANFAID::TUJI:
        case ZHANFAID::TUJIN:
            return charge(tactic, target, calcZhanfaTujiTujinRs(from, target.cxy, tactic.id));
        case ZHANFAID::TUPO: return charge(tactic, target, calcZhanfaTupo(tactic.source, from, target.cxy));
        default: return rideInto(tactic, target);  // without a charge, nobody moves
    }
}

}  // namespace BattleHelper
