/*
 * Lands single blows between armies and facilities: it finds the damage, shows the blow and takes
 * the losses. For most blows a script may name the damage, and the built-in formula is used when
 * it does not. The script call can also end with either side removed, so removed() is checked
 * before its answer is used. The attackAtom functions return the damage dealt, or nothing if the
 * blow came to nothing, and leave rewards and replies to their callers.
 */
#include "combat/attack/strike.h"

#include <cstdint>

#include "base/dbg.h"
#include "base/numeric.h"
#include "combat/losses.h"
#include "ports/effects.h"
#include "ports/map.h"
#include "rules/field/armies.h"
#include "rules/formulas/battle_damage.h"
#include "rules/formulas/chance.h"
#include "state/records/army.h"
#include "state/records/cfg/battle.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"

namespace BattleHelper {
namespace {

using CONST::SKILLID;
using CONST::TECHID;
using CONST::WEAPON;
using CONST::ZHANFAID;
using DataHelper::isSucc;
using namespace Cfg::SKILL_EFFECT;
using namespace Cfg::TECH_EFFECT;

constexpr float kAssistShare = 0.25f;

// Faces the target first, then plays an arrow's flight or a melee lunge; only the lunge shows a
// critical hit.
void playBlow(DataArmy& source, MapObject dest, GridXY destXy, Blow blow) {
    LogicHelper::faceArmyTo(source, destXy);
    if (blow.ranged) ports::effects().playArchAttack(source.cxy, destXy, EF_ARCHTYPE::NORMAL, &source, dest);
    else LogicHelper::attackInMelee(source, destXy, dest, blow.critical);
}

// Halberds' shields, and a small army's stubbornness, can stop a plain strike.
bool parries(const DataArmy& dest, const DataArmy& source) {
    // An army in disorder cannot parry.
    if (!inGoodOrder(dest)) return false;
    if (source.onLand() && dest.onLand() && dest.wp_l == WEAPON::JI) {
        // The two technologies draw separately, so a blow from NU can be stopped by either, while
        // other weapons face only JI_L3.
        const bool stopsArrows = dest.group->hasTech(TECHID::JI_L2) && source.wp_l == WEAPON::NU;
        if (stopsArrows && isSucc(JI_L2_ARCH_MIS_RATE)) return true;
        if (dest.group->hasTech(TECHID::JI_L3) && isSucc(JI_L3_NORMAL_ATTACK_MIS_RATE)) return true;
    }
    // BUQU works on any ground, but only while the army is below the threshold.
    return dest.hasSkill(SKILLID::BUQU) && dest.soldier < BUQU_DAMAGE_THRESHOLD && isSucc(BUQU_DAMAGE_RATE);
}

// Takes the damage left after armour. A blow under the threshold may be ignored whole; a heavier
// one is not reduced at all.
bool shrugsOff(const DataArmy& dest, int damage) {
    return dest.hasSkill(SKILLID::JINGANG) && inGoodOrder(dest) && damage < JINGANG_DAMAGE_THRESHOLD &&
           isSucc(JINGANG_DAMAGE_RATE);
}

// Rattan turns a blade, but burns.
int throughArmour(const DataArmy& dest, int damage, ZHANFAID tactic) {
    if (!dest.hasSkill(SKILLID::TENGJIA)) return damage;
    const bool fire =
        tactic == ZHANFAID::HUOSHI || tactic == ZHANFAID::L_HUOSHI || tactic == ZHANFAID::S_HUOSHI;
    // Doubling is done in 64 bits and then held to the range of int, so huge damage cannot
    // overflow. Fire of 300 becomes 600; anything else is halved, with 301 giving 150.
    return fire ? saturate<int>(std::int64_t{damage} * 2) : damage / 2;
}

int damageToArmy(const DataArmy& source, const DataArmy& dest, Blow blow) {
    const auto scripted =
        ports::script().Handle_CalcAttackArmyArmy(source.id, dest.id, blow.tactic, blow.critical);
    // Comes before the scripted answer, so a removed army yields 0 whatever the script returned.
    if (source.removed() || dest.removed()) return 0;
    if (scripted) return *scripted;
    return DataHelper::calcAttack_1(source, source.cxy, dest, dest.cxy, blow.tactic, blow.ranged,
                                    blow.critical);
}

int damageToArmy(DataSheshi& source, DataArmy& dest) {
    const auto scripted = ports::script().Handle_CalcAttackFacilityArmy(source.id, dest.id);
    if (source.removed() || dest.removed()) return 0;
    if (scripted) return *scripted;
    // A facility's shot is reckoned as a ranged normal attack from its own tile, and only the
    // soldiers lost are used.
    return DataHelper::calcAttackSheshi(&source, &dest, ZHANFAID::ID_INVALID, true, source.xy)
        .value()
        .soldier;
}

// Types not named here have no animation; the caller still applies their damage.
void playShot(DataSheshi& source, DataArmy& dest) {
    using namespace CONST::SHESHITYPE;
    if (source.type == TOUSHITAI) {
        ports::effects().playToushitaiToushi(source, dest, dest.cxy);
    } else if (source.standsForBuilding() || source.type == JIANLOU || source.type == LIANNULOU) {
        ports::effects().playArchAttack(source.xy, dest.cxy, EF_ARCHTYPE::NORMAL, &source, &dest);
    }
}

int takeShot(const DataSheshi& source, DataArmy& dest, int damage) {
    loseSoldiers(dest, damage);
    Dbg::ArmyLog("{0} attack {1} damage soldier={2}", source.DebugName(), dest.DebugName(), damage);
    return damage;
}

}  // namespace

int attackAtom(DataArmy& source, DataArmy& dest, Blow blow) {
    playBlow(source, &dest, dest.cxy, blow);
    // Tested after the animation, so a parried blow is still seen. Tactics cannot be parried.
    if (blow.tactic == ZHANFAID::ID_INVALID && parries(dest, source)) return 0;

    // Armour comes first, then the chance to ignore a light blow, and the helper's share last, so
    // the JINGANG threshold is compared with the damage before it is quartered.
    int damage = throughArmour(dest, damageToArmy(source, dest, blow), blow.tactic);
    if (source.removed() || dest.removed() || shrugsOff(dest, damage)) return 0;
    // A helper deals a quarter but at least 1: 200 becomes 50, and 3 becomes 1.
    if (blow.assisting) damage = std::max(1, toInt(damage * kAssistShare));

    loseSoldiers(dest, damage);
    Dbg::ArmyLog("{0} attack {1} damage={2}", source.DebugName(), dest.DebugName(), damage);
    return damage;
}

ports::FacilityDamage attackAtom(DataArmy& source, DataSheshi& dest, GridXY destXy, Blow blow) {
    // Damage is worked out before the animation, the reverse of a blow on an army, so nothing is
    // shown when either side was removed meanwhile.
    const ports::FacilityDamage damage = damageToFacility(source, dest, blow);
    if (source.removed() || dest.removed()) return {};

    // The blow is aimed at the tile attacked, which need not be dest.xy, where the losses are
    // reported.
    playBlow(source, &dest, destXy, blow);
    if (damage.soldier > 0) loseGarrison(dest, damage.soldier, dest.xy);
    loseDurability(dest, damage.hp, dest.xy);
    // Only a facility that stands for a building has a display to refresh.
    if (dest.building) ports::map().updateBuildingHud(*dest.building);
    Dbg::ArmyLog("{0} attack {1} damage soldier={2},hp={3}", source.DebugName(), dest.DebugName(),
                 damage.soldier, damage.hp);
    return damage;
}

int attackAtom(DataSheshi& source, DataArmy& dest) {
    const int damage = damageToArmy(source, dest);
    if (source.removed() || dest.removed()) return 0;
    playShot(source, dest);
    return takeShot(source, dest, damage);
}

// Falling rocks go straight to their formula, with no script asked and hence no check for removal.
int attackAtomLuoshi(DataSheshi& source, DataArmy& dest) {
    const int damage = DataHelper::calcAttackLuoshi(source, dest);
    ports::effects().playLuoshi(source.xy, dest.cxy);
    return takeShot(source, dest, damage);
}

// Only works out the damage and takes nothing off. A removed side gives an empty result, the same
// as no damage, so attackAtom has to ask removed() itself.
ports::FacilityDamage damageToFacility(DataArmy& source, DataSheshi& dest, Blow blow) {
    const auto scripted =
        ports::script().Handle_CalcAttackArmyFacility(source.id, dest.id, blow.tactic, blow.critical);
    if (source.removed() || dest.removed()) return {};
    if (scripted) return *scripted;
    const auto damage =
        DataHelper::calcAttackSheshi(&source, &dest, blow.tactic, blow.ranged, source.cxy).value();
    return {.soldier = damage.soldier, .hp = damage.naijiu};
}

}  // namespace BattleHelper
