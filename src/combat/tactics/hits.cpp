/*
 * Turns a tactic into damage, losses, experience and destruction, for armies and for facilities.
 * Armies are moved if need be, then hit, the attacker is rewarded, and each struck army is
 * settled; losing soldiers alone destroys nobody. For facilities the damage is first asked for,
 * then handed to hitFacility, which does the rest in one go. The tactic's id decides whether a
 * blow is a shot, what survivors learn and how the fallen are taken.
 */
#include "combat/tactics/hits.h"

#include <array>

#include "base/lists.h"
#include "base/numeric.h"
#include "base/random.h"
#include "combat/attack/strike.h"
#include "combat/losses.h"
#include "combat/rewards.h"
#include "ports/map.h"
#include "rules/field/armies.h"
#include "rules/formulas/battle_damage.h"
#include "state/records/army.h"
#include "state/records/cfg/battle.h"
#include "state/records/sheshi.h"

namespace BattleHelper {
namespace {

using enum CONST::ZHANFAID;

// Membership here makes damageTo treat the blow as ranged, unless the executor decides that
// itself.
constexpr std::array kShots{HUOSHI, GUANCHUAN, LUANSHE, L_HUOSHI, L_FANGSHE, L_TOUSHI, S_HUOSHI, S_TOUSHI};
// An army that survives any other has learnt only as from a normal attack.
constexpr std::array kInstructive{GUANCHUAN, LUANSHE, L_FANGSHE, L_TOUSHI, S_TOUSHI};
// Halberds hook riders from the saddle, which bears on the chance of captives.
constexpr std::array kHooks{XIONGSHOU, HENGSHAO, XUANFENG};

CONST::ZHANFAID ifAmong(const auto& kinds, CONST::ZHANFAID id) {
    return contains(kinds, id) ? id : ID_INVALID;
}

// `lesson` is what a survivor learns from, `hook` what the victor takes the fallen with.
bool settle(DataArmy& victor, DataArmy& army, bool leaderless, CONST::ZHANFAID lesson, CONST::ZHANFAID hook) {
    // `leaderless` outweighs the soldiers: an army of any size is then claimed by the victor.
    if (isFighting(army) && !leaderless) {
        doAddAttackExp(army, Role::Defender, lesson);
        return true;
    }
    claimVictory(victor, army, hook);
    return false;
}

}  // namespace

void setArmyPos(DataArmy& army, GridXY xy) {
    if (army.cxy == xy) return;
    // The position is set first, since the weapon must fit the new ground.
    LogicHelper::setArmyPos(army, xy);
    LogicHelper::fitWeaponToGround(army);
}

int damageTo(const Tactic& tactic, const DataArmy& army, GridXY xy) {
    return damageTo(tactic, army, xy, contains(kShots, tactic.id));
}

int damageTo(const Tactic& tactic, const DataArmy& army, GridXY xy, bool ranged) {
    // The attacker's tile is read at the time of the call, so it matters whether an executor moves
    // him before or after asking.
    return DataHelper::calcAttack_1(tactic.source, tactic.source.cxy, army, xy, tactic.id, ranged,
                                    tactic.critical);
}

int hitArmy(const Tactic& tactic, DataArmy& army) {
    const int damage = damageTo(tactic, army, army.cxy);
    loseSoldiers(army, damage);
    return damage;
}

int drawCollateral(int damage, int least, int bound) {
    // The random part does not depend on the hit, so even a damage of 0 yields at least `least`.
    return Rng::rules().range(least, bound) + toInt(Cfg::Battle::ZHANFA_EXTRA_DAMAGE_RATE * damage);
}

void rewardAttacker(const Tactic& tactic) {
    doAddAttackExp(tactic.source, Role::Attacker, tactic.id, tactic.critical);
}

bool settleArmy(const Tactic& tactic, DataArmy& army, bool leaderless) {
    return settle(tactic.source, army, leaderless, ifAmong(kInstructive, tactic.id),
                  ifAmong(kHooks, tactic.id));
}

bool settleRidden(const Tactic& tactic, DataArmy& army, bool leaderless) {
    return settle(tactic.source, army, leaderless, ID_INVALID, ID_INVALID);
}

std::optional<ports::FacilityDamage> damageTo(const Tactic& tactic, DataSheshi& sheshi) {
    const Blow blow{.tactic = tactic.id, .ranged = contains(kShots, tactic.id), .critical = tactic.critical};
    const ports::FacilityDamage damage = damageToFacility(tactic.source, sheshi, blow);
    // Working out the damage can run the script, so both parties are checked again before the
    // figures are used.
    if (tactic.source.removed() || sheshi.removed()) return {};
    return damage;
}

bool hitFacility(const Tactic& tactic, DataSheshi& sheshi, ports::FacilityDamage damage,
                 const std::function<void()>& afterGarrison) {
    if (damage.soldier > 0) loseGarrison(sheshi, damage.soldier, sheshi.xy);
    // Runs even when the garrison lost nobody, provided that a function was given.
    if (afterGarrison) afterGarrison();
    if (damage.hp > 0) loseDurability(sheshi, damage.hp, sheshi.xy);
    if (sheshi.building) ports::map().updateBuildingHud(*sheshi.building);
    rewardAttacker(tactic);

    // A facility that is already gone by now must not be checked or destroyed again.
    if (sheshi.removed()) return false;
    if (!isBeaten(sheshi)) return true;
    // The experience for the kill is given while the facility still stands, before destroyFacility
    // changes it.
    doAddKillExp(tactic.source, &sheshi);
    destroyFacility(sheshi, tactic.source);
    return false;
}

}  // namespace BattleHelper
