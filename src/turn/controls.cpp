/*
 * Keeps the flags that decide whether the player may act, and brings the HUD and the map into line
 * when they change. The driver's loop switches commands off while forces act and on again through
 * waitPlayerCmd. A ScriptHold raises a second pair of flags around a script hook.
 */
#include "turn/controls.h"

#include "ports/hud.h"
#include "ports/map.h"
#include "ports/script.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"

namespace TurnLoop {
namespace {

// A script that pauses for effect does not bring the System button.
constexpr float kPatienceSeconds = 1;

bool commandsEnabled = false;
bool commandRunning = false;
int holdNumber = 0;  // of the present hold, or of the last one
bool holding = false;
bool holdShown = false;

void UpdateRewardButtonState() {
    const DataStory& story = *Datacenter::curGame->story;
    if (story.sid == DataStory::kTutorialId || commandRunning || !commandsEnabled)
        ports::hud().showRewardButton(false);
    else if (story.cfg.adv_bar_en) ports::hud().showRewardButton(true);
}

}  // namespace

bool cmdEnable() { return commandsEnabled; }

void setCmdEnable(bool on) {
    commandsEnabled = on;
    const bool overview = ports::map().isSummaryMode();
    // In summary mode, switching off leaves the HUD's command display untouched; switching on
    // updates it in either mode.
    if (on || !overview) ports::hud().showUserCmd(on, on);
    if (!overview) ports::map().enableAllHud(on);
    UpdateRewardButtonState();
}

bool cmdProcess() { return commandRunning; }

void setCmdProcess(bool on) {
    commandRunning = on;
    ports::hud().showUserInterface(!on);
    UpdateRewardButtonState();
}

void waitPlayerCmd() {
    ports::hud().closeDynUI();
    setCmdEnable(true);
}

void resetControls() { commandsEnabled = commandRunning = holding = holdShown = false; }

bool scriptHolds() { return holding && holdShown; }

ScriptHold::ScriptHold() {
    holding = true;
    holdShown = false;
    if (!ports::script().hasScript()) return;
    // The timer remembers its own number, so one left over from an earlier hold finds a higher
    // holdNumber and does nothing.
    m_patience = tasks::start([number = ++holdNumber] {
        tasks::delay(kPatienceSeconds);
        if (!holding || number != holdNumber) return;
        holdShown = true;
        ports::hud().showSystemButton(true);
    });
}

// A cancelled loop leaves the screen as it is: the map is being left.
ScriptHold::~ScriptHold() { holding = holdShown = false; }

void ScriptHold::end() {
    // Read before the flags are cleared, since scriptHolds would be false afterwards.
    const bool shown = scriptHolds();
    holding = holdShown = false;
    m_patience.cancel();
    if (!shown) return;
    tasks::until([] { return !commandRunning; });
    ports::hud().closeDynUI();
    ports::hud().showSystemButton(false);
}

}  // namespace TurnLoop
