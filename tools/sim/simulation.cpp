/*
 * Plays a loaded game as a task in virtual time and gathers the figures for a Report. The function
 * play settles the seats, starts playTurns as that task and runs frames until it finishes or the
 * game asks for another scene. Inside the task, each turn goes through the turn queue, is timed,
 * checked for inconsistencies and handed to the Census. Once the tasks are closed, play adds the
 * errors of the log and reads the final state. A game must be loaded beforehand, because the seats
 * and the digest come from curGame.
 */
#include "sim/simulation.h"

#include <chrono>
#include <ctime>
#include <iostream>

#include "ai/turn.h"
#include "base/json_fields.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/scoped.h"
#include "base/stopwatch.h"
#include "base/tasks.h"
#include "ports/plug.h"
#include "ports/scenes.h"
#include "rules/effects/ending.h"
#include "rules/tally.h"
#include "script/host/context.h"
#include "script/host/script_helper.h"
#include "script/host/script_step.h"
#include "setup/consistency.h"
#include "setup/digest.h"
#include "sim/sizes.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/storage/encoding.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "turn/driver.h"
#include "turn/new_turn.h"
#include "turn/player_turn.h"
#include "turn/queue.h"

namespace sim {
namespace {

using Datacenter::curGame;
using TurnLoop::Halt;

/// Victory and defeat ask for another scene, and wait for the present one to close.
class Exit final : public ports::ScenesPort {
public:
    // Nothing is loaded; the request is only noted, and the frame loop in play stops when it sees
    // the flag.
    void loadScene(std::string_view) override { m_taken = true; }
    // There is no picture to cover, but the work handed over still has to be done, so it runs at
    // once.
    void transition(const std::function<void()>& whileCovered) override { whileCovered(); }

    bool taken() const { return m_taken; }

private:
    bool m_taken = false;
};

// Player 0 passes the check without a force. For any other number, a force that is missing or
// inactive throws before a seat is changed, and then every other force loses its seat.
void seatPlayer(int player) {
    const DataGroup* force = Datacenter::getGroup(player);
    if (player != 0 && (!force || !force->active))
        throw std::runtime_error(strFormat("the game has no active force {0}", player));
    for (DataGroup* group : curGame->groups) group->isplayer = group == force;
}

int largestForce() {
    int largest = 0;
    for (const DataGroup* group : Datacenter::getGroups())
        largest = std::max(largest, countOf(group->getCitys()));
    return largest;
}

/// The findings of the watch over forces and offices, and the caches that disagree with the records.
std::pair<int, int> countInconsistencies() {
    // The capture must stand before the checks run, because their findings arrive as warnings.
    // Those of check_caches are among them, so its result is subtracted below: 5 warnings with 2
    // stale caches give {3, 2}.
    const Log::Capture log;
    Datacenter::check_db();
    const int stale = Datacenter::check_caches();
    for (const std::string& finding : log.warnings) std::cerr << "inconsistent: " << finding << '\n';
    return {countOf(log.warnings) - stale, stale};
}

void printYear(double msMean) {
    std::cerr << strFormat(
        "year {0}: {1} forces, the largest with {2} cities; {3} armies; {4} battles and {5} captures so "
        "far; {6} ms a turn\n",
        curGame->setting.year, Datacenter::getGroups().size(), largestForce(), curGame->armys.size(),
        Tally::battles, Tally::captures, toInt(msMean));
}

bool isLastTurnOfYear() {
    // Months are compared with their full number and xuns with one less, as months count from 1
    // and xuns from 0.
    return curGame->setting.month == kMonthsPerYear && curGame->setting.xun == kXunsPerMonth - 1;
}

void openGame() {
    TurnLoop::prepareMap();
    AI::init();
    ScriptStep::open();
    TurnLoop::prepareGame();
    TurnLoop::openStory();
}

// A game that has just been opened is usually in the middle of a turn; one saved here is between two.
void playTurn(bool first) {
    // Only the first turn can be resumed. If something waits in the queue, the date must not move
    // on, so nextXun is skipped and the queue goes on from where it stood.
    const bool resumed = first && TurnLoop::headOfQueue();
    if (!resumed) TurnLoop::nextXun(false);
    Halt halt = TurnLoop::playQueue(resumed);
    // A loop, since more than one force may have a seat, and each halts the queue in its turn.
    while (halt == Halt::PlayerTurn) {
        TurnLoop::endPlayerTurn();
        halt = TurnLoop::playQueue(false);
    }
}

// Of every thread of the program.
double processorMs() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    // Both parts become milliseconds: 2 s and 500,000,000 ns give 2500.
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

void playTurns(int turns, bool takeCensus, Report& report) {
    const auto opening = Misc::StartTime();
    openGame();
    report.ms_open = Misc::DeltaTime(opening);
    if (takeCensus) report.census_open = containerSizes();
    // Made after the opening, so that what the scenario sets up at its start is not counted as
    // done in the first turn.
    Census census;
    double msThisYear = 0;
    int turnsThisYear = 0;
    while (report.turns < turns && !LogicHelper::GameEnd) {
        const auto start = Misc::StartTime();
        const double processorAtStart = processorMs();
        // The number goes up before the turn is played, so it is already the right divisor for the
        // means below.
        playTurn(++report.turns == 1);
        const double ms = Misc::DeltaTime(start);
        // A running mean needs no sum: after turns of 100 and 200 ms it goes from 100 to 100 +
        // (200 - 100) / 2 = 150.
        report.ms_mean += (ms - report.ms_mean) / report.turns;
        report.cpu_ms_mean += (processorMs() - processorAtStart - report.cpu_ms_mean) / report.turns;
        report.ms_max = std::max(report.ms_max, ms);
        if (takeCensus) report.ms_turns.push_back(ms);
        // Both clocks have been read by now, so the cost of the checks and the census stays out of
        // the turn's times.
        const auto [wrong, stale] = countInconsistencies();
        report.errors += wrong + stale;
        report.stale_caches += stale;
        census.afterTurn(report.activity);
        msThisYear += ms;
        ++turnsThisYear;
        if (isLastTurnOfYear()) {
            // The divisor is at least 1, as this turn has just been added. A game opened in
            // mid-year has a shorter first year.
            printYear(msThisYear / turnsThisYear);
            msThisYear = 0;
            turnsThisYear = 0;
        }
    }
    if (takeCensus) report.census_end = containerSizes();
}

}  // namespace

std::string Report::toJson() const {
    Json summary(Json::Object{{"turns", turns},
                              {"ended", ended},
                              {"errors", errors},
                              {"stale_caches", stale_caches},
                              {"forces", forces},
                              {"largest", largest},
                              {"captures", captures},
                              {"battles", battles},
                              {"ms_open", ms_open},
                              {"ms_mean", ms_mean},
                              {"ms_max", ms_max},
                              {"cpu_ms_mean", cpu_ms_mean},
                              {"script_steps", script_steps},
                              {"digest", digest},
                              {"activity", activity.toJson()}});
    if (census_open) summary.set("census_open", *census_open);
    // Missing when the run stopped for another scene before playTurns reached its end.
    if (census_end) summary.set("census_end", *census_end);
    if (!ms_turns.empty()) summary.set("ms_turns", Json(Json::Array(ms_turns.begin(), ms_turns.end())));
    return summary.dump();
}

Report play(int turns, std::optional<int> player, bool census) {
    if (player) seatPlayer(*player);
    // A run without a player value counts as unattended too, even if the loaded game keeps seats
    // for players.
    const ScopedValue unattended(LogicHelper::Unattended, player.value_or(0) == 0);
    Exit exit;
    // Declared after exit, and so destroyed before it: the plug never outlasts the object it
    // refers to.
    const ports::Plug<ports::ScenesPort> plug{exit};

    Report report;
    tasks::setVirtualTime(true);
    // The task holds references to locals of play, so it must be finished or closed before play
    // returns.
    const tasks::Task game = tasks::scene().start([&] { playTurns(turns, census, report); });
    while (!game.done() && !exit.taken()) tasks::runFrame(tasks::kVirtualFrameSeconds);
    if (SSContext* context = ScriptHelper::current()) report.script_steps = context->Srm().largestCall();
    // After a scene request the game task may still be unfinished; closing it here keeps it from
    // running on while the AI is shut down and the results are read.
    tasks::closeAll();
    AI::deInit();

    // False means that the turns ran out while the game could have gone on.
    report.ended = LogicHelper::GameEnd || exit.taken();
    // Added, not assigned, because playTurns has already put the findings of its checks here.
    report.errors += Log::errorCount();
    report.forces = countOf(Datacenter::getGroups());
    report.largest = largestForce();
    report.captures = Tally::captures;
    report.battles = Tally::battles;
    report.digest = Datacenter::digestOf(*curGame);
    return report;
}

}  // namespace sim
