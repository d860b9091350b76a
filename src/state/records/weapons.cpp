/*
 * Fills an empty stock and sorts weapons into classes. JIAN and ZOUKE have a class here, yet
 * initWeaponDic makes no entry for them.
 */
#include "state/records/weapons.h"

using CONST::WEAPON;
using CONST::WEAPONTYPE;

WeaponStock DataHelper::initWeaponDic() {
    WeaponStock stock;
    for (WEAPON weapon : supportWeapon) stock[weapon] = 0;
    return stock;
}

WEAPONTYPE DataHelper::weapon2weaponType(WEAPON weapon) {
    switch (weapon) {
        case WEAPON::JIAN: return WEAPONTYPE::JIAN;
        case WEAPON::QIANG: return WEAPONTYPE::QIANG;
        case WEAPON::JI: return WEAPONTYPE::JI;
        case WEAPON::NU: return WEAPONTYPE::NU;
        case WEAPON::JUNMA: return WEAPONTYPE::JUNMA;
        case WEAPON::CHONGCHE:
        case WEAPON::JINGLAN:
        case WEAPON::TOUSHI:
        case WEAPON::MUSHOU: return WEAPONTYPE::BINGQI;
        case WEAPON::ZOUKE:
        case WEAPON::LOUCHUAN:
        case WEAPON::DOUJIAN: return WEAPONTYPE::SHUIJUN;
        // A weapon without a case above ends here, so a new one needs its own line as well as a
        // place in supportWeapon if it is stocked.
        default: return WEAPONTYPE::ID_INVALID;
    }
}
