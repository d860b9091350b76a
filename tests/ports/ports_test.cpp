/*
 * Tries the ports as they work without a window: a script that is plugged in answers until it is
 * unplugged, questions take queued answers or a default, and messages end up in the transcript.
 * Plugs, answers and transcript are reached through free functions and shared between tests, so
 * the fixture resets the windowless side before each one.
 */
#include <optional>

#include <gmock/gmock.h>

#include "ports/messages.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "ports/windowless/windowless.h"
#include "state/records/hero.h"

namespace {

using testing::ElementsAre;
using testing::Optional;

class Ports : public testing::Test {
    void SetUp() override { ports::resetWindowless(); }
};

struct FixedEnding : ports::ScriptPort {
    // The number given here tells the test which of several scripts has answered.
    explicit FixedEnding(int ending) : ending(ending) {}
    std::optional<int> Handle_CheckGameEnd() override { return ending; }
    int ending;
};

TEST_F(Ports, TheNewestPlugAnswersEvenWhenAnOlderOneGoesFirst) {
    FixedEnding oldScript(1), newScript(2);
    // The optionals let the plugs go in any chosen order, here the older first, where plain locals
    // would end newest first.
    std::optional<ports::Plug<ports::ScriptPort>> oldPlug(oldScript), newPlug(newScript);
    EXPECT_EQ(ports::script().Handle_CheckGameEnd(), 2);
    oldPlug.reset();
    EXPECT_EQ(ports::script().Handle_CheckGameEnd(), 2);
    newPlug.reset();
    EXPECT_EQ(ports::script().Handle_CheckGameEnd(), std::nullopt);
}

TEST_F(Ports, QueuedAnswersComeFirstAndThenTheAbsentPlayerDeclines) {
    // One answer is queued for two questions: the first takes it, and the second falls back to a
    // refusal. Both are written to the transcript.
    ports::answers().confirm = {true};
    EXPECT_TRUE(ports::questions().confirm("March?"));
    EXPECT_FALSE(ports::questions().confirm("Again?"));
    EXPECT_THAT(ports::transcript().texts("confirm"), ElementsAre("March?", "Again?"));

    DataHero hero;
    ports::ListQuestion list{.rows = HeroList{&hero, &hero, &hero}, .min_select = 1, .max_select = 1};
    // Answers are row numbers from 0, so 2 is the last of three rows.
    ports::answers().pickFromList = {std::vector{2}};
    EXPECT_THAT(ports::questions().pickFromList(list), Optional(ElementsAre(2)));
    EXPECT_EQ(ports::questions().pickFromList(list), std::nullopt);
}

TEST_F(Ports, AQuestionThatCannotBeDeclinedGetsAnAnswerOnOffer) {
    DataHero hero;
    // With force_select an empty answer is not allowed, so the first row, 0, is taken.
    const ports::ListQuestion list{
        .rows = HeroList{&hero, &hero}, .min_select = 1, .max_select = 1, .force_select = true};
    EXPECT_THAT(ports::questions().pickFromList(list), Optional(ElementsAre(0)));
    EXPECT_EQ(ports::questions().captiveFate({.destHero = &hero, .releaseEnable = true, .killEnable = true}),
              ZHANFU_RS::RELEASE);
}

TEST_F(Ports, TheTranscriptForgetsItsOldestEntries) {
    // Numbers 0 to kCapacity + 1 are sent, two more than fit, so 0 and 1 drop out and "2" is the
    // oldest left.
    for (std::size_t i = 0; i < ports::Transcript::kCapacity + 2; ++i)
        ports::messages().msgbox(std::to_string(i));
    EXPECT_EQ(ports::transcript().entries().size(), ports::Transcript::kCapacity);
    EXPECT_EQ(ports::transcript().entries().front().text, "2");
}

}  // namespace
