/*
 * Finds the targets of an army's stratagems. stratagemAreas prepares the tiles, and the caller
 * passes the fitting list to each check; checkHuoji instead works out its own area from a centre.
 * A check first compares the army's morale with the cost and returns an empty list if it falls
 * short, then scans the tiles and drops what the stratagem cannot affect.
 */
#include "combat/targets/stratagem_targets.h"

#include "combat/targets/nearby.h"
#include "rules/formulas/attack_chances.h"
#include "rules/formulas/stratagem_chances.h"
#include "state/map/map_data.h"
#include "state/map/movement.h"
#include "state/map/ranges.h"
#include "state/records/army.h"
#include "state/records/cfg/limits.h"

namespace ArmyCmd {
namespace {

using namespace BattleHelper;
using CONST::ARMYSTATE;
using CONST::WEAPONTYPE;
using Tiles = std::span<const GridXY>;

constexpr int kFarReach = 2;
constexpr int kEnemyArmies = GET_OBJ_OPTION::ENEMY | GET_OBJ_OPTION::ARMY;
constexpr int kEnemies = kEnemyArmies | GET_OBJ_OPTION::SHESHI;

// The cost is adjusted for the army before it is compared. checkYaoshu and checkLuolei do not come
// through here and compare the plain cost.
bool canAfford(const DataArmy& army, int cost) {
    return army.qili >= DataHelper::calcQiliBySkill(army, cost);
}

// For lists of armies only, because target.army() is dereferenced for each entry.
TargetList exceptInState(TargetList armies, ARMYSTATE state) {
    std::erase_if(armies, [=](const TargetInfo& entry) { return entry.target.army()->state == state; });
    return armies;
}

bool canBeLit(const DataArmy& army, GridXY xy) {
    const MapObject object = DataHelper::getObjAtTile(xy);
    // An empty tile passes this test, while one held by the army's own side or an ally is refused
    // before the ground is looked at.
    if (object && !DataHelper::checkOptions(object, army.groupid, kEnemies)) return false;
    const TileData& tile = *MapData::getTile(xy);
    return MapData::Movable(tile, army.group) && !tile.burning() && tile.kindOfLand();
}

}  // namespace

StratagemAreas stratagemAreas(const DataArmy& army) {
    StratagemAreas areas;
    areas.magic = MapData::getRangeCross(army.cxy, kFarReach, false);
    const bool farSighted = army.hasSkill(CONST::SKILLID::GUIMOU);
    // The same tiles are copied into both lists first, and the army's own tile is added
    // afterwards, so `magic` stays without it. An army can always look at its own tile for fire,
    // but for wiles it needs the skill. There the extra tile matters to checkZhenjing, which looks
    // for the army's own side.
    areas.dousing = areas.wiles = farSighted ? areas.magic : ringOf(army.cxy);
    areas.dousing.push_back(army.cxy);
    if (farSighted) areas.wiles.push_back(army.cxy);
    return areas;
}

TargetList checkHuoji(const DataArmy& army, GridXY centre) {
    if (!canAfford(army, Cfg::ARMY::QILI_HUOJI)) return {};
    TargetList targets;
    for (const GridXY xy : MapData::getRange(centre, DataHelper::calcHuojiRange(army), false)) {
        // On empty ground the entry has an empty target, so whoever uses it must go by `pos`.
        if (canBeLit(army, xy)) targets.push_back({.target = DataHelper::getObjAtTile(xy), .pos = xy});
    }
    return targets;
}

TargetList checkMiehuo(const DataArmy& army, Tiles tiles) {
    if (!canAfford(army, Cfg::ARMY::QILI_MIEHUO)) return {};
    TargetList targets;
    for (const GridXY xy : tiles) {
        // The target is left empty even if something stands in the fire; `pos` alone says what to
        // douse.
        if (MapData::getTile(xy)->burning()) targets.push_back({.pos = xy});
    }
    return targets;
}

TargetList checkRaoluan(const DataArmy& army, Tiles tiles) {
    if (!canAfford(army, Cfg::ARMY::QILI_RAOLUAN)) return {};
    return exceptInState(targetsOn(tiles, army.groupid, kEnemyArmies), ARMYSTATE::CONFUSE);
}

TargetList checkWeibao(const DataArmy& army, Tiles tiles) {
    if (!canAfford(army, Cfg::ARMY::QILI_WEIBAO)) return {};
    return exceptInState(targetsOn(tiles, army.groupid, kEnemyArmies), ARMYSTATE::LIE);
}

TargetList checkZhenjing(const DataArmy& army, Tiles tiles) {
    if (!canAfford(army, Cfg::ARMY::QILI_ZHENJING)) return {};
    // The filter works in reverse here: dropping the armies in the normal state leaves those in
    // some other one, be it CONFUSE or LIE.
    return exceptInState(targetsOn(tiles, army.groupid, kFriends | GET_OBJ_OPTION::ARMY), ARMYSTATE::NORMAL);
}

TargetList checkFubing(const DataArmy& army, Tiles tiles) {
    // The forest is asked of the army's own tile; where the enemy stands does not matter.
    const bool canHide =
        isForest(army.cxy) && army.wpType_l != WEAPONTYPE::JUNMA && army.wpType_l != WEAPONTYPE::BINGQI;
    if (!canHide || !canAfford(army, Cfg::ARMY::QILI_FUBING)) return {};
    return targetsOn(tiles, army.groupid, kEnemyArmies);
}

TargetList checkNeihong(const DataArmy& army, Tiles tiles) {
    if (!canAfford(army, Cfg::ARMY::QILI_NEIHONG)) return {};
    TargetList targets = targetsOn(tiles, army.groupid, kEnemyArmies);
    // These are the target's friends, not the army's. They must be filled in before the next step,
    // which drops the targets that have none.
    for (TargetInfo& entry : targets) entry.associate = friendsBeside(*entry.target.army());
    std::erase_if(targets, [](const TargetInfo& entry) { return entry.associate.empty(); });
    return targets;
}

TargetList checkYaoshu(const DataArmy& army, Tiles tiles) {
    if (army.qili < Cfg::ARMY::QILI_YAOSHU) return {};
    return targetsOn(tiles, army.groupid, kEnemyArmies);
}

TargetList checkLuolei(const DataArmy& army, Tiles tiles) {
    if (army.qili < Cfg::ARMY::QILI_LUOLEI) return {};
    return targetsOn(tiles, army.groupid, kEnemies);
}

}  // namespace ArmyCmd
