// How many weapons a city makes and stores, at what price and in what time.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// The intelligence of the cleverest officer, and half that of the next two.
int calcHeroProductionAttr(HeroList heroes);

/// The most that can be stocked. Without a building, the engines and ships of a gate, and no hand weapons.
int calcMaxWeapon(const DataBuilding* building, CONST::WEAPON wp);

/// One batch of a hand weapon, up to the room that is left for it.
int calcBingzhuang(const DataCity& city, CONST::WEAPON wp, const HeroList& heroes);
/// The gold for a batch, an engine or a ship.
int calcBingzhuangCost(const DataCity& city, const WeaponInfo& weapon);
/// The turns for one engine or ship.
int calcBingzhuangWpTime(const DataCity& city, CONST::WEAPON wp, const HeroList& heroes);

}  // namespace DataHelper
