#include "rules/effects/ending.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/scoped.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "ports/hud.h"
#include "ports/messages.h"
#include "ports/scenes.h"
#include "ports/script.h"
#include "rules/effects/notices.h"
#include "setup/history.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/text/labels.h"
#include "turn/events/triggers.h"

namespace LogicHelper {
namespace {

constexpr int kNoticeSeconds = 5;

// What a script's "CheckGameEnd" answers. Any other number leaves the decision to the built-in rule.
constexpr int kScriptGoesOn = 0;
constexpr int kScriptWins = 1;
constexpr int kScriptLoses = 2;

bool endingRuns = false;  // its events may try to end the game once more

void playEpilogue(std::string_view trigger) {
    EventHelper::trigger(trigger);
    ports::script().Handle_OnStoryEnd();
}

// A record that cannot be written, as on a full disk, must not keep the game from ending.
void recordVictory() {
    Datacenter::AddHistoryRecord(HistoryRecordType::GAME_WIN);
    try {
        Datacenter::SaveHistoryRecord();
    } catch (const FileError& error) {
        Log::warning("the record of the game was not saved: {0}", error.what());
        LogicHelper::showMessage("MSG.RECORD_NOT_SAVED", error.what());
    }
    ports::messages().statics(Datacenter::curGame->statics);
}

// No caller may go on with the game while the scene changes, which then cancels this task.
[[noreturn]] void leaveFor(std::string_view scene) {
    GameEnd = true;
    ports::scenes().loadScene(scene);
    for (;;) tasks::nextFrame();
}

void playScriptedEnding(bool won) {
    const ScopedValue running(endingRuns, true);
    playEpilogue(won ? TRIGGER_TYPE::STORY_WIN : TRIGGER_TYPE::STORY_LOSE);
    if (won) recordVictory();
    else Datacenter::AddHistoryRecord(HistoryRecordType::GAME_LOST);
}

std::optional<bool> askScript() {
    const int verdict = ports::script().Handle_CheckGameEnd().value_or(-1);
    if (verdict < 0) return std::nullopt;

    ports::hud().closeAllUI();
    if (verdict == kScriptWins || verdict == kScriptLoses) {
        playScriptedEnding(verdict == kScriptWins);
        return true;
    }
    ports::hud().showBaseUI(true);  // the next turn brings back the controls, but not the top bar
    return verdict == kScriptGoesOn ? std::optional(false) : std::nullopt;
}

}  // namespace

bool checkGameOverOrWin() {
    if (GameEnd || endingRuns) return true;
    if (const std::optional<bool> ended = askScript()) return *ended;

    const std::vector<DataGroup*> forces = Datacenter::getGroups();
    if (Unattended) return std::ranges::count(forces, false, &DataGroup::isRobber) <= 1;

    const bool playerRemains = std::ranges::any_of(forces, &DataGroup::isplayer);
    if (!playerRemains && !forces.empty()) onStoryLose();
    if (playerRemains && forces.size() == 1) onStoryWin(*forces.front());
    return false;
}

void onStoryWin(const DataGroup& group) {
    if (endingRuns) return;
    const ScopedValue running(endingRuns, true);
    ports::hud().closeAllUI();
    playEpilogue(TRIGGER_TYPE::STORY_WIN);

    const DataStorySetting& today = Datacenter::curGame->setting;
    const std::string date = ui_helper::gamedate2str(today.year, today.month, today.xun);
    ports::hud().toastAndWait(Translate::StrFormat("MSG.PLAYER_WIN", group.NameUI(), date), kNoticeSeconds);
    recordVictory();
    leaveFor(SCENE_NAME::MAINMENU);
}

void onStoryLose() {
    if (endingRuns) return;
    const ScopedValue running(endingRuns, true);
    ports::hud().closeAllUI();
    playEpilogue(TRIGGER_TYPE::STORY_LOSE);

    ports::hud().toastAndWait(Translate::Str("MSG.PLAYER_LOSE"), kNoticeSeconds);
    leaveFor(SCENE_NAME::LOADGAME);
}

}  // namespace LogicHelper
