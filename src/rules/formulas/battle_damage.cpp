/*
 * Turns the strengths, numbers and tactics of two sides into losses, which are returned and not
 * applied here. Every loss of soldiers goes through `baseDamage`: `calcAttack_1` uses it for two
 * armies, and `calcAttackSheshi_soldier` for fights with facilities. Durability has formulas of
 * its own. `calcAttackSheshi` picks the direction of the fight, and its helpers then add
 * technologies, group level and the cap at what the target has left. Difficulty and scenario
 * settings are read from `Datacenter::curGame`, so a game must be loaded.
 */
#include "rules/formulas/battle_damage.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numeric.h"
#include "combat/attack/reach.h"
#include "rules/formulas/auras.h"
#include "state/map/map_data.h"
#include "state/map/overlays.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg/battle.h"
#include "state/records/cfg/limits.h"
#include "state/records/group.h"
#include "state/records/place_info.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/rule_lookups.h"

namespace DataHelper {

using CONST::SKILLID;
using CONST::STORYDIFF;
using CONST::TECHID;
using CONST::WEAPON;
using CONST::ZHANFAID;

namespace {

constexpr int kMeleePower = 10;  // of a plain attack against soldiers; a volley has none
constexpr int kMeleeSiegePower = 15;
constexpr int kVolleySiegePower = 5;
constexpr int kLeastDefence = 40;
constexpr float kGreatestMass = 40.0f;
constexpr int kSoldiersPerSuperiority = 2000;
constexpr float kDamageScale = 0.00047619044f;  // just below 1 / 2100
constexpr float kSiegeScale = 0.025819888f;     // 1 / sqrt(1500)

constexpr float kAdvantage = 1.15f;
constexpr float kDisadvantage = 0.85f;
constexpr float kAuraBonus = 1.1f;
constexpr float kDrillBonus = 1.1f;
constexpr float kDrumBonus = 1.1f;
constexpr int kEliteBonus = 10;

constexpr int kCityStrength = 100;
constexpr int kOutpostStrength = 75;
constexpr int kMostArchers = 10000;  // of the rest of a garrison, one in a hundred takes part
constexpr int kMostRockThrowers = 15000;

// Only attacks by the player's group are scaled. An attacker without a group counts as not being
// the player's.
float difficultyFactor(const DataGroup* attacker) {
    if (!attacker || !attacker->isplayer) return 1.0f;
    switch (Datacenter::curGame->setting.diff) {
        case STORYDIFF::DIFF_1: return 1.1f;
        case STORYDIFF::DIFF_3: return 0.8f;
        case STORYDIFF::DIFF_4: return 0.6f;
        default: return 1.0f;
    }
}

// A scenario may keep the strength of the computer's forces for their fights with the player.
float levelFactor(const DataGroup* attacker, const DataGroup* defender) {
    if (!attacker) return 1.0f;
    const bool againstPlayer = !attacker->isplayer && defender && defender->isplayer;
    // With the setting on, level counts only when a computer's group attacks the player. With it
    // off, it counts for every attacker that has a group, the player's included.
    if (Datacenter::curGame->story->cfg.grouplevelforplayer && !againstPlayer) return 1.0f;
    switch (attacker->groupfix->level) {
        case 2: return 1.1f;
        case 3: return 1.3f;
        case 4: return 1.5f;
        default: return 1.0f;
    }
}

bool knows(const DataGroup* group, TECHID tech) { return group && group->hasTech(tech); }

int powerOf(ZHANFAID tactic, bool ranged) {
    if (tactic != ZHANFAID::ID_INVALID) return Datacenter::getZhanfaInfo(tactic)->atk1;
    return ranged ? 0 : kMeleePower;
}

int siegePowerOf(ZHANFAID tactic, bool ranged) {
    if (tactic != ZHANFAID::ID_INVALID) return Datacenter::getZhanfaInfo(tactic)->atk2;
    return ranged ? kVolleySiegePower : kMeleeSiegePower;
}

// One side of a fight, reduced to what `baseDamage` needs. The same type serves attacker and
// defender.
struct Side {
    int strength;  // attack or defence
    int soldiers;

    // Strength counts squared and soldiers only mildly. At strength 80, 5000 soldiers weigh 350 *
    // 130 * 130 * 0.01 = 59150, and twice as many weigh 67600.
    float weight() const { return (0.01f * soldiers + 300) * (strength + 50) * (strength + 50) * 0.01f; }
};

// Attack 90 against defence 60 gives (8100 - 3600) / 300 = 15. A defence below 40 counts as 40,
// and an attack no better than the defence gives 0, never a penalty.
float edgeOf(int attack, int defence) {
    const float blow = attack;
    const float guard = std::max(defence, kLeastDefence);
    return std::max((blow * blow - guard * guard) / 300, 0.0f);
}

// The order of the operations decides the last digit.
float baseDamage(Side attacker, Side defender, float edge, int power) {
    // Equal sides of 5000 soldiers at strength 80 with power 10 have share 50, mass 35 and force 0
    // + 25.3 + 0 + 50 = 75.3. That makes 25 + 75.3 * 10 * 50 * 35 / 2100, about 652.
    const double weight = attacker.weight();  // in single precision, equal sides would often get 49
    const float share = std::floor(100 * weight / (weight + defender.weight()));
    // Reaches its limit of 40 at 6400 soldiers; beyond that, numbers help only through the other
    // terms.
    const float mass = std::floor(std::min(std::sqrt(0.25f * attacker.soldiers), kGreatestMass));
    // Integer division counts full steps only: 3999 soldiers more than the defender give 1, and
    // being outnumbered gives 0.
    const int superiority = std::max((attacker.soldiers - defender.soldiers) / kSoldiersPerSuperiority, 0);
    const float force = edge + std::sqrt(64.0f * power) + superiority + 50;
    return std::floor(0.005f * attacker.soldiers) + force * 10 * share * mass * kDamageScale;
}

enum class Training { None, Drilled, Elite };

Training trainingIn(WEAPON wp, const DataGroup* group) {
    const auto between = [&](TECHID first, TECHID last) {
        // The last level is asked first, so a group that knows both levels counts as `Elite`.
        if (knows(group, last)) return Training::Elite;
        return knows(group, first) ? Training::Drilled : Training::None;
    };
    switch (wp) {
        case WEAPON::QIANG: return between(TECHID::QIANG_L1, TECHID::QIANG_L4);
        case WEAPON::JI: return between(TECHID::JI_L1, TECHID::JI_L4);
        case WEAPON::NU: return between(TECHID::NU_L1, TECHID::NU_L4);
        case WEAPON::JUNMA: return between(TECHID::JUNMA_L1, TECHID::JUNMA_L4);
        default: return Training::None;
    }
}

bool isWater(GridXY xy) { return MapData::getTile(xy)->kindOfWater(); }

/// An army as it would fight on some tile.
struct Fighter {
    // Held by reference, so a `Fighter` must not outlive the army it was made from.
    const DataArmy& army;
    // Chooses between the `_w` and `_l` values of the army, for weapon, attack and defence alike.
    bool afloat;

    WEAPON weapon() const { return afloat ? army.wp_w : army.wp_l; }
    Training training() const { return trainingIn(weapon(), army.group); }
    Side attacking() const { return strengthened(afloat ? army.atk_w : army.atk_l, SKILLID::TIEXUE); }
    Side defending() const { return strengthened(afloat ? army.def_w : army.def_l, SKILLID::JUNHUN); }

    Side strengthened(int strength, SKILLID aura) const {
        // The aura multiplies before the elite bonus is added, so strength 80 becomes 88 and then
        // 98; the other order would give 99. The elite bonus is for land only.
        if (BattleHelper::inSkillRangeOf(army, aura, kAuraRange)) strength = toInt(strength * kAuraBonus);
        if (!afloat && training() == Training::Elite) strength += kEliteBonus;
        return {strength, army.soldier};
    }
};

bool beats(WEAPON a, WEAPON b) {
    return (a == WEAPON::QIANG && b == WEAPON::JUNMA) || (a == WEAPON::JUNMA && b == WEAPON::JI) ||
           (a == WEAPON::JI && b == WEAPON::QIANG);
}

bool isRam(WEAPON wp) { return wp == WEAPON::CHONGCHE || wp == WEAPON::MUSHOU; }

int strengthOf(const DataSheshi& sheshi) {
    return sheshi.type == CONST::SHESHITYPE::CITY ? kCityStrength : kOutpostStrength;
}

float wallFactor(const DataSheshi& sheshi) {
    switch (sheshi.type) {
        case CONST::SHESHITYPE::CITY: return 0.7f;
        case CONST::SHESHITYPE::STATION: return 0.6f;
        case CONST::SHESHITYPE::HARBOR: return 0.8f;
        default: return 1.0f;
    }
}

int menOnWalls(const DataBuilding& building, int room) {
    // With room for 10000, a garrison of 12000 puts 10000 + 2000 / 100 = 10020 men to work.
    return std::min(building.soldier, room) + std::max(building.soldier - room, 0) / 100;
}

SheshiDamage assault(const DataArmy& army, GridXY xy, const DataSheshi& sheshi, ZHANFAID tactic,
                     bool ranged) {
    // Each factor is followed by a conversion to int, so regrouping the factors can shift the
    // result. The limit comes last, which keeps the loss within the garrison or the durability
    // that is left.
    const auto scaled = [&](int damage, float ladderBonus, int limit) {
        if (knows(army.group, TECHID::YUNTI)) damage = toInt(damage * ladderBonus);
        damage = toInt(damage * difficultyFactor(army.group));
        return std::min(toInt(damage * levelFactor(army.group, sheshi.group)), limit);
    };

    SheshiDamage damage;
    // Other facilities have no garrison to lose, so `soldier` stays 0 for them.
    if (sheshi.standsForBuilding()) {
        const int garrison = sheshi.building->soldier;
        const int killed =
            calcAttackSheshi_soldier(army.atk_l, strengthOf(sheshi), army.soldier, garrison, tactic, ranged);
        damage.soldier = scaled(killed, Cfg::TECH_EFFECT::YUNTI_DAMAGE_SOLDIER_MUL, garrison);
    }
    // `calcAttackSheshi_naijiu2` expects a ram on land, and this test ensures both. An army on
    // water uses the ordinary formula even if its land weapon is a ram.
    const int broken = !isWater(xy) && isRam(army.wp_l)
                           ? calcAttackSheshi_naijiu2(army, xy)
                           : calcAttackSheshi_naijiu1(army, xy, sheshi, tactic, ranged);
    damage.naijiu = scaled(broken, Cfg::TECH_EFFECT::YUNTI_DAMAGE_HP_MUL, sheshi.hp);
    return damage;
}

int killedFrom(const DataSheshi& sheshi, int men, const DataArmy& army, bool ranged) {
    // Facilities know no tactics, so their power is that of a plain attack: 10, or 0 for a volley.
    const int killed = calcAttackSheshi_soldier(strengthOf(sheshi), army.def_l, men, army.soldier,
                                                ZHANFAID::ID_INVALID, ranged);
    if (!knows(sheshi.group, TECHID::QIANGHUAFANGWEI)) return killed;
    return killed * Cfg::TECH_EFFECT::FANGYU_QIANGHUAFANGWEI_SHESHI_ATTACK_MUL;
}

SheshiDamage fireFrom(const DataSheshi& sheshi, const DataArmy& army, bool ranged) {
    // A facility that is no building has no garrison to count, so the `add` value of its kind
    // stands in for the number of men.
    const int men =
        sheshi.standsForBuilding() ? menOnWalls(*sheshi.building, kMostArchers) : sheshi.sheshiinfo->add;
    const int killed = toInt(killedFrom(sheshi, men, army, ranged) * levelFactor(sheshi.group, army.group));
    // `naijiu` keeps its default of 0, since an army has no durability to lose.
    return {.soldier = std::min(killed, army.soldier)};
}

}  // namespace

// Equal weapons, and pairs outside the cycle of three, give 1.
float getWpParam(WEAPON attacker, WEAPON defender) {
    if (beats(attacker, defender)) return kAdvantage;
    return beats(defender, attacker) ? kDisadvantage : 1.0f;
}

int calcAttack_1(const DataArmy& source, GridXY sourceXy, const DataArmy& dest, GridXY destXy,
                 ZHANFAID tactic, bool ranged, bool critical) {
    // The tiles passed in decide between land and water for each side separately, so a fight
    // across a shore mixes both sets of values.
    const Fighter attacker{source, isWater(sourceXy)};
    const Fighter defender{dest, isWater(destXy)};
    const Side attack = attacker.attacking();
    const Side defence = defender.defending();

    float damage =
        baseDamage(attack, defence, edgeOf(attack.strength, defence.strength), powerOf(tactic, ranged));
    damage *= getWpParam(attacker.weapon(), defender.weapon());
    if (critical) damage *= Cfg::ARMY::CRITICAL_MUL;
    if (tactic != ZHANFAID::ID_INVALID && attacker.training() == Training::Drilled) damage *= kDrillBonus;
    // The drums that count are those of the attacker's allies.
    if (MapData::hasBuf(sourceXy, source.groupid, CONST::SHESHITYPE::TAIGUTAI, true)) damage *= kDrumBonus;

    // The fraction is dropped before these two factors, so 652.5 at a factor of 0.8 is worked out
    // from 652.
    damage = std::floor(damage) * difficultyFactor(source.group) * levelFactor(source.group, dest.group);
    // The result never exceeds the soldiers left. The promised minimum of 1 relies on `dest` still
    // having a soldier, because the cap would turn a larger result into 0.
    return damage < 1 ? 1 : std::min(toInt(damage), dest.soldier);
}

// `sourceXy` matters only when an army attacks. Callers must check for an empty result, which
// follows the logged error.
std::optional<SheshiDamage> calcAttackSheshi(MapObject source, MapObject dest, ZHANFAID tactic, bool ranged,
                                             GridXY sourceXy) {
    if (source.army() && dest.sheshi())
        return assault(*source.army(), sourceXy, *dest.sheshi(), tactic, ranged);
    if (source.sheshi() && dest.army()) return fireFrom(*source.sheshi(), *dest.army(), ranged);
    Log::error("err");
    return std::nullopt;
}

int calcAttackSheshi_soldier(int attack, int defence, int attackers, int defenders, ZHANFAID tactic,
                             bool ranged) {
    // The edge is rounded down here, while `calcAttack_1` keeps its fraction: attack 85 against
    // defence 70 gives 7, not 7.75. The result has no cap, so callers must limit it to the
    // soldiers present.
    const float edge = std::floor(edgeOf(attack, defence));
    return floorToInt(baseDamage({attack, attackers}, {defence, defenders}, edge, powerOf(tactic, ranged)));
}

int calcAttackSheshi_naijiu1(const DataArmy& army, GridXY xy, const DataSheshi& sheshi, ZHANFAID tactic,
                             bool ranged) {
    const float soldiers = army.soldier;
    const int attack = isWater(xy) ? army.atk_w : army.atk_l;
    const float power = siegePowerOf(tactic, ranged) / 25.0f + 1;
    // On land, 10000 soldiers with attack 80 in a plain melee against a city do 100 * 80 * 0.0258
    // * 1.6 * 0.7, about 231 before difficulty.
    const float damage = std::sqrt(soldiers) * attack * kSiegeScale * power * wallFactor(sheshi);
    return floorToInt(damage * difficultyFactor(army.group));
}

int calcAttackSheshi_naijiu2(const DataArmy& army, GridXY xy) {
    // Both checks only log; the damage is still worked out and returned.
    if (isWater(xy)) Log::error("army must on land:{0}", army.DebugName());
    if (!isRam(army.wp_l)) Log::error("gongji_3: weapon is invalid:{0} {1}", army.DebugName(), army.wp_l);
    const float soldiers = army.soldier;
    // Depends on numbers alone, not on the attack or the kind of facility: 10000 soldiers do 400 +
    // 100 = 500 before difficulty.
    return floorToInt((soldiers / 25 + std::sqrt(soldiers)) * difficultyFactor(army.group));
}

int calcAttackLuoshi(const DataSheshi& sheshi, const DataArmy& army) {
    if (!sheshi.standsForBuilding()) return 0;
    const int men = menOnWalls(*sheshi.building, kMostRockThrowers);
    // Rocks count as a volley, so their power is 0. Group level plays no part here, unlike in
    // `fireFrom`.
    return std::min(killedFrom(sheshi, men, army, true), army.soldier);
}

}  // namespace DataHelper
