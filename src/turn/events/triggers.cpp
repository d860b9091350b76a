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

constexpr float kPauseAfterEvent = 2;

int g_eventsPlaying = 0;  // an event's actions can fire triggers themselves

bool isPlayable(const EventInfo& event) { return event.script.empty() && isSupported(event) && event.enable; }

bool playIfReady(const EventInfo& event, const TriggerParams& params) {
    if (!hasRunsLeft(event) || !isEventReady(event, params)) return false;
    if (g_eventsPlaying >= kMaxNesting) {
        Log::warning("event {0} is skipped: too many events play inside one another", event.id);
        return false;
    }

    Dbg::EventLog("event firing:{0}", event.id);
    ++Datacenter::getEventData(event).count;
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
