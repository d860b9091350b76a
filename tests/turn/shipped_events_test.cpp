// The events of the shipped scenarios, played in those scenarios.
#include <gmock/gmock.h>

#include "base/lists.h"
#include "base/log.h"
#include "ports/windowless/answers.h"
#include "setup/consistency.h"
#include "support/built_in_story.h"
#include "support/world.h"
#include "turn/driver.h"
#include "turn/events/actions.h"
#include "turn/events/conditions.h"

using testing::IsEmpty;

namespace {

constexpr int kStories = 8;

/// The scenario, and the option that the player takes in every menu.
class ShippedEvents : public testing::TestWithParam<std::tuple<int, int>> {
protected:
    ShippedEvents() {
        resetGameState();
        startBuiltInStory(std::get<0>(GetParam()));
        Datacenter::getGroups().front()->isplayer = true;
        tasks::run(TurnLoop::prepareMap);
        tasks::run(TurnLoop::prepareGame);
    }
    ~ShippedEvents() override { resetGameState(); }
};

// One at a time, since the first that fails would hide the others. A trigger needs its parameters.
void evaluateEachCondition(const EventInfo& event) {
    for (const Json& condition : event.conditions["v"].items()) {
        if (condition["k"].asString() != "trigger") EventHelper::isEventReady({.conditions = condition}, {});
    }
}

// The rules warn of every dropped item, and list the officers of a force that surrenders.
bool isRoutine(const std::string& warning) { return warning.starts_with("item:") || warning.ends_with(','); }

TEST_P(ShippedEvents, PlayWithoutAWarning) {
    const Log::Capture log;
    tasks::run(TurnLoop::openStory);
    const std::vector<EventInfo*> events = Datacenter::getEventInfos();
    ASSERT_EQ(events.at(0)->trigger_type, TRIGGER_TYPE::STORY_START);
    EXPECT_EQ(Datacenter::getEventData(*events[0]).count, 1);

    for (const EventInfo* event : events) {
        evaluateEachCondition(*event);
        ports::answers().choose = {std::get<1>(GetParam())};
        tasks::run([&] { EventHelper::playEvent(*event); });
    }
    Datacenter::check_db();

    EXPECT_THAT(filtered(log.warnings, std::not_fn(isRoutine)), IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stories, ShippedEvents,
                         testing::Combine(testing::Range(1, kStories + 1), testing::Values(0, 1)));

}  // namespace
