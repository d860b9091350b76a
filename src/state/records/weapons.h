// Stocks of weapons, and the class that each weapon belongs to.
#pragma once

#include <array>

#include "base/table.h"
#include "state/records/const/armies.h"

using WeaponStock = Table<CONST::WEAPON, int>;

namespace DataHelper {

/// The weapons that are kept in stock. Swords and small boats are always at hand.
inline constexpr std::array supportWeapon{
    CONST::WEAPON::QIANG,    CONST::WEAPON::JI,      CONST::WEAPON::NU,     CONST::WEAPON::JUNMA,
    CONST::WEAPON::CHONGCHE, CONST::WEAPON::JINGLAN, CONST::WEAPON::TOUSHI, CONST::WEAPON::MUSHOU,
    CONST::WEAPON::LOUCHUAN, CONST::WEAPON::DOUJIAN,
};

/// A stock holding 0 of every weapon of supportWeapon.
WeaponStock initWeaponDic();

CONST::WEAPONTYPE weapon2weaponType(CONST::WEAPON weapon);

}  // namespace DataHelper
