#include "rules/field/armies.h"

#include "base/log.h"
#include "ports/effects.h"
#include "ports/map.h"
#include "ports/script.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/map/map_object.h"
#include "state/records/army.h"

namespace LogicHelper {
namespace {

using ports::ArmyChange;

CONST::WEAPON weaponForGround(const DataArmy& army) { return army.onLand() ? army.wp_l : army.wp_w; }

// Rules go on with an army that fell in the middle of an action, but its view is gone and its id may be
// another's by now.
void announce(const DataArmy& army, ArmyChange change) {
    if (!army.removed()) ports::map().armyChanged(army, change);
}

// A new army starts on its building's tile without holding it, so the mark there may be another's.
void releaseTile(const DataArmy& army) {
    const TileData* tile = MapData::getTile(army.cxy);
    if (tile && tile->armyid == army.id) MapData::setArmy(army.cxy, nullptr);
}

void takeTile(DataArmy& army) {
    if (const DataArmy* other = DataHelper::getArmyAtTile(army.cxy)) {
        Log::error("{0} cur already set tile.armyid={1},curarmy={2}", army.cxy.ToString(), other->DebugName(),
                   army.DebugName());
    }
    MapData::setArmy(army.cxy, &army);
}

// The record takes the nearest of the six directions, and then the view the heading itself.
void keepFacing(DataArmy& army, GridXY xy) {
    setArmyDir(army, MapData::calcGridDir(army.cxy, xy));
    if (!army.removed()) ports::effects().faceExactly(army, xy);
}

}  // namespace

void addArmy(DataArmy& army) {
    army.weapon = weaponForGround(army);
    ports::map().armyAdded(army);
    ports::script().Handle_OnArmyCreate(army.id);
}

void delArmy(DataArmy& army) {
    releaseTile(army);
    ports::map().armyRemoved(army);
}

void setArmyPos(DataArmy& army, GridXY xy) {
    if (army.removed()) return;  // it would leave a mark that nobody clears
    if (!MapData::inMap(xy)) return Log::error("{0} cannot stand at {1}", army.DebugName(), xy.ToString());
    releaseTile(army);
    army.cxy = xy;
    takeTile(army);
    announce(army, ArmyChange::Position);
}

void marchArmy(DataArmy& army, std::span<const GridXY> path) {
    if (path.empty()) return;
    const GridXY lastButOne = path.size() > 1 ? path[path.size() - 2] : army.cxy;
    ports::effects().playArmyMoving(army, path);
    setArmyPos(army, path.back());
    setArmyDir(army, MapData::calcGridDir(lastButOne, path.back()));
    fitWeaponToGround(army);
}

// Setting the direction turns the view to the direction's own angle, so the exact heading comes after it.
void faceArmyTo(DataArmy& army, GridXY xy) {
    ports::effects().playFaceTo(army, xy);
    keepFacing(army, xy);
}

// The animation turns both views; the turns last only if it was played.
void attackInMelee(DataArmy& army, GridXY xy, MapObject target, bool critical) {
    const bool seen = ports::effects().isVisible(army.cxy) || ports::effects().isVisible(xy);
    const GridXY from = army.cxy;
    ports::effects().playArmyAttackNormal(army, xy, target, critical);
    if (!seen) return;
    keepFacing(army, xy);
    if (DataArmy* struck = target.army()) keepFacing(*struck, from);
}

void setArmyDir(DataArmy& army, CONST::MAP_DIR dir) {
    army.dir = dir;
    announce(army, ArmyChange::Facing);
}

void setArmyWeapon(DataArmy& army, CONST::WEAPON weapon) {
    army.weapon = weapon;
    announce(army, ArmyChange::Weapon);
}

void fitWeaponToGround(DataArmy& army) {
    if (army.weapon != weaponForGround(army)) setArmyWeapon(army, weaponForGround(army));
}

void setArmyActed(DataArmy& army, bool acted) {
    army.acted = acted;
    announce(army, ArmyChange::Acted);
}

void setArmyState(DataArmy& army, CONST::ARMYSTATE state) {
    army.state = state;
    announce(army, ArmyChange::State);
}

void setArmyDelegate(DataArmy& army, CONST::ARMYDELEGATE order) {
    army.delegateType = order;
    announce(army, ArmyChange::Delegation);
}

}  // namespace LogicHelper
