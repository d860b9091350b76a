// The command menu of an army.
#pragma once

#include "ports/menu.h"

namespace ArmyCmd {

/// The positions of the entries, on which scripts rely.
enum Entry { DAIMING, GONGJI, QIGONG, ZHANFA, DANTIAO, JILUE, SHEZHI, XIUBU, TUIQUE };

/// Fills the army's target lists, and offers what they allow. An army that has moved cannot withdraw.
Menu getArmyMenu(DataArmy& army, bool afterMove);

}  // namespace ArmyCmd
