// The system menu of the big map: load, save and leave.
#pragma once

#include "ports/menu.h"

namespace BigMapCmd {

Menu getSysMenu();

/// Shows the menu as the script amends it, and waits for the chosen command. Loading and leaving change the
/// scene as the very last step.
void ProcSysCmd2();
/// The same with one level; it also brings back the top bar and the run button.
void ProcSysCmd();

}  // namespace BigMapCmd
