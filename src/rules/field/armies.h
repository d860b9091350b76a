// An army's presence on the map. Each operation writes the record and its tile, then tells the view,
// so game code changes these members only through here.
#pragma once

#include <span>

#include "state/map/grid_xy.h"
#include "state/map/map_object.h"
#include "state/records/const/armies.h"
#include "state/records/const/places.h"
#include "state/records/fwd.h"

namespace LogicHelper {

/// Brings a new army into view, with the weapon that its ground calls for, and tells the script.
/// It holds no tile until `setArmyPos`.
void addArmy(DataArmy& army);
/// Takes the army out of view and frees its tile. The record is the caller's to remove.
void delArmy(DataArmy& army);
/// Puts the army on a tile of the map at once. Its facing and weapon stay as they are.
void setArmyPos(DataArmy& army, GridXY xy);

/// Waits for the march along `path`, and leaves the army on its last tile, facing the way of the last step,
/// with the weapon for that ground. An empty path does nothing.
void marchArmy(DataArmy& army, std::span<const GridXY> path);
/// Waits for the army to turn towards a tile.
void faceArmyTo(DataArmy& army, GridXY xy);
/// Waits for the army's close attack on the tile. When either end of it is in sight, the attacker ends facing
/// the tile and an army struck there faces the attacker; unseen, nobody turns.
void attackInMelee(DataArmy& army, GridXY xy, MapObject target, bool critical);

void setArmyDir(DataArmy& army, CONST::MAP_DIR dir);
void setArmyWeapon(DataArmy& army, CONST::WEAPON weapon);
/// Takes to the ships on water, and to the land weapon ashore.
void fitWeaponToGround(DataArmy& army);
void setArmyActed(DataArmy& army, bool acted);
void setArmyState(DataArmy& army, CONST::ARMYSTATE state);
void setArmyDelegate(DataArmy& army, CONST::ARMYDELEGATE order);

}  // namespace LogicHelper
