// One strike, with its animation and its losses. Deaths, experience and replies are the caller's business.
#pragma once

#include "ports/script.h"
#include "state/map/map_object.h"
#include "state/records/const/armies.h"

namespace BattleHelper {

struct Blow {
    CONST::ZHANFAID tactic = CONST::ZHANFAID::ID_INVALID;
    bool ranged = false;
    bool critical = false;
    bool assisting = false;  // at a quarter of the strength
};

/// The script may replace the damage. These wait, and return the losses: none for a miss.
int attackAtom(DataArmy& source, DataArmy& dest, Blow blow = {});
ports::FacilityDamage attackAtom(DataArmy& source, DataSheshi& dest, GridXY destXy, Blow blow = {});
int attackAtom(DataSheshi& source, DataArmy& dest);
/// Rocks dropped from the walls.
int attackAtomLuoshi(DataSheshi& source, DataArmy& dest);

/// What the blow would cost the facility, by the script's rule or else the built-in one.
ports::FacilityDamage damageToFacility(DataArmy& source, DataSheshi& dest, Blow blow);

}  // namespace BattleHelper
