// The life of panels: awaiting, closing by force, modality and the registry.
#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "map3d/view/map_view.h"
#include "ports/messages.h"
#include "ports/questions.h"
#include "state/records/statics.h"
#include "support/screen/panel_screen.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/dialogs/statistics.h"
#include "ui/framework/dialogs/turn_progress.h"
#include "ui/framework/pieces.h"
#include "ui/panels/dialogs/keypad.h"
#include "ui/panels/hud/menu.h"

namespace {

// Each call starts a caller of its own and returns while that caller still waits. Through the
// handle a test can see whether the call has ended, read its answer or cancel its task, so calling
// this twice puts two callers on the one panel "confirm".
auto askToMarch(PanelScreen& screen) {
    return screen.ask([] { return ports::questions().confirm("March?"); });
}

TEST(Panels, AConfirmationIsTrueOnlyForOk) {
    PanelScreen screen;
    const auto agreed = askToMarch(screen);
    screen.click("confirm/ok");
    EXPECT_TRUE(agreed.answer());

    const auto forced = askToMarch(screen);
    EXPECT_FALSE(forced.done());
    // A close by force has to wake the waiting caller with false. Without an answer the game code
    // behind the question would wait for ever.
    resRef::Inst().closeDynUI();
    const auto refused = askToMarch(screen);  // opened again before the first caller has woken
    // Each caller gets the answer to his own question: the closed one reads false, while the panel
    // opened after it stays open and is still unanswered.
    EXPECT_FALSE(forced.answer());
    EXPECT_FALSE(refused.done());
    screen.click("confirm/back");
    EXPECT_FALSE(refused.answer());
}

TEST(Panels, AQuestionALittleTooLongForOneLineWidensItsBoxAndALongerOneWraps) {
    PanelScreen screen;
    // Width and line count are read while the box is open, because they belong to the question it
    // shows. The click on back then ends the call, so that the next question opens the box afresh
    // instead of joining a waiting one.
    const auto ask = [&](const std::string& question) {
        const auto asked = screen.ask([&] { return ports::questions().confirm(question); });
        const auto& content = screen.canvas().get<engine::Label>("confirm/content");
        const auto shown =
            std::pair(screen.canvas().get("confirm/board").width(), content.textLayout().lines.size());
        screen.click("confirm/back");
        return shown;
    };
    const auto [usual, oneLine] = ask("March?");
    // Read after the short question, when the box has its usual width. Both longer questions are
    // built against this room.
    const float room = screen.canvas().get("confirm/content").width();
    // The text is measured by the same parser and layout functions that the engine offers, at font
    // size 26. The thresholds below hold only as long as the label draws its text at that size
    // too.
    const auto width = [&](const std::string& text) {
        return engine::layOutText(engine::parseRichText(text), {.fontSize = 26}).width;
    };
    // The text grows by one short word at a time, so it ends just past 1.2 times the room: too
    // long for the usual box, but by little more than a fifth.
    std::string aLittleLonger = "March";
    while (width(aLittleLonger) < room * 1.2f) aLittleLonger += " on";
    // Goes on from the first text until it is at least twice as wide as the room, which is more
    // than the box makes up for by widening.
    std::string muchLonger = aLittleLonger;
    while (width(muchLonger) < room * 2) muchLonger += " on";

    EXPECT_EQ(oneLine, 1u);
    const auto [wider, stillOneLine] = ask(aLittleLonger + "?");
    EXPECT_GT(wider, usual);
    EXPECT_EQ(stillOneLine, 1u);
    // Asked straight after the widened box, so this also shows that the wider board does not stay
    // for the next question.
    const auto [asUsual, lines] = ask(muchLonger + "?");
    EXPECT_EQ(asUsual, usual);
    EXPECT_GE(lines, 2u);
}

TEST(Panels, TwoCallersShareOneAnswerAndTheLastToLeaveClosesThePanel) {
    PanelScreen screen;
    // The second call finds the panel already open and joins the first, so one click has to answer
    // both.
    const auto first = askToMarch(screen), second = askToMarch(screen);
    screen.click("confirm/ok");
    EXPECT_TRUE(first.answer() && second.answer());

    const auto third = askToMarch(screen), fourth = askToMarch(screen);
    // Cancelling one caller must not take the question away from the other. Only when the fourth
    // goes as well is nobody left who waits, and the panel closes.
    third.task.cancel();
    EXPECT_TRUE(screen.isShown("confirm"));
    fourth.task.cancel();
    EXPECT_FALSE(screen.isShown("confirm"));
}

// No count of the modal panels is kept: the last to be hidden, not the last to go, decides.
TEST(Panels, HidingAModalPanelFreesTheMapThoughAnotherStillShows) {
    PanelScreen screen;
    const std::vector<std::string> pages{"one", "two"};
    screen.ask([] { ports::messages().story("Long ago"); });
    const auto event = screen.ask([&] { ports::messages().eventMsgbox(pages, ""); });
    EXPECT_FALSE(MapView3D::Touchable);
    // With two pages the first click turns to "two" and the second one closes the panel, which
    // ends the call.
    screen.click("eventmsgbox");
    EXPECT_EQ(screen.text("eventmsgbox/content"), "two");
    screen.click("eventmsgbox");
    EXPECT_TRUE(event.done());
    EXPECT_TRUE(screen.isShown("story"));
    EXPECT_TRUE(MapView3D::Touchable);
}

TEST(Panels, AMessageLeavesTheMiddleOfTheScreenInSight) {
    PanelScreen screen;
    screen.ask([] { ports::messages().msgbox("A camp has been sighted"); });
    constexpr float kTopOfTheShortcuts = 61;
    // Heights grow upwards: the top edge of the board has to lie below the screen's centre, and y,
    // its lower edge, above the 61 that the shortcuts reach.
    const engine::Rect board = screen.canvas().get("msgbox/board").screenRect();
    EXPECT_LT(board.top(), screen.canvas().screenRect().center().y);
    EXPECT_GT(board.y, kTopOfTheShortcuts);
}

TEST(Panels, LeavingTheSceneEndsItsDialogs) {
    PanelScreen screen;
    const auto story = screen.ask([] { ports::messages().story("Long ago"); });
    std::optional<bool> outlived;
    // Started with the application's tasks and not the scene's, so this caller lives on through
    // the reload and has to get an answer. The optional stays empty until confirm returns, and an
    // empty one is not equal to false, so the check below also proves that the call came back.
    tasks::application().start([&] { outlived = ports::questions().confirm("March?"); });
    screen.reload();
    EXPECT_TRUE(story.task.done());
    // The task is over because it was ended with its scene, yet the call did not run to its end.
    // The two done() say different things.
    EXPECT_FALSE(story.done());
    EXPECT_EQ(outlived, false);
    EXPECT_TRUE(MapView3D::Touchable);
}

TEST(Panels, ClosingThePassingPanelsLeavesTheLastingOnes) {
    PanelScreen screen;
    panel<ui_bottom_progress>().open();
    panel<ui_msgbox>().Show("News");
    // The same forced close is used by the other tests to end a question. The progress bar has to
    // survive it, the message does not.
    resRef::Inst().closeDynUI();
    EXPECT_TRUE(screen.isShown("bottom_progress"));
    EXPECT_FALSE(screen.isShown("msgbox"));
}

// The pair is polled by whoever shows it: closing it must not leave an answer for the next owner to read.
TEST(Panels, TheYesNoPairForgetsItsAnswerWhenItsOwnerClosesIt) {
    PanelScreen screen;
    ui_yesno& pair = panel<ui_yesno>();
    // The two arguments choose which of the buttons are shown, first yes and then no.
    pair.Show(true, false);
    EXPECT_TRUE(screen.isShown("yesno/yes"));
    EXPECT_FALSE(screen.isShown("yesno/no"));
    screen.click("yesno/yes");
    EXPECT_TRUE(pair.YesClicked);
    pair.Close();
    EXPECT_FALSE(screen.isShown("yesno"));
    EXPECT_FALSE(pair.YesClicked);

    pair.Show(false, true);
    screen.click("yesno/no");
    // Showing neither button is another way to close the pair, and it has to clear the answer just
    // as Close does.
    pair.Show(false, false);
    EXPECT_FALSE(screen.isShown("yesno"));
    EXPECT_FALSE(pair.NoClicked);
}

TEST(Menu, ReportsPositionsThatCountInactiveEntries) {
    PanelScreen screen;
    // A is not shown but still takes position 0, B is shown but cannot be picked, and C is at
    // position 2. A caller can therefore use the answer as an index into his own entries.
    const std::vector<MenuButton> entries{
        {.name = "A", .active = false}, {.name = "B", .interactable = false}, {.name = "C"}};
    const auto picked = screen.ask([&] { return panel<uiDynMenu1>().open(entries, true); });
    EXPECT_FALSE(screen.isShown("dynmenu1/1"));
    screen.clickText("B");
    EXPECT_FALSE(picked.done());
    screen.clickText("C");
    EXPECT_EQ(picked.answer(), 2);

    const auto dismissed = screen.ask([&] { return panel<uiDynMenu1>().open(entries, true); });
    // A click on the menu itself, beside its entries, dismisses it with -1, which is no position.
    screen.click("dynmenu1");
    EXPECT_EQ(dismissed.answer(), -1);

    // Only A and B are left, and neither can be picked. With dismissal not allowed either, the
    // menu would hold its caller for ever, so it answers -1 at once without a click.
    const auto deadEnd =
        screen.ask([&] { return panel<uiDynMenu1>().open(std::span(entries).first(2), false); });
    EXPECT_EQ(deadEnd.answer(), -1);
}

TEST(Keypad, KeysEditWithinTheMaximumAndOkNeedsTheMinimum) {
    PanelScreen screen;
    // The numbers are the starting value, the minimum and the maximum.
    const auto typed = screen.ask([] { return panel<ui_calc>().open(0, 2, 2'000'000'000, "Gold"); });
    // From 0 the keys append digits: 5, then 50, then 5000, and back drops the last one to give
    // 500. A 9 after the maximum would make 20000000009, too much for an int, so the value is held
    // at 2000000000. Clear goes to the minimum, 2, but back may then go below it, to 0.
    const std::pair<const char*, int> steps[] = {
        {"5", 5},     {"10", 50}, {"100", 5000}, {"back", 500}, {"max", 2'000'000'000}, {"9", 2'000'000'000},
        {"clear", 2}, {"back", 0}};
    for (const auto& [key, value] : steps) {
        screen.click(std::string("calc/key_") + key);
        EXPECT_EQ(screen.text("calc/value"), std::to_string(value)) << key;
    }
    // At 0 the value is under the minimum of 2, so ok is ignored and the keypad stays open. After
    // the 7 it is accepted.
    screen.click("calc/ok");
    EXPECT_FALSE(typed.done());
    screen.click("calc/key_7");
    screen.click("calc/ok");
    EXPECT_EQ(typed.answer(), 7);
}

// The keys' labels are fixed: another is a fault of the caller, logged without words, and changes nothing.
TEST(Keypad, AnUnknownKeyChangesNothingAndLogsAnEmptyError) {
    PanelScreen screen;
    // Starts at 12 so that a zero taken for a digit would show as a changed value.
    screen.ask([] { return panel<ui_calc>().open(12, 0, 100, "Gold"); });
    const Log::Capture log;
    panel<ui_calc>().OnBtn("0");
    EXPECT_EQ(panel<ui_calc>().CurValue(), 12);
    EXPECT_THAT(log.errors, testing::ElementsAre(""));
}

TEST(Keypad, SetsASliderRowUnlessCancelled) {
    PanelScreen screen;
    std::vector<int> changes;
    SliderRow& gold = resRef::Inst().root(PanelRoot::BigMap).add<SliderRow>("gold", "Gold").width(700);
    // The listener is added after the starting value is set, so the 4 is not among the changes.
    gold.range(0, 500).setValue(4).onChange([&](int value) { changes.push_back(value); });
    // Each time the keypad starts from the row's value, and a 2 after the 4 makes 42. Cancelling
    // first has to leave the row at 4: had it kept the 42, the second round would have made 422.
    for (const char* way : {"calc/back", "calc/ok"}) {
        screen.click("gold/number");
        screen.click("calc/key_2");
        screen.click(way);
    }
    EXPECT_THAT(changes, testing::ElementsAre(42));
    EXPECT_EQ(screen.text("gold/number"), "42");
}

TEST(Statistics, TheSummaryNamesTheDifficultyAsTheDataDoes) {
    PanelScreen screen;
    DataStatics statics;
    statics.storyid = 7;
    statics.playtime = 3600;
    // The level is printed by the name of its enumerator, and the play time as the bare number
    // stored, not as hours.
    statics.diff = CONST::STORYDIFF::DIFF_3;
    panel<ui_statics>().Open(statics);
    EXPECT_THAT(screen.text("statics/summary"),
                testing::AllOf(testing::StartsWith("<color=#00ff00>CHRONICLE.STORY_ID:</color>7\n"),
                               testing::HasSubstr("CHRONICLE.PLAY_TIME:</color>3600\n"),
                               testing::EndsWith("CHRONICLE.DIFFICULTY:</color>DIFF_3\n")));
}

}  // namespace
