/*
 * Builds the facility's menu, lets the script amend it, and runs the chosen entry with the
 * facility as its subject. The script can remove the facility at two points, before the menu is
 * shown and during the demolition, so removed() is checked after both calls.
 */
#include "commands/facility_menu.h"

#include "base/numeric.h"
#include "base/translate.h"
#include "commands/menu_flow.h"
#include "ports/controls.h"
#include "ports/script.h"
#include "ports/sound.h"
#include "rules/effects/facilities.h"
#include "rules/formulas/totals.h"
#include "state/records/sheshi.h"

namespace SheshiCmd {
namespace {

// Nothing when the script has done away with the facility itself.
std::optional<Menu> amendedMenu(const DataSheshi& sheshi) {
    // Built anew for each showing, so the script's changes don't carry over to the next one.
    Menu menu = getSheshiMenu();
    ports::script().Handle_ModityFacilityMenu(menu, sheshi);
    if (sheshi.removed()) return std::nullopt;
    return menu;
}

}  // namespace

Menu getSheshiMenu() {
    return {{.id = toInt(CMD::REMOVE),
             .name = Translate::Str("COMMON.SHESHICMD_REMOVE"),
             .cb = MenuFlow::callback(doSheshiRemove)}};
}

CMD asyncSheshiCmd2(DataSheshi& sheshi) {
    const std::optional<Menu> menu = amendedMenu(sheshi);
    const ui_dynmenu_cell* chosen = menu ? MenuFlow::pickFromPopup(*menu) : nullptr;
    // An id that a script has added passes through the cast unchanged, even without a name in CMD.
    // Backing out, or a command that returns false, gives NONE.
    return chosen && MenuFlow::runAndRefresh(*chosen, &sheshi) ? CMD{chosen->id} : CMD::NONE;
}

CMD asyncSheshiCmd(DataSheshi& sheshi) {
    const std::optional<Menu> menu = amendedMenu(sheshi);
    const ui_dynmenu_cell* chosen =
        menu ? ports::controls().pickFromMenu(*menu, ports::MenuStyle::Flat) : nullptr;
    return chosen && MenuFlow::run(*chosen, &sheshi) ? CMD{chosen->id} : CMD::NONE;
}

bool doSheshiRemove(DataSheshi& sheshi) {
    if (!ports::questions().confirm(Translate::StrFormat("CFM.SURE_TO_REMOVE_SHESHI", sheshi.NameUI())))
        return false;

    // The script hears of it while the facility still stands. It may remove the facility itself,
    // hence the check before removeSheshi; the totals are renewed in both cases.
    ports::script().Handle_OnFacilityDead(sheshi.id, 0);
    ports::sound().PlaySC(STRATEGY_COMMON::DEV);
    if (!sheshi.removed()) LogicHelper::removeSheshi(sheshi);
    DataHelper::updateMetadata();
    return true;
}

}  // namespace SheshiCmd
