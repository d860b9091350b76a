// Where free heroes drift.
#pragma once

#include "state/records/fwd.h"

namespace DataHelper {

/// Draws the city that he moves to next. Null when he stays.
DataCity* calcZaiyeHeroMove(const DataHero& hero);

}  // namespace DataHelper
