/*
 * Decides tile by tile whether an army may enter, stop, or must halt beside an enemy, and what the
 * tile costs. canPass and canStay share the helpers for fire, facilities and other armies but
 * differ in strictness: an army may cross a tile held by its own force without being able to stop
 * there. The functions only read the grid and the records, so both must stay unchanged while a
 * search calls them.
 */
#include "state/map/movement.h"

#include <algorithm>

#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/map/map_object.h"
#include "state/records/army.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"

namespace MapData {
namespace {

using CONST::SKILLID;

const DataSheshi* facilityOn(const TileData& tile) {
    return tile.sheshiid == 0 ? nullptr : Datacenter::getSheshi(tile.sheshiid);
}

bool holdsOwnFacility(const TileData& tile, const DataArmy& army) {
    const DataSheshi* facility = facilityOn(tile);
    return facility && facility->groupid == army.groupid;
}

bool isOpenTo(const DataSheshi& facility, const DataArmy& army) {
    return facility.groupid == CONST::GROUP::ID_INVALID || facility.groupid == army.groupid;
}

// An army is sheltered from the fire in a facility of its own force.
bool fireBars(const DataArmy* army, const TileData& tile, int options) {
    if (!tile.burning() || (options & CALCL2OPTION::IGNORE_FIRE)) return false;
    return !(army && holdsOwnFacility(tile, *army));
}

const DataArmy* armyInTheWay(const DataArmy& army, const TileData& tile, int options) {
    // The army's own mark does not count, or it could not stay where it stands.
    if (tile.armyid == 0 || tile.armyid == army.id || (options & CALCL2OPTION::IGNORE_ENEMY_ARMY))
        return nullptr;
    return Datacenter::getArmy(tile.armyid);
}

bool marchesOnFoot(const DataArmy& army) {
    using enum CONST::WEAPONTYPE;
    return army.wpType_l == QIANG || army.wpType_l == JI || army.wpType_l == NU || army.wpType_l == JIAN;
}

bool slipsPastEnemies(const DataArmy& army, const TileData& tile) {
    // On water only this one skill counts; the two below work off the water alone.
    if (tile.kindOfWater()) return army.hasSkill(SKILLID::TUIJIN);
    return army.hasSkill(SKILLID::FEIJIANG) || army.hasSkill(SKILLID::DUNZOU);
}

bool holdsEnemyOf(const DataArmy& army, GridXY xy) {
    // An army hides the facility beneath it, so only the army's force is compared. An empty tile
    // has no owner and fails the first test.
    const int owner = DataHelper::getObjAtTile(xy).groupid();
    return owner != CONST::GROUP::ID_INVALID &&
           DataHelper::getGroupRelation(owner, army.groupid) == CONST::GROUPRELATION::ENEMY;
}

}  // namespace

bool checkTerrain(CONST::TERRAIN terrain) {
    using enum CONST::TERRAIN;
    return terrain != CHUAN && terrain != AN && terrain != YA && terrain != INVALID;
}

bool Movable(const TileData& tile, const DataGroup* group) {
    // For this terrain the technology replaces the passable test, so without a force the answer is
    // false.
    if (tile.kinkOfNansuo()) return group && group->hasTech(CONST::TECHID::NANSUOXINGJUN);
    return tile.passable();
}

bool Movable(GridXY xy, const DataGroup* group) {
    const TileData* tile = getTile(xy);
    return tile && Movable(*tile, group);
}

int moveCost(const DataArmy& army, const TileData& tile) {
    const DixingInfo& rule = *tile.dixingInfo;
    // Where mp1 is impassable, armies that do not march on foot pay mp as well: with mp at 3 and
    // mp1 at kImpassable, every army pays 3.
    const bool paysAsInfantry =
        marchesOnFoot(army) || tile.terrain == CONST::TERRAIN::HAI || rule.mp1 == DixingInfo::kImpassable;
    return std::clamp(paysAsInfantry ? rule.mp : rule.mp1, 0, DixingInfo::kImpassable);
}

// Asks neither passable nor Movable, so a caller that needs those tests makes them itself, as
// RangeSearch does.
bool canStay(const DataArmy* army, const TileData& tile, int options) {
    if (!checkTerrain(tile.terrain) || fireBars(army, tile, options)) return false;
    if (!army) return true;
    if (armyInTheWay(*army, tile, options)) return false;
    const DataSheshi* facility = facilityOn(tile);
    return !facility ||
           (facility->sheshiinfo->classs == CONST::SHESHICLASS::FIXED && isOpenTo(*facility, *army));
}

bool Stayable(GridXY xy, const DataArmy* army) {
    const TileData* tile = getTile(xy);
    return tile && canStay(army, *tile);
}

bool canPass(const DataArmy* army, const TileData& tile, int options) {
    if (!tile.passable()) return false;
    if (!army) return true;
    // The skill carries an army through fire but not to a stop in it, since canStay makes no such
    // exception.
    if (fireBars(army, tile, options) && !army->hasSkill(SKILLID::HUOSHEN)) return false;
    if (!Movable(tile, army->group)) return false;
    const DataArmy* other = armyInTheWay(*army, tile, options);
    if (other && other->groupid != army->groupid) return false;
    const DataSheshi* facility = facilityOn(tile);
    return !facility || isOpenTo(*facility, *army);
}

bool checkZoc(const DataArmy& army, GridXY xy) {
    const TileData* tile = getTile(xy);
    if (!tile) return false;
    // getHexNeighbor leaves out impassable tiles, so an enemy standing on one stops nobody.
    const bool nextToEnemy = std::ranges::any_of(
        getHexNeighbor(xy), [&](GridXY neighbor) { return holdsEnemyOf(army, neighbor); });
    return nextToEnemy && !holdsOwnFacility(*tile, army) && !slipsPastEnemies(army, *tile);
}

}  // namespace MapData
