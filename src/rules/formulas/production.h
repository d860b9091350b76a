// How many weapons a city makes and stores, at what price and in what time.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/fwd.h"

namespace DataHelper {

/// The intelligence of the cleverest officer, and half that of the next two. The officers are put in order
/// of intelligence, the cleverest first: he leads the work.
int calcHeroProductionAttr(HeroList& heroes);

/// The most that can be stocked. Without a building, the engines and ships of a gate, and no hand weapons.
int calcMaxWeapon(const DataBuilding* building, CONST::WEAPON wp);

/// One batch of a hand weapon, up to the room that is left for it. Orders the officers as above.
int calcBingzhuang(const DataCity& city, CONST::WEAPON wp, HeroList& heroes);
/// The gold for a batch, an engine or a ship.
int calcBingzhuangCost(const DataCity& city, const WeaponInfo& weapon);
/// The turns for one engine or ship. Orders the officers as above.
int calcBingzhuangWpTime(const DataCity& city, CONST::WEAPON wp, HeroList& heroes);

}  // namespace DataHelper
