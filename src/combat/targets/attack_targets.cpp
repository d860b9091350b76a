/*
 * Works out what an army can strike with a normal attack, a joint attack, a tactic or a duel. The
 * checks collect enemy objects on the tiles in reach and then, where the kind of attack has
 * further rules, erase the entries that break them. checkGongji is also the base for judging other
 * armies: the counter-attack check and the search for partners run it and look for one particular
 * enemy in the result.
 */
#include "combat/targets/attack_targets.h"

#include <algorithm>

#include "base/lists.h"
#include "combat/attack/reach.h"
#include "combat/targets/nearby.h"
#include "rules/formulas/weapon_classes.h"
#include "state/map/hex.h"
#include "state/map/ranges.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/rule_info.h"

namespace ArmyCmd {
namespace {

using namespace BattleHelper;
using CONST::TERRAIN;
using CONST::WEAPON;
using CONST::ZHANFAID;
using GET_OBJ_OPTION::ENEMY;

TargetList targetsInRange(const DataArmy& army, GridXY from, AttackRange range, int kinds) {
    return targetsOn(MapData::getRangeCrossEx(from, range.max, range.min), army.groupid, ENEMY | kinds);
}

// This skill lifts the forest rules in isShielded, groundForbidsTactics and checkZhanfa alike, so
// a change here reaches normal attacks and tactics.
bool shootsThroughTrees(const DataArmy& army) { return army.hasSkill(CONST::SKILLID::SHESHOU); }

// Arrows fly neither into a forest nor out of one, and a ship cannot close with an army ashore.
bool isShielded(const DataArmy& army, const TargetInfo& entry) {
    // Distance decides which rule applies. A ship two tiles from an army ashore may strike it if
    // neither tile is forest, but side by side the same pair is shielded. Forest, in turn, does
    // not matter between neighbours.
    if (!MapData::isHexNeighor(army.cxy, entry.pos)) {
        return (isForest(entry.pos) || isForest(army.cxy)) && !shootsThroughTrees(army);
    }
    const DataArmy* enemy = entry.target.army();
    return !army.onLand() && enemy && enemy->onLand();
}

bool hasTarget(const DataArmy& army, const DataArmy& enemy) {
    // The match is by address, so `enemy` must be the live record and not a copy.
    return std::ranges::any_of(checkGongji(army),
                               [&](const TargetInfo& entry) { return entry.target.army() == &enemy; });
}

std::vector<DataArmy*> partnersAgainst(const DataArmy& army, const DataArmy& enemy) {
    return filtered(armiesOn(ringOf(enemy.cxy), army.groupid, GET_OBJ_OPTION::MYSIDE),
                    [&](const DataArmy* other) {
                        // A partner must still have its turn, be in the normal state, and reach
                        // the enemy by its own normal attack. The costly scan in hasTarget comes
                        // last, so the cheap tests spare it.
                        return other != &army && !other->acted && other->state == CONST::ARMYSTATE::NORMAL &&
                               hasTarget(*other, enemy);
                    });
}

}  // namespace

bool groundForbidsTactics(const DataArmy& army, TERRAIN ground) {
    switch (army.wp_l) {
        case WEAPON::JUNMA: return ground == TERRAIN::SHIDI || ground == TERRAIN::SEN;
        case WEAPON::NU: return ground == TERRAIN::SEN && !shootsThroughTrees(army);
        case WEAPON::QIANG: return ground == TERRAIN::SHADI;
        default: return false;
    }
}

TargetList checkGongji(const DataArmy& army) {
    // ID_INVALID asks for the reach of a normal attack instead of that of a tactic.
    const AttackRange range = getAttackRange(army, army.onLand(), ZHANFAID::ID_INVALID);
    TargetList targets = targetsInRange(army, army.cxy, range, GET_OBJ_OPTION::ARMY | GET_OBJ_OPTION::SHESHI);
    std::erase_if(targets, [&](const TargetInfo& entry) { return isShielded(army, entry); });
    return targets;
}

bool checkAttackBack(const DataArmy& army, const DataArmy& attacker) {
    return army.canNormalAttack() && hasTarget(army, attacker);
}

TargetList checkQigong(const DataArmy& army) {
    if (army.onLand() && (DataHelper::isLandBigWp(army.wp_l) || DataHelper::isWaterBigWp(army.wp_w)))
        return {};

    TargetList targets = targetsInRange(army, army.cxy, {1, 1}, GET_OBJ_OPTION::ARMY);
    for (TargetInfo& entry : targets) {
        const DataArmy& enemy = *entry.target.army();
        // The sides are seen from the enemy, so the army asking is counted as well: a count of 1
        // is that army alone, and 2 means somebody else stands there too. That somebody may still
        // be no partner, in which case `friends` stays empty and the entry is erased below.
        const bool outnumbered = armiesOn(ringOf(enemy.cxy), enemy.groupid, ENEMY).size() > 1;
        if (outnumbered) entry.friends = partnersAgainst(army, enemy);
    }
    std::erase_if(targets, [](const TargetInfo& entry) { return entry.friends.empty(); });
    return targets;
}

TargetList checkZhanfa(const DataArmy& army, int slot, const TileData& tile, GridXY from) {
    // Land or water is read from `tile` and not from the army, which may not have moved there yet.
    // The answer then selects the tactic, its rule and its reach together.
    const bool onLand = tile.kindOfLand();
    if (onLand && groundForbidsTactics(army, tile.terrain)) return {};

    const ZHANFAID tactic = (onLand ? army.zhanfaId_l : army.zhanfaId_w).at(slot);
    // An empty slot has to leave here, before its rule is dereferenced.
    if (tactic == ZHANFAID::ID_INVALID) return {};
    const ZhanfaInfo& rule = *(onLand ? army.zhanfaInfo_l : army.zhanfaInfo_w)[slot];
    // Morale equal to the cost is enough: for a cost of 20, an army with 20 goes on and one with
    // 19 gets an empty list.
    if (army.qili < rule.sp) return {};

    const int kinds =
        (rule.atkarmy ? GET_OBJ_OPTION::ARMY : 0) | (rule.atksheshi ? GET_OBJ_OPTION::SHESHI : 0);
    TargetList targets = targetsInRange(army, from, getAttackRange(army, onLand, tactic), kinds);
    // Testing the target's tile is enough, since without the skill these armies were already
    // turned away above when `tile` itself is forest. Unlike in checkGongji, neighbours in a
    // forest are dropped too.
    if (onLand && army.wp_l == WEAPON::NU && !shootsThroughTrees(army)) {
        std::erase_if(targets, [](const TargetInfo& entry) { return isForest(entry.pos); });
    }
    return targets;
}

TargetList checkDantiao(const DataArmy& army) {
    return targetsOn(ringOf(army.cxy), army.groupid, ENEMY | GET_OBJ_OPTION::ARMY);
}

}  // namespace ArmyCmd
