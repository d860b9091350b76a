// The command menu of one of the player's military or domestic facilities.
#pragma once

#include "ports/menu.h"

namespace SheshiCmd {

/// The id of the entry that was carried out. A script's entries may have others.
enum class CMD { NONE, REMOVE };

Menu getSheshiMenu();

/// Shows the menu as the script amends it, and waits for the chosen command.
CMD asyncSheshiCmd2(DataSheshi& sheshi);
/// The same with one level, and without hiding or refreshing the main board.
CMD asyncSheshiCmd(DataSheshi& sheshi);

/// Asks first.
bool doSheshiRemove(DataSheshi& sheshi);

}  // namespace SheshiCmd
