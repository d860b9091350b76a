/*
 * Maps weapons to their floating numbers and paired engines, and experience to aptitude and its
 * strength factor. These are pure lookups, apart from the error logged for an aptitude outside the
 * four classes.
 */
#include "rules/formulas/weapon_classes.h"

#include "base/log.h"

namespace DataHelper {
namespace {

using CONST::WEAPON;
using CONST::WEAPONCAP;

constexpr int kExperienceForB = 150;
constexpr int kExperienceForA = 200;
constexpr int kExperienceForS = 250;

}  // namespace

// Weapons without a case of their own, swords among them, share the number of `QIANG`.
CONST::FLYNUMBERTYPE wp2flytype(WEAPON wp) {
    using CONST::FLYNUMBERTYPE;
    switch (wp) {
        case WEAPON::JI: return FLYNUMBERTYPE::JI;
        case WEAPON::NU: return FLYNUMBERTYPE::NU;
        case WEAPON::JUNMA: return FLYNUMBERTYPE::JUNMA;
        case WEAPON::CHONGCHE:
        case WEAPON::TOUSHI: return FLYNUMBERTYPE::CHONGCHE;
        case WEAPON::JINGLAN:
        case WEAPON::MUSHOU: return FLYNUMBERTYPE::JINGLAN;
        case WEAPON::LOUCHUAN:
        case WEAPON::DOUJIAN: return FLYNUMBERTYPE::LOUCHUAN;
        default: return FLYNUMBERTYPE::QIANG;
    }
}

// Only three hand weapons have a partner; callers must expect `ID_INVALID` for the rest.
WEAPON getAdvWp(WEAPON wp) {
    switch (wp) {
        case WEAPON::JIAN: return WEAPON::CHONGCHE;
        case WEAPON::QIANG: return WEAPON::JINGLAN;
        case WEAPON::JI: return WEAPON::LOUCHUAN;
        default: return WEAPON::ID_INVALID;
    }
}

float weaponCap2value(WEAPONCAP aptitude) {
    switch (aptitude) {
        case WEAPONCAP::C: return 0.7f;
        case WEAPONCAP::B: return 0.8f;
        case WEAPONCAP::A: return 0.9f;
        case WEAPONCAP::S: return 1.0f;
    }
    // Reached only by a value outside the enumerators, such as a bad cast; the weapon then counts
    // for nothing.
    Log::error("invalid weaponcap:{0}", aptitude);
    return 0.0f;
}

// Tests run from the highest threshold down, and each bound is inclusive: 199 is still B, 200 is
// A.
WEAPONCAP wpexp2wpcap(int experience) {
    if (experience >= kExperienceForS) return WEAPONCAP::S;
    if (experience >= kExperienceForA) return WEAPONCAP::A;
    return experience >= kExperienceForB ? WEAPONCAP::B : WEAPONCAP::C;
}

}  // namespace DataHelper
