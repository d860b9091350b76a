/*
 * Carries the world from one turn to the next. nextXun clears the screen, then takes one of two
 * routes: the first turn keeps the scenario's date and does some yearly and monthly work directly,
 * while later turns advance the calendar, which sets off the month, season and year work as each
 * begins. Both routes share updateWorld and then rebuild the queue, before the script's new-turn
 * handler is called. The date lives in the current game's settings, so the calendar must move
 * before anything that reads the new date.
 */
#include "turn/new_turn.h"

#include "base/dbg.h"
#include "base/rewards.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "commands/mysteries.h"
#include "ports/adverts.h"
#include "ports/application.h"
#include "ports/hud.h"
#include "ports/map.h"
#include "ports/script.h"
#include "rules/effects/notices.h"
#include "rules/formulas/totals.h"
#include "setup/consistency.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/text/labels.h"
#include "turn/calendar.h"
#include "turn/events/scripted.h"
#include "turn/events/triggers.h"
#include "turn/queue.h"
#include "turn/step.h"
#include "turn/tasks/tick.h"
#include "turn/world/agreements.h"
#include "turn/world/aid.h"
#include "turn/world/armies.h"
#include "turn/world/cities.h"
#include "turn/world/economy.h"
#include "turn/world/escapes.h"
#include "turn/world/facilities.h"
#include "turn/world/hazards.h"
#include "turn/world/heroes.h"
#include "turn/world/lives.h"
#include "turn/world/points.h"

namespace TurnLoop {
namespace {

using Datacenter::curGame;

constexpr float kPauseSeconds = 1.0f;  // lets the player take in what has changed
constexpr float kCameraSpeed = 100.0f;

// A reference into the running game: changing it changes the game itself, and a game must be
// loaded.
DataStorySetting& setting() { return curGame->setting; }
bool hasMysteries() { return curGame->story->cfg.adv_mystery_en; }

// The fractions rise from 0 to 0.9 in the order of the calls, so a step that is moved across one
// of them may need its number adjusted.
void showProgress(float fraction) {
    ports::hud().setTurnProgress(TURN_PHARSE::NEW_TURN_START, fraction);
    tasks::breathe();
}

void linger() { tasks::delay(kPauseSeconds); }
void refreshTotals() { DataHelper::updateMetadata(); }

// Runs after month and year have been set, but before the rest of the new month's work. The
// updateHero(true) here comes on top of the updateHero(false) that updateWorld makes every turn.
void newYear() {
    Dbg::TurnLog("new year");
    step([] { updateHero(true); });
    if (setting().babyheroin) step(updateNewHeroBorn);
    step(updateShangrenMaskYear);
    step(clearCityStatus);
}

void newSeason() {
    Dbg::TurnLog("new seasson");
    step(showSeason);
    if (setting().disaster) step(updateCityStatus);
    step(doFoodIncomeSeason);
    step(updateZhian);
    // updateJuewei runs first, and its result is what updateHeroZhong works on.
    step([] { updateHeroZhong(updateJuewei()); });
}

void newMonth() {
    Dbg::TurnLog("new month");
    // Months count from 1: the last one plus one exceeds kMonthsPerYear, so the month returns to 1
    // and the year goes up.
    if (++setting().month > kMonthsPerYear) {
        setting().month = 1;
        ++setting().year;
        newYear();
        step(closeBlackMarkets);
    }
    step(doGoldIncome);
    step(doFoodIncomeMonth);
    step(doGoldOutcome);
    step(updateShijia);
    step(updateFuluZhong);
    // Asked only now that the month has moved on, so that a season starts with its first month and
    // not a month late.
    if (isFirstMonthOfSeason()) newSeason();

    step(updateDengyongDeny);
    step(updateAllyGroupMonth);
    step(updateHeroDeadPerMonth);
    step(updateZaiyeHeroMovePerMonth);
    // The events come after the month's income, upkeep and hero updates, so their conditions see
    // the results. Those written in BASIC follow, and may find what these have changed.
    step(EventHelper::checkAndPlay);
    step(EventHelper2::OnMonth);
    step(updateAIResourceHackPerMonth);
    step([] { ports::adverts().checkAndReload(); });
    if (hasMysteries()) step(MysteryManager::updateMysteryInMap);
}

// A xun counts from 0, unlike the month. If kXunsPerMonth were 3, it would go 0, 1, 2 and back to
// 0, and only that return starts a month.
void advanceCalendar() {
    if (++setting().xun < kXunsPerMonth) return;
    setting().xun = 0;
    newMonth();
}

// Open windows are closed and the HUD's force is unset before the world starts to change. The
// calendar has not moved yet, so the turn logged here is still reckoned from the old date.
void clearTheTable() {
    showProgress(0.0f);
    ports::hud().busyToast(Translate::Str("COMMON.NEW_TURN"));
    Dbg::TurnLog("==== new turn {0} ====", curGame->TurnGone());
    SetCrashReportParam();
    Datacenter::DumpInfo();
    ports::application().releaseUnused();
    ports::hud().closeDynUI();
    ports::hud().setGroup(nullptr);
    Datacenter::check_db();
    showProgress(0.1f);
    Rewards::nextXun();
    refreshTotals();
}

// Must follow advanceCalendar in a later turn, or it would announce the date that has just passed.
void announceDate() {
    showDate();
    showProgress(0.2f);
    LogicHelper::MsgListAdd(nullptr, Translate::StrFormat("MSGLIST.DATE", setting().year, setting().month,
                                                          ui_helper::xun2str(setting().xun)));
}

// The part of a turn that does not depend on the calendar route.
void updateWorld() {
    step([] { updateHero(false); });
    step(TaskHelper::doTasks);
    step(doFoodOutcome);
    step(linger);

    step(updateGroupMp);
    step(updateGroupSP);
    step(updateFire);
    step(updateTerrainDamage);
    showProgress(0.3f);
    step(updateArmy);
    showProgress(0.4f);
    step(updateSheshiEffect);
    showProgress(0.5f);
    step(updateWaijiaoXun);
    step(sheshiHpRecovery);
    showProgress(0.6f);
    step(updateCityBingyiPerXun);
    // The totals from clearTheTable predate the changes made since, so they are worked out again.
    step(refreshTotals);
    step(resetBuildingCmdState);
    step(updateFuluEscapePerXun);
    showProgress(0.7f);
    step(updateYuanjunStatePerXun);
    if (hasMysteries()) step(MysteryManager::updateMysteryEnableDisable);
}

// Takes the head of the queue, so the queue must be built first. The camera stays put when the
// queue is empty, or the force has no master or the master no facility.
void lookAtFirstCapital() {
    const DataGroup* first = headOfQueue();
    if (first && first->master && first->master->sheshi)
        ports::map().CamMoveTo(first->master->sheshi->xy, false, kCameraSpeed);
}

// The calendar does not advance here, so the work of newMonth and newYear is skipped; the two
// updates that the first turn needs from them are called directly. For the same reason "on_month"
// functions first run when a later turn begins a month.
void startFirstTurn() {
    step(updateShijia);
    step(updateShangrenMaskYear);
    step(announceDate);
    updateWorld();
    step(linger);
    step(rebuildQueue);
    if (curGame->story->cfg.story_start_camera_to_main_city) step(lookAtFirstCapital);
    step(EventHelper::checkAndPlay);
}

// In a turn that begins a month, doGoldIncomeXun comes on top of the monthly income already paid
// by advanceCalendar.
void startLaterTurn() {
    step(advanceCalendar);
    step(announceDate);
    step(doGoldIncomeXun);
    updateWorld();
    step(TriggerEventEnterXX);
    step(linger);
    step(rebuildQueue);
}

}  // namespace

// `init` marks the opening turn of a game. Passing it again later would leave the date standing
// still for that turn.
void nextXun(bool init) {
    step(clearTheTable);
    if (init) startFirstTurn();
    else startLaterTurn();
    scriptStep([] { ports::script().Handle_OnNewTurn(); });
    showProgress(0.9f);
}

}  // namespace TurnLoop
