// The command menu of a city, gate or harbour.
#pragma once

#include "ports/menu.h"

namespace BuildingCmd {

/// The positions of the first level, on which scripts rely.
enum Entry { DUSHI, WAR, RENCAI, WAIJIAO, JILUE, JUNZHU, HEROINFO };

Menu getBuildingMenu(const DataBuilding& building);
/// Whether the city's force can start some research now.
bool checkYanjiujiqiao(const DataCity& city);

/// Shows the menu as the script amends it, and waits for the chosen command and the tutorial's word on it.
/// True when a command was carried out. The caller then goes on with `TurnLoop::waitPlayerCmd`.
bool runMenu(DataBuilding& building);

}  // namespace BuildingCmd
