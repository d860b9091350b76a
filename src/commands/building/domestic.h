// A city's domestic commands. Each waits, and is false when the player backs out and nothing has changed.
#pragma once

#include "state/records/fwd.h"

namespace BuildingCmd {

bool cmdKaifa(DataCity& city);                // develop
bool cmdZhengbing(DataCity& city);            // conscript
bool cmdShengchanbingzhuang(DataCity& city);  // produce weapons
bool cmdXuncha(DataCity& city);               // patrol
bool cmdShangren(DataCity& city);             // trade
bool cmdYanjiujiqiao(DataCity& city);         // research

}  // namespace BuildingCmd
