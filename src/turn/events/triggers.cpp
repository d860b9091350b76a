#include "turn/events/triggers.h"

#include "base/dbg.h"
#include "base/scoped.h"
#include "base/tasks.h"
#include "state/records/event.h"
#include "state/store/lookups.h"
#include "turn/events/actions.h"
#include "turn/events/conditions.h"
#include "turn/events/syntax.h"

namespace EventHelper {
namespace {

constexpr int support_event_version = 1;
constexpr float kPauseAfterEvent = 2;

int g_eventsPlaying = 0;  // an event's actions can fire triggers themselves

bool isPlayable(const EventInfo& event) {
    if (!event.script.empty()) return false;
    if (event.ver <= support_event_version) return event.enable;
    Dbg::EventLog("unsupport event=${0}", event.id);
    return false;
}

bool playIfReady(const EventInfo& event, const TriggerParams& params) {
    DataEvent& runs = Datacenter::getEventData(event);
    Dbg::EventLog("id={0},count={1},maxcount={2}", event.id, runs.count, event.maxcount);
    if (event.maxcount >= 1 && runs.count >= event.maxcount) return false;
    if (!isEventReady(event, params)) return false;
    if (g_eventsPlaying >= kMaxNesting) {
        Log::warning("event {0} is skipped: too many events play inside one another", event.id);
        return false;
    }

    Dbg::EventLog("event firing:{0}", event.id);
    ++runs.count;
    ++g_eventsPlaying;
    const Finally played([] { --g_eventsPlaying; });
    playEvent(event);
    tasks::delay(kPauseAfterEvent);
    return true;
}

}  // namespace

std::vector<EventInfo*> trigger(std::string_view type, const TriggerParams& params) {
    std::vector<EventInfo*> played;
    for (EventInfo* event : Datacenter::getEventInfos()) {
        if (isPlayable(*event) && event->isTrigger && event->trigger_type == type &&
            playIfReady(*event, params))
            played.push_back(event);
    }
    return played;
}

void checkAndPlay() {
    for (const EventInfo* event : Datacenter::getEventInfos())
        if (isPlayable(*event) && !event->isTrigger) playIfReady(*event, {});
}

}  // namespace EventHelper
