// The request for a duel.
#pragma once

#include "state/records/fwd.h"

/// Outside a battle there are no armies.
struct PkParam {
    DataArmy* source_army = nullptr;
    DataArmy* dest_army = nullptr;
    DataHero* source_hero = nullptr;  // the challenger
    DataHero* dest_hero = nullptr;
};
