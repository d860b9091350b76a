// The classes of weapons, and what an officer's aptitude for one is worth.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/weapons.h"

namespace DataHelper {

/// Carried by each soldier: swords, spears, halberds, crossbows and horses.
constexpr bool isFootWp(CONST::WEAPON wp) { return wp >= CONST::WEAPON::JIAN && wp <= CONST::WEAPON::JUNMA; }
/// Those of them that must be produced, one for each soldier: all but swords.
constexpr bool isFootBigWp(CONST::WEAPON wp) { return isFootWp(wp) && wp != CONST::WEAPON::JIAN; }
/// Siege engines.
constexpr bool isLandBigWp(CONST::WEAPON wp) {
    return wp >= CONST::WEAPON::CHONGCHE && wp <= CONST::WEAPON::MUSHOU;
}
/// Warships.
constexpr bool isWaterBigWp(CONST::WEAPON wp) {
    return wp == CONST::WEAPON::LOUCHUAN || wp == CONST::WEAPON::DOUJIAN;
}
/// One of these equips a whole army.
constexpr bool isBigWp(CONST::WEAPON wp) { return isLandBigWp(wp) || isWaterBigWp(wp); }
constexpr bool isLandWp(CONST::WEAPON wp) { return isFootWp(wp) || isLandBigWp(wp); }

/// The kind of floating number that shows a change in the stock of this weapon.
CONST::FLYNUMBERTYPE wp2flytype(CONST::WEAPON wp);
/// The engine or ship that is paired with a hand weapon, or `ID_INVALID`.
CONST::WEAPON getAdvWp(CONST::WEAPON wp);

/// The share of a weapon's strength that this aptitude brings out.
float weaponCap2value(CONST::WEAPONCAP aptitude);
/// The aptitude that so much experience has earned.
CONST::WEAPONCAP wpexp2wpcap(int experience);

}  // namespace DataHelper
