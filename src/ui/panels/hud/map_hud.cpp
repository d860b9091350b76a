/*
 * Passes the game's requests for the screen on to the panels that meet them, and turns the three
 * corner buttons and the back key into commands. The methods mostly look their panel up in the
 * registry and forward the call, so what is on show is the panels' own state. connect() has to
 * come once the map view exists. From then on a click is checked against the state of the turn
 * before its command runs, and the buttons are set again from the state that the command leaves
 * behind.
 */
#include "ui/panels/hud/map_hud.h"

#include "commands/info_menu.h"
#include "commands/system_menu.h"
#include "engine/input/input.h"
#include "map3d/view/map_view.h"
#include "services/resources/pictures.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/scenario_resources.h"
#include "turn/controls.h"
#include "turn/driver.h"
#include "ui/framework/dialogs/toasts.h"
#include "ui/framework/dialogs/turn_progress.h"
#include "ui/panels/hud/banners.h"
#include "ui/panels/hud/main_board.h"
#include "ui/panels/hud/message_list.h"
#include "ui/panels/hud/minimap_window.h"
#include "ui/panels/hud/reward.h"
#include "ui/panels/registry.h"
#include "ui/panels/system/save_load.h"

namespace {

template <class T>
void openOrClose(bool open) {
    if (open) panel<T>().open();
    else panel<T>().Close();
}

// The System menu also serves while the scenario's script holds the game, so that the player can leave.
enum class Serves { Orders, OrdersAndScriptHolds };

// While a command is being processed both tests fail, so a button cannot start a second one on top
// of it.
bool serving(Serves when) {
    if (awaitsOrders()) return true;
    return when == Serves::OrdersAndScriptHolds && TurnLoop::scriptHolds() && !TurnLoop::cmdProcess();
}

void wire(engine::Button& button, void (*command)(), Serves when = Serves::Orders) {
    button.onClick([command, when] {
        if (!serving(when)) return;  // the tutorial shows the buttons before the turn begins
        ports::map().closeIndicator();
        command();
        // Asked anew, because the command may have changed the state: the player's commands come
        // back if orders are awaited, the system button alone if the script holds the game, and
        // otherwise neither call is made.
        if (awaitsOrders()) ports::hud().showUserCmd(true, true);
        else if (TurnLoop::scriptHolds()) ports::hud().showSystemButton(true);
    });
}

// A scenario without a cover clears the last one; a cover that names no picture of the scenario keeps it.
std::optional<engine::SpritePtr> loadingCover() {
    // There are two kinds of empty result: an optional holding a null sprite tells showLoading()
    // to clear the cover, nullopt to leave it alone.
    const std::string& cover = Datacenter::curGame->story->info.cover_2;
    if (cover.empty()) return nullptr;
    const std::optional<int> id = Datacenter::getResId(cover);
    if (!id || !Datacenter::getRes(*id, ResType::TEX)) return std::nullopt;
    engine::SpritePtr picture = Datacenter::getSpr(cover);
    if (!picture) return std::nullopt;
    return picture;
}

// Like a click on the Back that the player sees in front, it may take a march back or answer a question "no".
void followBackKey() {
    for (;; tasks::nextFrame()) {
        if (engine::input::keyReleased(engine::Key::Escape) || engine::input::backReleased())
            resRef::Inst().goBack();
    }
}

}  // namespace

// The task loops without an end of its own, so it is stopped along with the display.
MapHud::~MapHud() { m_backKey.cancel(); }

void MapHud::connect() {
    m_backKey = tasks::scene().start(followBackKey);
    // Built here and not with the object, because it needs the live map view.
    m_input.emplace(*MapView3D::Instance);
    ui_run& buttons = panel<ui_run>();
    wire(buttons.btnInfo, BigMapCmd::asyncCmdInfo);
    wire(buttons.btnRun, TurnLoop::cmdRun);
    wire(buttons.btnSys, BigMapCmd::ProcSysCmd2, Serves::OrdersAndScriptHolds);
}

void MapHud::setGroup(const DataGroup* group) { panel<ui_mainboard>().setGroup(group); }

void MapHud::setTime(int year, int month, int xun) { panel<ui_mainboard>().setTime(year, month, xun); }

void MapHud::showUserInterface(bool show) { panel<ui_mainboard>().showUserInterface(show); }

void MapHud::showBaseUI(bool show) { panel<ui_mainboard>().showTop(show); }

// Works on the same panel as showSystemButton(): hiding either takes away all three buttons, and
// the later call decides which are on show.
void MapHud::showRunButton(bool show) {
    if (show) panel<ui_run>().open();
    else panel<ui_run>().Close();
}

void MapHud::showSystemButton(bool show) {
    if (show) panel<ui_run>().openSystemOnly();
    else panel<ui_run>().Close();
}

void MapHud::showRewardButton(bool show) { openOrClose<ui_reward_btn>(show); }

void MapHud::closeDynUI() { resRef::Inst().closeDynUI(); }

void MapHud::addMsgItem(const std::string& text) { panel<ui_msglist>().addMsgItem(text); }

void MapHud::toast(const std::string& text, int seconds) { panel<ui_sysinfo>().open(text, seconds); }

void MapHud::busyToast(const std::string& text) { panel<ui_sysinfo>().openDotted(text); }

void MapHud::toastAndWait(const std::string& text, int seconds) {
    panel<ui_sysinfo>().openAsync(text, seconds);
}

// toast(), busyToast() and toastAndWait() share this one panel, so it closes whichever of them is
// up.
void MapHud::closeToast() { panel<ui_sysinfo>().Close(); }

void MapHud::showCompletion(const std::string& text) { panel<ui_tech_comp>().Open(text); }

void MapHud::showOccupation(const std::string& building, bool lost) {
    panel<ui_sheshi_occupt>().show(building, lost);
}

void MapHud::closeOccupation() { panel<ui_sheshi_occupt>().Close(); }

void MapHud::showTurnProgress(bool show) { openOrClose<ui_bottom_progress>(show); }

// Does not open the bar; showTurnProgress() does.
void MapHud::setTurnProgress(TURN_PHARSE phase, float fraction) {
    ui_bottom_progress& bar = panel<ui_bottom_progress>();
    bar.setPharse(phase);
    bar.setProgressLocal(fraction);
}

void MapHud::showLoading(bool show) {
    // The cover is set before the panel opens, and is left untouched on closing. The inner value
    // may be null, which clears the last cover.
    if (std::optional<engine::SpritePtr> cover = show ? loadingCover() : std::nullopt)
        panel<ui_loading>().setCover(std::move(*cover));
    openOrClose<ui_loading>(show);
}

void MapHud::setLoadingProgress(float fraction, const std::string& textKey) {
    panel<ui_loading>().setProgress(fraction);
    panel<ui_loading>().setText(textKey);
}

std::optional<int> MapHud::saveSlot(bool saving) {
    const int slot = panel<ui_saveload>().open(saving);
    return slot == ui_saveload::kNoSlot ? std::nullopt : std::optional(slot);
}

void MapHud::minimap(DataGroup& group) { panel<ui_minimap>().open(&group); }
