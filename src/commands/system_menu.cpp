/*
 * Shows the system menu and carries out loading, saving or leaving. Saving is done inside the
 * command, but a command that leaves the map only stores a function in departure. The two entry
 * points call that function after the menu function has returned, when the menu and its callbacks
 * are destroyed. openMenu empties departure first, so that nothing stored for an earlier menu can
 * run.
 */
#include "commands/system_menu.h"

#include "base/log.h"
#include "base/tasks.h"
#include "commands/menu_flow.h"
#include "ports/command_dialogs.h"
#include "ports/controls.h"
#include "ports/hud.h"
#include "ports/scenes.h"
#include "ports/script.h"
#include "ports/sound.h"
#include "rules/effects/notices.h"
#include "rules/formulas/totals.h"
#include "setup/saves.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "turn/controls.h"

namespace BigMapCmd {
namespace {

// How the chosen command leaves the big map. It waits until the menu has finished with the running game.
std::function<void()> departure;

// False after telling the player what went wrong, with the text of that key.
bool attempt(const std::function<void()>& work, std::string_view failureKey) {
    std::string failure;
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        // Copies the text, because the exception ends with this handler and the message is shown
        // after it.
        failure = error.what();
    }
    Log::warning("{0}: {1}", failureKey, failure);
    LogicHelper::showMessage(failureKey, failure);
    return false;
}

void leaveForSave(int slot) {
    ports::hud().showLoading(true);
    ports::hud().setLoadingProgress(0, "HUD.LOADING_SAVE");
    // Gives the loading screen a frame to appear before the work of closing the map and loading
    // begins.
    tasks::nextFrame();
    ports::controls().quitBigMap();
    const bool loaded = attempt([slot] { Datacenter::loadSave(slot); }, "MSG.SLOT_NOT_LOADED");
    if (loaded) DataHelper::updateMetadata();
    // The big map has already been quit here, so a failed load cannot return to it and goes to the
    // loading scene instead.
    ports::scenes().loadScene(loaded ? SCENE_NAME::BIGMAP : SCENE_NAME::LOADGAME);
}

void leaveForMainMenu() {
    ports::hud().toast(Translate::Str("SYS.EXITING"), 0);
    ports::controls().quitBigMap();
    ports::scenes().loadScene(SCENE_NAME::MAINMENU);
}

bool CmdLoad() {
    const std::optional<int> slot = ports::systemDialogs().saveSlot(false);
    // The slot is captured by value, since the function runs long after this one has returned.
    if (slot) departure = [slot] { leaveForSave(*slot); };
    // True means that a departure is waiting, not that anything has been loaded.
    return slot.has_value();
}

bool CmdSave() {
    const std::optional<int> slot = ports::systemDialogs().saveSlot(true);
    // Dismissing the dialog gives false without a message; only a failed save is reported.
    return slot && attempt([slot] { Datacenter::saveAsync(*slot); }, "MSG.SLOT_NOT_SAVED");
}

bool CmdExit() {
    if (!ports::questions().confirm(Translate::Str("MSG.SURE_TO_EXIT"))) return false;
    departure = leaveForMainMenu;
    return true;
}

Menu openMenu() {
    departure = nullptr;
    ports::hud().closeDynUI();
    ports::hud().showUserCmd(false, false);
    ports::sound().PlayEF(EFFECT::BTN);

    Menu menu = getSysMenu();
    // The script changes this copy before it is shown, so the player picks from the amended
    // entries.
    ports::script().Handle_ModitySysMenu(menu);
    return menu;
}

void runPopupMenu() {
    // The entry chosen is a plain pointer that owns nothing, so the menu is kept alive here until
    // its command has ended.
    const Menu menu = openMenu();
    if (const ui_dynmenu_cell* chosen = MenuFlow::pickFromPopup(menu)) MenuFlow::runAndRefresh(*chosen, {});
}

void runFlatMenu() {
    const Menu menu = openMenu();
    if (const ui_dynmenu_cell* chosen = ports::controls().pickFromMenu(menu, ports::MenuStyle::Flat)) {
        const MenuFlow::CommandRunning running;
        MenuFlow::run(*chosen, {});
    }
    // Also done when the menu was dismissed, as openMenu has hidden the command controls by then.
    ports::hud().showBaseUI(true);
    ports::hud().showUserCmd(true, true);
}

// The menu is gone by now, and with it the last hold on the script's functions.
void departIfAsked() {
    if (!departure) return;
    TurnLoop::setCmdEnable(false);
    // Empties departure before calling what it held, so it cannot run a second time, even if the
    // call throws.
    std::exchange(departure, nullptr)();
}

}  // namespace

Menu getSysMenu() {
    using MenuFlow::callback;
    using Translate::Str;
    // In the tutorial both loading and saving are greyed out, and leaving stays possible.
    const bool savable = Datacenter::curGame->story->sid != DataStory::kTutorialId;
    return {
        {.id = 1, .name = Str("COMMON.LOADGAME"), .interactable = savable, .cb = callback(CmdLoad)},
        {.id = 2, .name = Str("COMMON.SAVEGAME"), .interactable = savable, .cb = callback(CmdSave)},
        {.id = 3, .name = Str("COMMON.EXIT"), .cb = callback(CmdExit)},
    };
}

void ProcSysCmd2() {
    runPopupMenu();
    departIfAsked();
}

void ProcSysCmd() {
    runFlatMenu();
    departIfAsked();
}

}  // namespace BigMapCmd
