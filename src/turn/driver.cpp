/*
 * Runs the game as a loop over the queue of forces. startGame opens the story and then plays on:
 * computer forces act and leave the queue, an empty queue brings the next xun, and a player's
 * force stops the loop with commands enabled. cmdRun later takes up the same loop where it
 * stopped. GameEnd is the shared flag that ends it, so prepareMap and settleIn clear it before
 * play.
 */
#include "turn/driver.h"

#include "ai/turn.h"
#include "base/dbg.h"
#include "base/rewards.h"
#include "base/scoped.h"
#include "base/tasks.h"
#include "commands/mysteries.h"
#include "ports/adverts.h"
#include "ports/hud.h"
#include "ports/map.h"
#include "ports/messages.h"
#include "ports/script.h"
#include "ports/sound.h"
#include "ports/tutorial.h"
#include "rules/effects/ending.h"
#include "rules/field/opening.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/income.h"
#include "rules/formulas/totals.h"
#include "state/map/facility_marks.h"
#include "state/records/group.h"
#include "state/records/names.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "turn/calendar.h"
#include "turn/controls.h"
#include "turn/events/scripted.h"
#include "turn/events/triggers.h"
#include "turn/new_turn.h"
#include "turn/player_turn.h"
#include "turn/progress.h"
#include "turn/queue.h"
#include "turn/step.h"

namespace TurnLoop {
namespace {

using Datacenter::curGame;
using LogicHelper::GameEnd;

constexpr float kPauseBeforeComputer = 0.05f;

int runningQueues = 0;  // more than one means that somebody has started a second loop

void openNewGame() {
    const std::string& introduction = curGame->story->info.storystartinfo;
    // The box is skipped when the scenario has no introduction, so that no empty message appears.
    if (!introduction.empty()) step([&] { ports::messages().story(shown(introduction)); });
    step([] { EventHelper::trigger(TRIGGER_TYPE::STORY_START); });
    scriptStep([] { ports::script().Handle_OnStoryStart(); });
    nextXun(true);
}

void openLoadedGame() {
    SetCrashReportParam();
    scriptStep([] { ports::script().Handle_OnStoryLoad(); });
    step([] {
        for (DataArmy* army : Datacenter::getArmys()) DataHelper::applyScriptedArmyAttr(*army);
    });
    step([] { DataHelper::updateMetadata(true); });
    // Saved before its first turn, while the script's greeting held it: that turn has yet to begin.
    if (curGame->setting.que.empty() && curGame->TurnGone() == 0) nextXun(true);
}

// Bandits without a camp act unannounced.
bool isHidden(const DataGroup& group) { return group.isRobber() && !DataHelper::isRobberAppear(group); }

// A step that throws does not end the loop, so the force still leaves the queue afterwards and
// cannot hold it up. When the game has ended the queue stays as it is.
void playComputerTurn(DataGroup& group) {
    ports::sound().PlayBG(BGM::AI_TURN);
    tasks::delay(kPauseBeforeComputer);
    if (!isHidden(group)) showCurGroupTurn(group);
    ports::map().updateAllArmyHud();
    step([&] { AI::doAI(group); });
    if (!GameEnd) leaveQueue(group);
}

// Nothing when the queue goes on to the next force.
std::optional<Halt> doOneActionQue(bool init) {
    Dbg::TurnLog("do one action que");
    setCmdEnable(false);
    // Set to null as well when the queue is empty, so between turns no force counts as the current
    // one.
    DataGroup* group = Datacenter::curGroup = headOfQueue();
    if (!group) {
        ports::hud().closeToast();
        return Halt::TurnOver;
    }

    // A hidden force is shown as null, so the HUD does not give away whose turn it is.
    ports::hud().setGroup(isHidden(*group) ? nullptr : group);
    Dbg::TurnLog("{0}'s turn", group->DebugName());
    if (!group->isplayer) {
        playComputerTurn(*group);
        return {};
    }

    beginPlayerTurn(*group, init);
    // The steps of the turn's beginning may end the game or remove this very force. An empty
    // result sends playQueue back to its loop condition, which ends on GameEnd or looks at the
    // head of the queue again.
    if (GameEnd || group->removed()) return {};
    Dbg::TurnLog("wait player cmd:{0}", runningQueues - 1);
    setUpPlayerTurn(*group, init);
    if (GameEnd || group->removed()) return {};
    waitPlayerCmd();
    return Halt::PlayerTurn;
}

// TurnOver is the one result that starts another xun. PlayerTurn and GameOver both leave the loop,
// and with PlayerTurn the game rests until cmdRun. The flag is passed on as true to the first
// playQueue at most.
void playOn(bool init) {
    while (playQueue(std::exchange(init, false)) == Halt::TurnOver) nextXun(false);
}

// Once the big map is on the screen.
void settleIn() {
    GameEnd = false;
    ports::adverts().checkAndReload();
    Rewards::clear();
    if (curGame->story->sid == DataStory::kTutorialId) ports::tutorial().Init();
}

}  // namespace

void prepareMap() {
    GameEnd = false;  // a game ended before must not stop this one's preparations
    Datacenter::curGroup = nullptr;
    resetControls();
    MapData::updateAfterStoryLoaded();
    LogicHelper::retrieveAll();
}

void prepareGame() {
    ports::hud().closeDynUI();
    setCmdEnable(false);
    DataHelper::updateMetadata(true);
    showDate();
    ports::sound().PlayBG(BGM::BATTLE_SAFE);
    showSeason();
    MysteryManager::initOnce();
    EventHelper2::LoadStoryEvents();
    if (curGame->story->cfg.adv_mystery_en) MysteryManager::updateMysteryInMap();
}

void openStory() {
    if (Datacenter::isNewGame) openNewGame();
    else openLoadedGame();
}

Halt playQueue(bool init) {
    if (runningQueues > 0) Log::error("re-enter:{0}", runningQueues);
    ++runningQueues;
    // Lowers the count on each way out, whether by return or by exception, so the next call does
    // not count as nested.
    const Finally leave([] { --runningQueues; });
    while (!GameEnd) {
        // With init true, the first force taken from the queue sees true and those behind it see
        // false.
        if (const std::optional<Halt> halt = doOneActionQue(std::exchange(init, false))) return *halt;
    }
    return Halt::GameOver;
}

void startGame() {
    settleIn();
    openStory();
    playOn(true);
}

void cmdRun() {
    // A refusal returns before the turn is ended, and the player keeps his turn.
    if (!confirmEndOfTurn()) return;
    endPlayerTurn();
    playOn(false);
}

}  // namespace TurnLoop
