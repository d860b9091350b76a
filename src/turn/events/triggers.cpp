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

enum class Outcome { NotReady, Played, Failed };

Outcome playIfReady(const EventInfo& event, const TriggerParams& params) {
    if (!hasRunsLeft(event) || !isEventReady(event, params)) return Outcome::NotReady;
    if (g_eventsPlaying >= kMaxNesting) {
        Log::warning("event {0} is skipped: too many events play inside one another", event.id);
        return Outcome::NotReady;
    }

    Dbg::EventLog("event firing:{0}", event.id);
    ++Datacenter::getEventData(event).count;
    ++g_eventsPlaying;
    const Finally played([] { --g_eventsPlaying; });
    try {
        playEvent(event);
    } catch (const std::exception& error) {
        // The error ends the whole pass, and goes no further: whatever fired the pass (a blow, a facility's
        // fall, a step of the turn) is midway through its own work and must still finish it.
        Log::warning("event {0} ends early: {1}", event.id, error.what());
        return Outcome::Failed;
    }
    tasks::delay(kPauseAfterEvent);
    return Outcome::Played;
}

}  // namespace

std::vector<EventInfo*> trigger(std::string_view type, const TriggerParams& params) {
    std::vector<EventInfo*> played;
    for (EventInfo* event : Datacenter::getEventInfos()) {
        if (!isPlayable(*event) || !event->isTrigger || event->trigger_type != type) continue;
        const Outcome outcome = playIfReady(*event, params);
        if (outcome == Outcome::Failed) break;
        if (outcome == Outcome::Played) played.push_back(event);
    }
    return played;
}

void checkAndPlay() {
    for (const EventInfo* event : Datacenter::getEventInfos()) {
        if (isPlayable(*event) && !event->isTrigger && playIfReady(*event, {}) == Outcome::Failed) break;
    }
}

}  // namespace EventHelper
