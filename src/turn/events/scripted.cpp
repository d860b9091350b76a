/*
 * Runs the events whose behaviour is a BASIC script, each in an interpreter of its own.
 * LoadStoryEvents fills the shared table of interpreters, and OnMonth later picks the active
 * events that have an entry there and define the monthly function. An event that gets no
 * interpreter at loading is not run until the next loading.
 */
#include "turn/events/scripted.h"

#include "base/codec.h"
#include "base/dbg.h"
#include "state/records/event.h"
#include "state/store/lookups.h"
#include "turn/basic/built_ins.h"
#include "turn/events/conditions.h"

namespace EventHelper2 {
namespace {

constexpr char kMonthlyFunction[] = "on_month";

// Keyed by event id, and filled by LoadStoryEvents alone.
Table<int, std::unique_ptr<SBASIC::SBasic>> vms;

// The script must not be empty, while the events of EventHelper must have none, so no event is
// played by both.
bool isActive(const EventInfo& event) {
    return !event.script.empty() && EventHelper::isSupported(event) && event.enable &&
           EventHelper::hasRunsLeft(event);
}

std::unique_ptr<SBASIC::SBasic> interpreterFor(const EventInfo& event) {
    auto basic = std::make_unique<SBASIC::SBasic>(Misc::Base64Decode(event.script),
                                                  [](const std::string& line) { Dbg::EventLog(line); });
    basic->HasInput = false;
    basic->RegisterObject("game", std::make_shared<SBASIC::BasicGameBridge>());
    return basic;
}

void warningOfFailure(const EventInfo& event, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::warning("event {0}: {1}", event.id, error.what());
    }
}

}  // namespace

void LoadStoryEvents() {
    // Drops the interpreters of the game before, whose event ids could recur.
    vms.clear();
    for (const EventInfo* event : GetActiveEventInfoList())
        warningOfFailure(*event, [&] { vms.set(event->id, interpreterFor(*event)); });
}

std::vector<EventInfo*> GetActiveEventInfoList(const std::function<bool(const EventInfo&)>& filter) {
    return Datacenter::getEventInfos(
        [&](const EventInfo& event) { return isActive(event) && (!filter || filter(event)); });
}

std::vector<EventInfo*> GetActiveEvnetInfoListByTriger(std::string_view triger) {
    return GetActiveEventInfoList([&](const EventInfo& event) {
        // The test for an entry comes first, because an active event may have failed to load.
        return vms.contains(event.id) && vms.at(event.id)->HasBasicFunction(triger);
    });
}

void OnMonth() {
    // The list is complete before the first script runs, so a script that disables another event
    // does not stop it this month.
    for (const EventInfo* event : GetActiveEvnetInfoListByTriger(kMonthlyFunction)) {
        // Counted before the run, so a failing script uses up a run as well.
        ++Datacenter::getEventData(*event).count;
        warningOfFailure(*event, [&] { vms.at(event->id)->Exec(kMonthlyFunction); });
    }
}

}  // namespace EventHelper2
