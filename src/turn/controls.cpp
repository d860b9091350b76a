#include "turn/controls.h"

#include "ports/hud.h"
#include "ports/map.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"

namespace TurnLoop {
namespace {

bool commandsEnabled = false;
bool commandRunning = false;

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

void resetControls() { commandsEnabled = commandRunning = false; }

}  // namespace TurnLoop
