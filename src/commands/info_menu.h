// The information menu of the big map: lists to look at, and the minimap.
#pragma once

#include "ports/menu.h"

namespace BigMapCmd {

/// The ids of the entries.
enum class CMD_INFO {
    ALL_GROUP,
    ALL_SB,
    ALL_CITY,
    ALL_STATION,
    ALL_HARBOR,
    ALL_HERO,
    ALL_ARMY,
    ALL_TASK,
    MY_GROUP,
    MY_SB,
    MY_CITY,
    MY_STATION,
    MY_HARBOR,
    MY_HERO,
    MY_ARMY,
    MY_TASK,
    OTHER_JUEWEI,
    OTHER_ITEM,
    OTHER_SKILL,
    OTHER_ALLYGROUP,
    OTHER_EVENT,
    MINIMAP,
};

Menu getInfoMenu();

/// Shows the menu, and then what was chosen. Waits.
void asyncCmdInfo();
/// Opens the list or the minimap of that id without waiting for it to close. Always true, a frame later.
bool cmd_info(int id);

}  // namespace BigMapCmd
