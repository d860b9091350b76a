/*
 * Drives a small panel, built from JSON by a script, with clicks, typed letters and drags, and
 * checks which script handlers run and what they are given. The fixture writes the panel to a
 * file, loads it in script and creates the script array `heard`. A test hangs handlers that push
 * to that array, acts on the screen, and compares the joined array with the expected text. Scripts
 * go through `screen.ask`, both when they set up handlers and when the array is read back.
 */
#include <gtest/gtest.h>

#include "engine/widgets/driver.h"
#include "script/host/script_world.h"
#include "script/runtime/values/conversions.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/store/datacenter.h"
#include "support/screen/panel_screen.h"

namespace {

// The widget "deaf" has no "touchmask" key, while "board" and "raise" are built with it. One of
// the tests depends on that difference.
constexpr const char* kPanel = R"({"app": "org.meridox.game", "name": "tally", "res": {},
  "children": [
    {"type": "image", "name": "board", "texture": "ui:board", "filltype": "sliced", "active": true,
     "touchmask": true, "position": {"x": 0, "y": 120}, "size": {"x": 420, "y": 160}, "children": [
       {"type": "text", "name": "count", "text": "Banners raised: 0 of 3", "fontsize": 28, "active": true,
        "size": {"x": 380, "y": 60}, "position": {"x": 0, "y": 30}},
       {"type": "image", "name": "raise", "texture": "ui:button", "filltype": "sliced", "active": true,
        "touchmask": true, "position": {"x": 0, "y": -40}, "size": {"x": 200, "y": 56}},
       {"type": "image", "name": "deaf", "texture": "ui:button", "active": true,
        "position": {"x": 150, "y": -40}, "size": {"x": 60, "y": 56}}]},
    {"type": "input", "name": "motto", "text": "", "active": true,
     "position": {"x": 0, "y": -100}, "size": {"x": 300, "y": 50}}]})";

/// A started game and a screen, on which the scenario's script shows the panel "tally".
struct WidgetEvents : ::testing::Test {
    // The world is opened before `curGame` is touched, and the file is written before the script
    // loads it.
    void SetUp() override {
        world.open();
        Datacenter::curGame->story->isMyStory = true;
        GameDB::writeTextFile("tally.json", kPanel);
        run("var root = UI.LoadWidget('tally.json'); var heard = [];");
    }

    void run(const std::string& script) {
        screen.ask([this, script] { world.context().Srm().RunAsync(script, "test.js"); });
    }
    // The joining is done in script, so no events at all read as an empty string. The lambda fills
    // a local by reference, which relies on `ask` having run it by the time it returns.
    std::string heard() {
        std::string text;
        screen.ask(
            [&] { text = script::utf8Of(world.context().Srm().RunAsync("heard.join(',');", "t.js")); });
        return text;
    }

    ScriptWorld world;
    PanelScreen screen;
};

TEST_F(WidgetEvents, AClickCallsEmitAndThenTheOnClickThatEmitLeft) {
    // `emit` replaces `OnClick` while the click is being handled. Hearing "new" and not "old"
    // shows that the handler is looked up after `emit` has run, not before.
    run(R"(var raise = UI.GetWidget('tally/board/raise');
           raise.emit = function(what) { heard.push(what); this.OnClick = function() { heard.push('new'); }; };
           raise.OnClick = function() { heard.push('old'); };)");
    screen.click("tally/raise");
    EXPECT_EQ(heard(), "click,new");
}

TEST_F(WidgetEvents, AWidgetWithoutItsMaskHearsNothing) {
    // The board's `OnClick` is a number, so a click that falls through to the board finds no
    // function to call and must pass without an event.
    run(R"(var raise = UI.GetWidget('tally/board/raise'); raise.OnClick = function() { heard.push('raise'); };
           raise.touchmask = false;
           var deaf = UI.GetWidget('tally/board/deaf'); deaf.OnClick = function() { heard.push('deaf'); };
           deaf.touchmask = true;
           var board = UI.GetWidget('tally/board'); board.OnClick = 5;)");
    EXPECT_EQ(world.text("var t = UI.GetWidget('tally/board/raise').touchmask; t"), "False");
    screen.click("tally/raise");
    screen.click("tally/deaf");  // built without the mask, it takes no hits: the board behind hears the click
    EXPECT_EQ(heard(), "");
}

TEST_F(WidgetEvents, AnEntryFieldTellsOfEachChangeWithTheWholeText) {
    run(R"(var motto = UI.GetWidget('tally/motto');
           motto.OnValueChange = function(text) { heard.push(text); };)");
    screen.click("tally/motto");
    // Three letters are typed before a single step, yet each leaves its own event.
    for (const char* letter : {"H", "a", "n"}) engine::driver::type(letter);
    screen.app.step();
    EXPECT_EQ(heard(), "H,Ha,Han");
    EXPECT_EQ(world.text("var t = UI.GetWidget('tally/motto').text; t"), "Han");
}

TEST_F(WidgetEvents, ADragReportsWhereThePointerIsFromTheScreensMiddle) {
    run(R"(var board = UI.GetWidget('tally/board');
           board.OnDrag = function(state, at) { heard.push(state + ' ' + at.x + ' ' + at.y); };)");
    engine::Widget& board = screen.canvas().get("tally/board");
    engine::driver::drag(board, {0.5f, 0.5f}, {0.9f, 0.5f});
    screen.app.step();
    screen.app.step();
    // The board's middle lies above the screen's by its offset, in pixels.
    const engine::Vec2 pixels = screen.canvas().size() * screen.canvas().scaleFactor();
    const engine::Vec2 middle = board.screenRect().center() - pixels / 2.f;
    // Without a clear offset, a report measured from the board's own middle would be near zero too
    // and could pass for a right one.
    ASSERT_GT(middle.y, 100.f);
    const std::string events = heard();
    int state = 0, x = 0, y = 0;
    ASSERT_EQ(std::sscanf(events.c_str(), "%d %d %d", &state, &x, &y), 3) << events;
    EXPECT_EQ(state, 1);
    EXPECT_NEAR(x, middle.x, 2.f);
    EXPECT_NEAR(y, middle.y, 2.f);
    // The character after the last comma is the state of the last event. With one event only,
    // `rfind` gives `npos`, the sum wraps to 0 and the first state is read, so the check fails
    // without throwing.
    EXPECT_EQ(events.substr(events.rfind(',') + 1, 1), "3");
    screen.snapshot("custom_panel");
}

}  // namespace
