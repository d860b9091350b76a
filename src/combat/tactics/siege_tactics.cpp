// The tactics of siege engines and warships, which strike facilities as well as armies.
#include "base/log.h"
#include "combat/casualties.h"
#include "combat/losses.h"
#include "combat/tactics/hits.h"
#include "combat/targets/nearby.h"
#include "ports/effects.h"
#include "rules/field/facilities.h"
#include "rules/field/fires.h"
#include "rules/formulas/stratagem_damage.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"

namespace BattleHelper {
namespace {

using CONST::ZHANFAID;

constexpr int kSplashRange = 2;
constexpr int kLeastSplash = 1;
constexpr int kSplashBound = 10;

// How long the fire lasts is worked out from the attacking army, not from the tile it is lit on.
void ignite(const Tactic& tactic, GridXY xy) {
    LogicHelper::addFire(xy, DataHelper::CalcFireTurns(&tactic.source));
}

// Bursting stones hurt friend and foe around the target, the crew itself among them when it stands close.
void splash(const Tactic& tactic, int damage) {
    DataArmy& source = tactic.source;
    // Without this tech the method ends before anything is drawn, so the catapult code calls it
    // without asking about the tech first.
    if (!source.group->hasTech(CONST::TECHID::PILI)) return;

    // One draw serves the whole blast: the same ceiling holds for each army caught in it, and is
    // cut down only by that army's own strength. If the draw gives 300, an army of 1000 loses 300,
    // while an army of 120 loses 120 and is destroyed.
    const int most = drawCollateral(damage, kLeastSplash, kSplashBound);
    // The armies are gathered into a list before the first one is hurt, so destroying one does not
    // disturb the walk over the tiles.
    for (DataArmy* army :
         armiesOn(MapData::getRangeEx(tactic.xy, kSplashRange, 1), source.groupid, kFriendsAndFoes)) {
        const int loss = std::min(most, army->soldier);
        if (loss > 0) loseSoldiers(*army, loss);
        // This stands outside the loss test on purpose of the count: an army that already has no
        // soldiers gets a loss of 0 above, and is still destroyed here.
        if (army->soldier < 1) destroyArmy(*army, source);
    }
}

// The catapult.
void zhanfaCommon3(const Tactic& tactic) {
    // The shot is kept apart so that both branches can start it at their own moment: at once
    // against an army, but against a facility not before damageTo has given a value.
    const auto playShot = [&] {
        ports::effects().playZhanfaToushi(tactic.source, tactic.target, tactic.xy, tactic.id);
    };
    if (DataArmy* army = tactic.target.army()) {
        playShot();
        // The splash is drawn from the damage that hitArmy returns, so the main hit has to come
        // first. The target is settled last, after the splash and the reward.
        splash(tactic, hitArmy(tactic, *army));
        rewardAttacker(tactic);
        settleArmy(tactic, *army);
    } else if (!tactic.target.sheshi()) {
        Log::error("invalid branch");
    } else if (const auto damage = damageTo(tactic, *tactic.target.sheshi())) {
        playShot();
        // The splash goes in as a callback, which leaves its moment to hitFacility. It draws on
        // the soldier part of the damage. When damageTo gives no value, the branch is skipped
        // without a shot or a log entry.
        hitFacility(tactic, *tactic.target.sheshi(), *damage, [&] { splash(tactic, damage->soldier); });
    }
}

// The battering ram.
void zhanfaPoshui(const Tactic& tactic, DataSheshi& sheshi) {
    // The blow is played before the damage is worked out, so it is seen even when damageTo gives
    // no value. zhanfaMengzhuang does it the other way round.
    ports::effects().playWp1Zhanfa(tactic.source, &sheshi, tactic.xy, tactic.id);
    const auto damage = damageTo(tactic, sheshi);
    // The test of `damage` must come first, because the optional is dereferenced in the call. The
    // facility catches fire only if hitFacility then returns true.
    if (damage && hitFacility(tactic, sheshi, *damage))
        LogicHelper::addSheshiFire(sheshi, tactic.xy, kBurnLevelsOfABlow);
}

// The flame projector.
void zhanfaFangse(const Tactic& tactic) {
    ports::effects().playWp1Zhanfa(tactic.source, tactic.target, tactic.xy, tactic.id);
    if (DataArmy* army = tactic.target.army()) {
        hitArmy(tactic, *army);
        // The tile is lit after the hit but before settleArmy, so the target has not been settled
        // yet when the fire starts.
        ignite(tactic, tactic.xy);
        rewardAttacker(tactic);
        settleArmy(tactic, *army);
    } else if (!tactic.target.sheshi()) {
        Log::error("invalid branch");
    } else if (const auto damage = damageTo(tactic, *tactic.target.sheshi())) {
        // Against a facility the fire comes before the hit, the reverse of the army branch, and it
        // too depends on damageTo giving a value.
        ignite(tactic, tactic.xy);
        hitFacility(tactic, *tactic.target.sheshi(), *damage);
    }
}

// A ship's ram against a facility.
void zhanfaMengzhuang(const Tactic& tactic, DataSheshi& sheshi) {
    const auto damage = damageTo(tactic, sheshi);
    if (!damage) return;
    ports::effects().playWp2Zhanfa(tactic.source, &sheshi, tactic.id, GridXY::Invalid, GridXY::Invalid);
    // The fire is set at the facility's own position, where ignite is elsewhere given the tile
    // that the order named.
    ignite(tactic, sheshi.xy);
    hitFacility(tactic, sheshi, *damage);
}

}  // namespace

// Reached from both zhanfaWp1 and zhanfaWp3, so nothing here may depend on whether the attacker is
// on land or water.
void zhanfaCommon2(const Tactic& tactic) {
    DataArmy& source = tactic.source;
    const auto playShot = [&] {
        ports::effects().playArchAttack(source.cxy, tactic.xy, EF_ARCHTYPE::FIRE, &source, tactic.target);
    };
    if (DataArmy* army = tactic.target.army()) {
        playShot();
        hitArmy(tactic, *army);
        ignite(tactic, tactic.xy);
        // The answer is kept in a variable because settleArmy needs it, and the reward is given in
        // between. doNuHurt has to run before the target is settled.
        const bool leaderless = doNuHurt(source, *army);
        rewardAttacker(tactic);
        settleArmy(tactic, *army, leaderless);
    } else if (!tactic.target.sheshi()) {
        Log::error("invalid branch");
    } else if (const auto damage = damageTo(tactic, *tactic.target.sheshi())) {
        playShot();
        ignite(tactic, tactic.xy);
        hitFacility(tactic, *tactic.target.sheshi(), *damage);
    }
}

// The cases return the call itself, which a void function may do with a void expression, so none
// can fall through to the next.
void zhanfaWp1(const Tactic& tactic) {
    switch (tactic.id) {
        case ZHANFAID::L_HUOSHI: return zhanfaCommon2(tactic);
        case ZHANFAID::L_FANGSHE: return zhanfaFangse(tactic);
        case ZHANFAID::L_TOUSHI: return zhanfaCommon3(tactic);
        case ZHANFAID::L_POSUI:
            // The ram is for walls; the rules decide whether it is ever aimed at an army.
            if (DataSheshi* sheshi = tactic.target.sheshi()) return zhanfaPoshui(tactic, *sheshi);
            return Log::error("invalid branch");
        default: return Log::error("invalud branch");
    }
}

void zhanfaWp3(const Tactic& tactic) {
    switch (tactic.id) {
        case ZHANFAID::S_HUOSHI: return zhanfaCommon2(tactic);
        case ZHANFAID::S_TOUSHI: return zhanfaCommon3(tactic);
        case ZHANFAID::S_MENGZHUANG:
            // An army is rammed with the push that other weapons share; zhanfaMengzhuang takes
            // facilities alone.
            if (DataArmy* army = tactic.target.army()) return zhanfaCommon1(tactic, *army);
            return zhanfaMengzhuang(tactic, *tactic.target.sheshi());
        default: return Log::error("invalud branch:army:{0},zfid={1}", tactic.source.DebugName(), tactic.id);
    }
}

}  // namespace BattleHelper
