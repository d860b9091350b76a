// What changes with time: talks, toasts, scrolling texts, the agreement's countdown and the turn's progress.
#include <gmock/gmock.h>

#include "base/log.h"
#include "ports/messages.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"
#include "ui/framework/dialogs/agreement.h"
#include "ui/framework/dialogs/console.h"
#include "ui/framework/dialogs/flying.h"
#include "ui/framework/dialogs/toasts.h"
#include "ui/framework/dialogs/turn_progress.h"
#include "ui/framework/widgets/texts.h"

namespace {

using testing::ElementsAre;

// The world is declared before the screen and so destroyed after it, which keeps the heroes alive
// for as long as a talk may show them.
struct Talks : testing::Test {
    Talks() {
        world.addTwoRealms();
        world.start();
    }

    // The line is moved into the closure, because the talk goes on after this function has
    // returned and its parameter is gone.
    auto say(std::string line) {
        return screen.ask([this, line = std::move(line)] { ports::messages().talk(world.hero(1), line); });
    }

    // Collects each new text that the talk shows, one look per frame, the first before any step. A
    // text is noted only when it differs from the last one, so frames in which no letter is added
    // leave no trace. The line has to be typed out within the 30 frames.
    std::vector<std::string> stepsOf(std::string line) {
        say(std::move(line));
        std::vector<std::string> steps;
        for (int frame = 0; frame < 30; ++frame, screen.app.step()) {
            if (steps.empty() || steps.back() != screen.text("talk/text"))
                steps.push_back(screen.text("talk/text"));
        }
        return steps;
    }

    World world;
    PanelScreen screen;
};

TEST_F(Talks, AColouredNameIsTypedAtOnceAndAnOpenTagEndsWithTheLine) {
    // A tagged stretch is one step of the typing: the whole name appears with both its tags, and
    // the letters after it follow one by one. No half of a tag is ever shown.
    EXPECT_THAT(stepsOf("<b>曹操</b>到!"), ElementsAre("<b>曹操</b>", "<b>曹操</b>到", "<b>曹操</b>到!"));
    // The first closing tag belongs to the inner pair, so the outer one stays open to the end of
    // the line. All from there on comes as a single step.
    EXPECT_THAT(stepsOf("a<b><b>c</b>d"), ElementsAre("a", "a<b><b>c</b>d"));
}

TEST_F(Talks, AnEarlyClickCountsOnceTheLineIsOutAndANewTalkEndsTheOld) {
    const auto first = say("A long line that is never finished");
    // The second talk takes over the panel, and the caller of the first is let go at once though
    // his line was not finished.
    const auto second = say("Twenty letters here.");
    EXPECT_TRUE(first.done());
    // The click falls before any of the twenty letters can be read. It does not cut the typing
    // short, since the talk is still there after 0.7 seconds, but it is remembered: by 1.1 seconds
    // the talk has closed without another click.
    screen.click("talk");
    screen.app.stepFor(0.7f);
    EXPECT_FALSE(second.done());
    screen.app.stepFor(0.4f);
    EXPECT_TRUE(second.done());
}

TEST_F(Talks, SpeakersTakeTurnsOnTheTwoBoards) {
    // Hero 1 has two lines in one turn, so the first click changes the text and not the board.
    const std::vector<TalksContent> turns{
        {&world.hero(1), {"a", "b"}}, {&world.hero(3), {"c"}}, {&world.hero(2), {"d"}}};
    const auto talks = screen.ask([&] { ports::messages().conversation(turns); });
    // 0.2 seconds are enough to type a line of one letter, so the click then moves on to the next
    // line.
    const auto readOn = [this] {
        screen.app.stepFor(0.2f);
        screen.click("talks");
    };
    readOn();
    EXPECT_FALSE(screen.isShown("talks/second"));
    readOn();
    readOn();
    // After three clicks hero 2 has taken over the first board, while hero 3 and his "c" stay on
    // the second until someone else needs it.
    EXPECT_EQ(screen.text("talks/second/text"), "c");
    EXPECT_EQ(screen.text("talks/first/name"), "Hero2");
    EXPECT_FALSE(talks.done());
    readOn();
    EXPECT_TRUE(talks.done());
}

TEST_F(Talks, ATurnWithoutWordsStillShowsItsSpeakersBoard) {
    const std::vector<TalksContent> turns{
        {&world.hero(1), {"a"}}, {&world.hero(3), {}}, {&world.hero(2), {"d"}}};
    const auto talks = screen.ask([&] { ports::messages().conversation(turns); });
    screen.app.stepFor(0.2f);
    EXPECT_FALSE(screen.isShown("talks/second"));
    // This one click passes two turns: hero 3 has nothing to read, so the talk goes straight on to
    // hero 2.
    screen.click("talks");
    screen.app.stepFor(0.2f);
    EXPECT_EQ(screen.text("talks/first/text"), "d");
    EXPECT_TRUE(screen.isShown("talks/second")) << "the silent speaker has had his turn";
    EXPECT_EQ(screen.text("talks/second/name"), "Hero3");
    EXPECT_EQ(screen.text("talks/second/text"), "");
    screen.click("talks");
    screen.app.stepFor(0.2f);
    EXPECT_TRUE(talks.done());

    // With no words at all nothing would ever be shown to click on, so the conversation has to end
    // by itself.
    const std::vector<TalksContent> silent{{&world.hero(1), {}}, {&world.hero(3), {}}};
    EXPECT_TRUE(screen.ask([&] { ports::messages().conversation(silent); }).done()) << "nothing to click";
}

// An awaited toast closes when its time is up, whatever it shows by then, and a dotted opening keeps the
// close that a timed one set before it. A timed opening ends the dots, which would write over its text.
TEST(Toast, TimedClosesOutlastTheOpeningsThatFollowButTheDotsDoNot) {
    PanelScreen screen;
    ui_sysinfo& toast = panel<ui_sysinfo>();
    // The time of one second goes on counting under the dotted opening. The caller is let go when
    // it is up, although the toast no longer shows his text.
    const auto waited = screen.ask([&] { toast.openAsync("Saved", 1); });
    toast.openDotted("Thinking");
    screen.app.stepFor(1.1f);
    EXPECT_TRUE(waited.done());
    EXPECT_FALSE(toast.isShown());

    toast.open("Your turn", 3);
    toast.openDotted("Thinking");
    // Half a second before the end the dotted text is still there. The next wait brings the time
    // to 3.1 seconds, past the 3 that were set by the opening before it.
    screen.app.stepFor(2.5f);
    EXPECT_THAT(screen.text("sysinfo/content"), testing::StartsWith("Thinking."));
    screen.app.stepFor(0.6f);
    EXPECT_FALSE(toast.isShown());

    toast.openDotted("Thinking");
    toast.open("Your turn", 2);
    screen.app.stepFor(1.5f);
    // An exact comparison, since dots still running would have written "Thinking" over this text
    // by now.
    EXPECT_EQ(screen.text("sysinfo/content"), "Your turn");
    screen.app.stepFor(0.6f);
    EXPECT_FALSE(toast.isShown());

    toast.openDotted("Thinking");
    // The awaited opening must end the dots as the plain one does.
    screen.ask([&] { toast.openAsync("Saved", 2); });
    screen.app.stepFor(1.5f);
    EXPECT_TRUE(toast.isShown());
    EXPECT_EQ(screen.text("sysinfo/content"), "Saved");
}

TEST(Toast, IsAsWideAsItsTextAndARim) {
    PanelScreen screen;
    ui_sysinfo& toast = panel<ui_sysinfo>();
    const engine::Widget& plate = screen.canvas().get("sysinfo/plate");
    toast.open("Hi", 0);
    // The plate takes its width from the text during a step, so it is measured only after one.
    screen.app.step();
    // A short text does not shrink the plate below 300.
    EXPECT_FLOAT_EQ(plate.width(), 300);

    toast.open("The armies of the north march on the capital at dawn", 0);
    screen.app.step();
    const float text = screen.canvas().get("sysinfo/content").preferredWidth();
    // Makes sure that the text alone is wider than the least width. Otherwise the check of the
    // rim, 40 for both sides together, could pass or fail for the wrong reason.
    ASSERT_GT(text, 300);
    EXPECT_FLOAT_EQ(plate.width(), text + 40);
}

TEST(SpeechBubble, IsAsWideAsItsTextAndAMarginOnEachSide) {
    PanelScreen screen;
    for (const std::string line : {"Ha", "Charge! The bridge is ours if we hold it until nightfall"}) {
        screen.ask([&] { panel<ui_bubbletalk>().open(line, 1); });
        // A text narrower than 100 is given that much room, so the bubble of a tiny word is 120
        // wide.
        const float text = std::max(screen.canvas().get("bubbletalk/text").preferredWidth(), 100.0f);
        EXPECT_FLOAT_EQ(screen.canvas().get("bubbletalk/bubble").width(), text + 20) << line;
        // Waits until the bubble's one second is over, so that the next line opens a bubble of its
        // own.
        screen.app.stepFor(1.1f);
    }
}

// A great event shows its picture with its words for eight seconds. One the game has no picture for is
// logged as an error line of its own, with nothing in it, and shows its words alone.
TEST(EventPicture, ShowsForEightSecondsAndAnEventWithoutAPictureIsAnEmptyError) {
    PanelScreen screen;
    const Log::Capture log;
    ui_event& event = panel<ui_event>();
    const engine::Widget& picture = event.get("picture");
    const auto shown = screen.ask([&] { event.Show(EVENT_ID::HERO_DEAD, "Hero5 has died"); });
    // The checks at 7.9 and 8.1 seconds close in on the eight from both sides.
    screen.app.stepFor(7.9f);
    EXPECT_TRUE(picture.visible());
    EXPECT_TRUE(screen.shows("Hero5 has died"));
    EXPECT_FALSE(shown.done());
    screen.app.stepFor(0.2f);
    EXPECT_TRUE(shown.done());
    EXPECT_FALSE(picture.visible());
    EXPECT_THAT(log.errors, testing::IsEmpty());

    // The same panel is used again, so this also shows that the picture of the last event does not
    // come back behind other words. The caller still has to wait the full time.
    const auto unknown = screen.ask([&] { event.Show(EVENT_ID{3}, "A comet is seen"); });
    screen.app.step();
    EXPECT_FALSE(picture.visible());
    EXPECT_TRUE(screen.shows("A comet is seen"));
    EXPECT_THAT(log.errors, ElementsAre(""));
    screen.app.stepFor(8.1f);
    EXPECT_TRUE(unknown.done());
}

TEST(CompletionBanner, ShowsItsWordsForTwoSeconds) {
    PanelScreen screen;
    const auto shown = screen.ask([] { panel<ui_tech_comp>().Open("Task complete!"); });
    // Looked at just before and just after the two seconds. The caller is let go and the panel
    // closed together.
    screen.app.stepFor(1.9f);
    EXPECT_TRUE(screen.shows("Task complete!"));
    EXPECT_FALSE(shown.done());
    screen.app.stepFor(0.2f);
    EXPECT_TRUE(shown.done());
    EXPECT_FALSE(panel<ui_tech_comp>().isShown());
}

TEST(FlyingNumber, RisesForASecondAndThenReports) {
    PanelScreen screen;
    auto& number = screen.canvas().add<ui_flynumber>();
    bool landed = false;
    // The item is told where to start, the amount, the kind and what to call when it has landed.
    screen.ask([&] { number.play({{640, 360}, 0, CONST::FLYNUMBERTYPE::FOOD, [&] { landed = true; }}); });
    screen.app.stepFor(0.8f);
    // An amount of 0 gets the arrow that points down.
    EXPECT_EQ(number.get("arrow").describe(), "arrow_down");
    EXPECT_EQ(screen.text("flynumber/type"), "COMMON.FOOD");
    EXPECT_NEAR(number.position().y, 26, 0.01f);
    // Still on its way at 0.8 seconds. The callback must not come early, because its caller takes
    // it as the end of the flight.
    EXPECT_TRUE(number.isPlaying() && !landed);
    screen.app.stepFor(0.4f);
    EXPECT_TRUE(landed && !number.isPlaying());
}

// A type without a label fails the flight before anything shows, and the item is left flying.
TEST(FlyingNumber, ATypeWithoutALabelFailsBeforeShowingAndNeverLands) {
    PanelScreen screen;
    auto& number = screen.canvas().add<ui_flynumber>();
    auto& text = screen.canvas().add<ui_flytext>();
    // The label is looked up in the call itself, so the exception reaches whoever called play.
    EXPECT_THROW(number.play({{640, 360}, 5, static_cast<CONST::FLYNUMBERTYPE>(99)}), std::out_of_range);
    EXPECT_THROW(text.play({{640, 360}, static_cast<CONST::FLYTEXTTYPE>(99)}), std::out_of_range);
    for (const FlyingItem* item : {static_cast<FlyingItem*>(&number), static_cast<FlyingItem*>(&text)})
        EXPECT_TRUE(item->isPlaying() && !item->visible());
}

// A click on a link logs the whole tag and the corners that its words take in the drawn text, four to a
// character, none for a line break, a link before counting its words.
TEST(LinkText, AClickLogsTheTagAndTheCornersOfItsWords) {
    struct Case {
        std::string text;
        std::string log;
    };
    // In the first case c is the third character, so its corners start at 2 * 4 = 8, and d ends at
    // 15. In the second the line break takes no corners: only the a stands before, and the link
    // starts at 4. In the third "one or " is seven characters with its spaces, which gives 28.
    const std::vector<Case> cases{
        {"ab<a href=https://example.org/x>cd</a>",
         "name=<a href=https://example.org/x>cd</a>,link=https://example.org/x,startidx=8,endIndex=15"},
        {"a\n<a href=https://example.org/x>cd</a>",
         "name=<a href=https://example.org/x>cd</a>,link=https://example.org/x,startidx=4,endIndex=11"},
        {"<a href=https://example.org/y>one</a> or <a href=https://example.org/x>two</a>",
         "name=<a href=https://example.org/x>two</a>,link=https://example.org/x,startidx=28,endIndex=39"},
    };
    PanelScreen screen;
    for (const Case& each : cases) {
        auto& text = screen.canvas().add<TextExt>("text", each.text).at(engine::Align::BottomLeft);
        // The places of the links are known only once the text has been laid out.
        screen.app.step();
        const engine::Vec2 corner = text.screenRect().min();
        // The boxes are relative to the text's lower left corner, which is added below to get a
        // point on the screen. The last link is the one clicked, so in the third case the earlier
        // link is counted but not hit.
        const std::vector<engine::Label::Link> links = text.links();
        const Log::Capture log;
        // Press and release at the same point make the click.
        for (const engine::PointerPhase phase : {engine::PointerPhase::Down, engine::PointerPhase::Up})
            screen.canvas().dispatch(engine::PointerEvent{phase, corner + links.back().boxes.at(0).center()});
        EXPECT_THAT(log.infos, testing::Contains(each.log)) << each.text;
        // The next text is put in the same corner, where this one would otherwise still lie.
        text.remove();
    }
}

TEST(ScrollingText, MovesOnlyWhileItOverflows) {
    PanelScreen screen;
    auto& text = screen.canvas().add<ui_text>("text", 100).text(std::string(60, 'm'));
    screen.app.stepFor(2);
    // Two seconds at 10 a second bring the text 20 to the left. It starts without a rest.
    EXPECT_NEAR(text.label().position().x, -20, 1);
    text.text("m");
    screen.app.stepFor(2);
    // A text that fits goes back to its start, exactly and not nearly, and stays there.
    EXPECT_EQ(text.label().position().x, 0);
}

// Too long for its room, a text is laid out whole and clipped at the room's edges: it moves 10 a second to
// the left until its end stands at the room's end, rests there three seconds, jumps back to its start, rests
// three seconds and moves again. It is never cut short, at rest or moving.
TEST(ScrollingText, ScrollsToItsEndAndBackRestingThreeSecondsAtEach) {
    PanelScreen screen(LANG::EN);
    const std::string whole = "A search always finds a hidden talent if there is one.";
    auto& text = screen.canvas().add<ui_text>("text", 200).text(whole);
    const engine::Label& shown = text.label();
    // The part of the text that does not fit is also the whole way it has to move. At 10 a second
    // that takes hidden / 10 seconds, so hidden / 20 brings it halfway.
    const float hidden = shown.preferredWidth() - 200;
    ASSERT_GT(hidden, 50);
    EXPECT_FLOAT_EQ(shown.width(), shown.preferredWidth());
    const auto at = [&] { return shown.position().x; };

    screen.app.stepFor(hidden / 20);
    EXPECT_NEAR(at(), -hidden / 2, 1);
    // The other half of the way and half a second of the rest at the end. With the 2.2 seconds
    // that follow, 2.7 of the three are used up.
    screen.app.stepFor(hidden / 20 + 0.5f);
    EXPECT_NEAR(at(), -hidden, 1);
    screen.app.stepFor(2.2f);
    EXPECT_NEAR(at(), -hidden, 1) << "rests three seconds at the end";
    // Now 3.3 seconds after reaching the end: the text has jumped back and has been resting at its
    // start for 0.3.
    screen.app.stepFor(0.6f);
    EXPECT_EQ(at(), 0);
    screen.app.stepFor(2.4f);
    EXPECT_EQ(at(), 0) << "and three at the start";
    // Adds up to 4 seconds since the jump, so the text has been moving for about one and stands
    // near -10.
    screen.app.stepFor(1.3f);
    EXPECT_LT(at(), -5);
    EXPECT_EQ(shown.text(), whole);
    EXPECT_FALSE(shown.elided());

    // Switching the scrolling off puts the text back to its start at once, even in the middle of
    // its way, and still does not shorten it.
    text.setScrolling(false);
    EXPECT_EQ(at(), 0);
    screen.app.stepFor(1);
    EXPECT_EQ(at(), 0);
    EXPECT_FALSE(shown.elided());
}

TEST(Agreement, CannotBeAnsweredDuringItsCountdown) {
    PanelScreen screen;
    const auto agreed = screen.ask([] {
        return panel<ui_agreement>().open(
            {.title = "", .content = "", .ok_btn_title = "Yes", .ok_btn_delay_time = 2.5f});
    });
    screen.app.stepFor(2.2f);
    // The label does not follow the clock closely: 2.2 seconds into a delay of 2.5 it reads 1.5
    // and not 0.3.
    EXPECT_EQ(screen.text("agreement/ok"), "Yes(1.5)");
    // A click during the countdown is lost, not saved up. One second later the button is free but
    // the agreement is still open, and only a new click answers it.
    screen.click("agreement/ok");
    screen.app.stepFor(1);
    EXPECT_FALSE(agreed.done());
    screen.click("agreement/ok");
    EXPECT_TRUE(agreed.answer());
}

TEST(TurnProgress, EachPhaseKeepsToItsStretch) {
    // Used without a screen, since only the arithmetic is tested.
    ui_bottom_progress bar;
    bar.setPharse(TURN_PHARSE::AI_SB_TURN);
    bar.setLocalMax(4);
    bar.setLocalCur(1);
    // One step of four is a quarter of the phase's own stretch and not of the whole bar, hence 0.3
    // and not 0.25.
    EXPECT_FLOAT_EQ(bar.ProgressGlobal(), 0.3f);
    bar.setPharse(TURN_PHARSE::NEW_TURN_START);
    // A local progress below zero must not pull the bar back out of the phase's stretch.
    bar.setProgressLocal(-0.3f);
    EXPECT_FLOAT_EQ(bar.ProgressGlobal(), 0.6f);
}

TEST(Console, ShowsEverythingFromTheLineTheBarIsAt) {
    PanelScreen screen;
    ui_debuglog& console = panel<ui_debuglog>();
    for (int i = 0; i < 40; ++i) console.AddText("line " + std::to_string(i));
    console.Open();
    auto& bar = screen.canvas().get<engine::Scrollbar>("debuglog/bar");
    bar.setValue(0.5f);
    EXPECT_THAT(screen.text("debuglog/content"),
                testing::AllOf(testing::StartsWith("line 4\n"), testing::EndsWith("line 39\n")));
    EXPECT_FLOAT_EQ(bar.handleSize(), 0.8f);
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
}

TEST(Console, EchoesACommandAndItsErrorAtTheEndOfTheLog) {
    PanelScreen screen;
    ui_debuglog& console = panel<ui_debuglog>();
    // A failing command must not bring the console down: the words of the exception become a line
    // of the log.
    console.RunCmd = [](const std::string& command) { throw std::runtime_error("no " + command); };
    for (int i = 0; i < 38; ++i) console.AddText("line " + std::to_string(i));
    console.OpenOrClose();
    // The click gives the command field the keyboard, which the typing and the Enter after it
    // need.
    screen.click("debuglog/command");
    engine::driver::type("x");
    engine::driver::press({.key = engine::Key::Enter});
    EXPECT_THAT(screen.text("debuglog/content"),
                testing::AllOf(testing::StartsWith("line 8\n"), testing::EndsWith("<<x</color>\nno x\n")));
}

}  // namespace
