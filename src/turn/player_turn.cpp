/*
 * Opens and closes a player's turn. The opening runs as a chain of guarded steps, so when one
 * throws a standard exception it is reported and the next still runs. Closing has a fixed order:
 * the controls are locked, the game is saved, the force leaves the queue, its delegated armies
 * act, then its other legions, and last the progress bar starts for the computer.
 * LogicHelper::GameEnd is shared by all of it: once it is set, the remaining steps do nothing.
 */
#include "turn/player_turn.h"

#include "ai/armies/delegation.h"
#include "ai/turn.h"
#include "base/dbg.h"
#include "base/files.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/scoped.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "ports/hud.h"
#include "ports/map.h"
#include "ports/questions.h"
#include "ports/script.h"
#include "ports/sound.h"
#include "ports/tutorial.h"
#include "rules/effects/adviser.h"
#include "rules/effects/ending.h"
#include "rules/effects/notices.h"
#include "rules/effects/sides.h"
#include "rules/field/fog.h"
#include "rules/formulas/map_objects.h"
#include "rules/formulas/totals.h"
#include "setup/saves.h"
#include "state/records/army.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "turn/calendar.h"
#include "turn/controls.h"
#include "turn/progress.h"
#include "turn/queue.h"
#include "turn/step.h"
#include "turn/world/talent_search.h"

namespace TurnLoop {
namespace {

using Datacenter::curGame;
using Datacenter::curGroup;

// The order matters, because the number from Preference::AutoSaveOption is cast to this type: 0 is
// NONE, 1 MONTH, 2 SEASON, 3 TENDAYS. Moving a name would change the meaning of a choice already
// made.
enum class AUTOSAVEOPTION { NONE, MONTH, SEASON, TENDAYS };

constexpr int kAutosaveSlot = 0;
constexpr float kMostInvadedWhenSafe = 0.3f;  // of a legion's areas
constexpr float kPauseBeforeOtherLegions = 0.5f;

void greet(const DataGroup& group) {
    if (curGame->story->sid == DataStory::kTutorialId) ports::tutorial().Turtail(nullptr);
    else if (curGame->story->cfg.player_turn_msg) LogicHelper::playTurnTalk(group);
}

void setTheScene(const DataGroup& group) {
    const DataSubGroup* legion = group.getSubGroup(CONST::SUBGROUP::ID_1);
    // A force without a first legion gets the calm music, and the null test has to come first
    // because safeSituation takes a reference.
    ports::sound().PlayBG(!legion || safeSituation(*legion) ? BGM::BATTLE_SAFE : BGM::BATTLE_BATTLE);
    ports::map().refreshGridByGroup(group);
    ports::map().enableAllHud(true);
    ports::hud().showTurnProgress(false);
}

bool canAct(const DataArmy& army) { return !army.acted && army.state == CONST::ARMYSTATE::NORMAL; }
bool isDelegated(const DataArmy& army) { return army.delegateType != CONST::ARMYDELEGATE::MANUAL; }

// Armies of the other legions are left out, since the AI plays those when the turn ends, and so
// are delegated ones, which get their orders from doPlayerArmyDelegateAction.
bool hasArmyAwaitingOrders(const DataGroup* group) {
    return std::ranges::any_of(curGame->armys, [&](const DataArmy* army) {
        return army->group == group && LogicHelper::isPlayerLegion1(army->subgroup) && !isDelegated(*army) &&
               canAct(*army);
    });
}

// Xun 0 opens a month, so SEASON saves on one turn of the season's first month and not on each of
// them. A number outside the enum saves nothing.
bool isAutosaveDue() {
    const bool monthBegins = curGame->setting.xun == 0;
    switch (static_cast<AUTOSAVEOPTION>(Preference::AutoSaveOption())) {
        case AUTOSAVEOPTION::MONTH: return monthBegins;
        case AUTOSAVEOPTION::SEASON: return monthBegins && isFirstMonthOfSeason();
        case AUTOSAVEOPTION::TENDAYS: return true;
        default: return false;
    }
}

// A full disk or a read-only folder is no fault of the game's: the slot keeps its old file, and he is told.
void saveAutomatically() {
    try {
        Datacenter::saveAsync(kAutosaveSlot);
    } catch (const FileError& error) {
        Log::warning("the automatic save failed: {0}", error.what());
        LogicHelper::showMessage("MSG.AUTOSAVE_NOT_SAVED", error.what());
    }
}

void doAutosave() {
    if (isAutosaveDue()) {
        Log::info("auto save to slot 0");
        ports::hud().busyToast(Translate::Str("COMMON.SAVING_NOW"));
        // Closes the toast on every way out, also when an exception other than FileError passes
        // through saveAutomatically.
        const Finally close([] { ports::hud().closeToast(); });
        saveAutomatically();
    }
    if (Platform::inEditor()) Datacenter::saveAsyncDev();
}

void doPlayerArmyDelegateAction(const DataSubGroup& legion) {
    const auto underOrders = [&](const DataArmy& army) { return army.inSb(legion) && isDelegated(army); };
    // The list is drawn up once, before anyone moves. What one army does may remove a later one,
    // empty it or change its orders, so each is tested again just before its own step.
    for (DataArmy* army : Datacenter::getArmys(underOrders)) {
        const bool stands = !army->removed() && army->soldier > 0 && !army->herolist.empty();
        if (stands && isDelegated(*army) && canAct(*army)) step([&] { AIHelper::armyDelegate(*army); });
    }
}

void playOtherLegions(DataGroup& group) {
    Dbg::TurnLog("Player:{0}'s sb turn", group.DebugName());
    tasks::delay(kPauseBeforeOtherLegions);
    showCurGroupTurn(group);
    AI::doPlayerSubgroup(group);
}

}  // namespace

bool safeSituation(const DataSubGroup& legion) {
    const auto invaded = std::ranges::count_if(legion.citys, [](const DataCity* city) {
        return !LogicHelper::getArmyInArea(*city, GET_OBJ_OPTION::ENEMY).empty();
    });
    // With 1 of 4 areas invaded the share is 0.25 and the legion counts as safe; with 1 of 3 it is
    // 0.33 and it does not. The test for zero comes first, so a legion without cities is safe and
    // nothing is divided by zero.
    return invaded == 0 || 1.0f * invaded / countOf(legion.citys) <= kMostInvadedWhenSafe;
}

void beginPlayerTurn(DataGroup& group, bool init) {
    step([&] {
        DataHelper::updateMetadata();
        ports::hud().closeToast();
        LogicHelper::refreshGroupFog(group);
    });
    if (!init && isFirstMonthOfSeason()) step([&] { checkAutoFindHero(group); });
    // A game that has just been opened still makes the call below, but with the report switched
    // off.
    const bool report = !init && curGame->story->cfg.enemy_insight_report;
    step([&] { LogicHelper::advReportEnemyArmyInsigh(group, report); });
    step([&] { greet(group); });
}

void setUpPlayerTurn(DataGroup& group, bool init) {
    step([&] { setTheScene(group); });
    if (!init) scriptStep([&] { ports::script().Handle_OnSubgroupTurn(group.id, CONST::SUBGROUP::ID_1); });
}

bool confirmEndOfTurn() {
    ports::hud().closeDynUI();
    const char* question =
        hasArmyAwaitingOrders(curGroup) ? "CFM.SURE_TO_NEXT_WITH_UNACTED" : "CFM.SURE_TO_NEXT";
    // cmdEnable is read after the answer, not before the question, so a turn that was locked while
    // the question stood open is not ended a second time.
    if (ports::questions().confirm(Translate::Str(question))) return cmdEnable();
    ports::hud().showRunButton(true);
    return false;
}

void endPlayerTurn() {
    Log::warning("ON BTN RUN");
    // The lock comes before everything that can wait. From here on confirmEndOfTurn returns false,
    // even if the player agrees again.
    setCmdEnable(false);
    if (LogicHelper::GameEnd) return;
    ports::hud().showTurnProgress(true);
    step(doAutosave);  // while he still heads the queue, so that the saved game resumes with this turn

    if (DataGroup* group = curGroup) {
        leaveQueue(*group);
        Dbg::TurnLog("Player:{0} dele army's turn", group->DebugName());
        if (const DataSubGroup* own = group->getSubGroup(CONST::SUBGROUP::ID_1))
            doPlayerArmyDelegateAction(*own);
        // A force that his armies' orders have cost him, or that is his no longer, decides nothing here.
        if (group->isplayer && !group->removed()) {
            step([&] { playOtherLegions(*group); });
            // Looked at only once the other legions have acted, since their battles can decide the
            // game. If the result is true, the step that starts the progress bar is skipped.
            step([] { LogicHelper::GameEnd = LogicHelper::checkGameOverOrWin(); });
        }
    }
    curGroup = nullptr;
    step(startLegionProgress);
}

}  // namespace TurnLoop
