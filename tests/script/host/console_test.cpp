/*
 * Types lines into the script console as a scenario's author would, and checks what runs, what the
 * console shows and what reaches the log. The fixture's tests put main.js in place if there is to
 * be one, call start(), open the scripts inside world.run and then drive the console. They step
 * the screen after a typed line or a reload, and only then look at the effect. The last test does
 * without the fixture and clicks the console's button, first in the game and then in the editor.
 */
#include "ui/framework/dialogs/console.h"

#include <filesystem>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/platform.h"
#include "script/host/script_helper.h"
#include "script/host/script_step.h"
#include "script/host/ui/custom_ui.h"
#include "script/runtime/values/functions.h"
#include "script_world.h"
#include "services/release/release_version.h"
#include "state/records/group.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/store/lookups.h"
#include "support/screen/panel_screen.h"

namespace {

/// A scenario of the player's own, open with its console, in developer mode, where the console hears the
/// script log.
class AuthorsConsole : public testing::Test {
protected:
    // Set before a test calls start(), so the world starts and its scripts open with developer
    // mode already on.
    AuthorsConsole() { release.DevEnable = true; }

    // Scripts added with addScript go in before this call. It opens no script itself; a test does
    // that with ScriptStep::open().
    void start() {
        world.start();
        world.game().story->isMyStory = true;
        screen.emplace();
    }

    ReleaseVersion release;
    ScriptWorld world;
    // Optional because the screen is built only after the world has started; declared last, it is
    // also destroyed before the world it shows.
    std::optional<PanelScreen> screen;
};

TEST_F(AuthorsConsole, TheAuthorRunsLinesAndReloadsTheScripts) {
    world.addScript("main.js", "var loads = 1; console.log('main ran');");
    start();
    world.run([] { ScriptStep::open(); });
    ASSERT_NE(ScriptHelper::current(), nullptr);

    ui_debuglog& console = resRef::Inst().get<ui_debuglog>();
    console.RunCmd("loads = loads + 1; console.log('typed', loads);");
    screen->app.step();
    EXPECT_EQ(world.text("loads"), "2");

    // The reload runs main.js again in place of the changed state, so loads falls from 2 back to
    // 1.
    console.Reload();
    screen->app.step();
    EXPECT_EQ(world.text("loads"), "1");

    // The console is still closed here. Opening it afterwards must show the earlier log lines too,
    // so they have to be kept while nobody looks.
    console.RunCmd("var = ;");
    screen->app.step();
    console.Open();
    screen->app.step();
    EXPECT_TRUE(screen->shows("main ran"));
    EXPECT_TRUE(screen->shows("typed 2"));
    EXPECT_TRUE(screen->shows("syntax error"));
}

// What goes wrong in a typed line is the author's to see there, and no fault of the game's.
TEST_F(AuthorsConsole, ShowsWhatGoesWrongInATypedLine) {
    world.addScript("main.js", "var loads = 1;");
    start();
    world.run([] { ScriptStep::open(); });
    ASSERT_NE(ScriptHelper::current(), nullptr);
    // Wait belongs to the global object of the context just opened, so it can be added only after
    // ScriptStep::open(). It holds the typed line back until the next frame.
    script::addWaitingFunction(ScriptHelper::current()->Srm().GlobalObject(), "Wait",
                               [](const script::NativeCall&) { tasks::nextFrame(); });
    ui_debuglog& console = resRef::Inst().get<ui_debuglog>();
    console.Open();

    struct Case {
        const char* line;
        const char* shown;
    };
    // The second line fails because loads is a number: loads.call reads as null, and up is then
    // asked of null. In the third, 0x100000000 is 2^32, one more than 32 bits hold; "loads = "
    // takes characters 0 to 7, so the number starts at char 8.
    for (const Case& typed : {
             Case{"throw 'out of arrows';", "out of arrows"},
             Case{"loads.call.up();", "Attempt to access property of null or undefined object.,line:1"},
             Case{"loads = 0x100000000;", "The number at char 8 on line 1 is too large."},
             Case{"Wait(); throw 'after a wait';", "after a wait"},
         }) {
        SCOPED_TRACE(typed.line);
        console.RunCmd(typed.line);
        // One frame would not do for the line that waits, as its throw comes only after Wait() has
        // let a frame pass.
        for (int frame = 0; frame < 3; ++frame) screen->app.step();
        // The console keeps its earlier text, so only the end is compared: the newest message has
        // to be the last.
        EXPECT_THAT(screen->text("debuglog/content"), testing::EndsWith(std::string(typed.shown) + "\n"));
    }
    // The assignment with the number that is too large never ran, so loads keeps the value main.js
    // gave it.
    EXPECT_EQ(world.text("loads"), "1");
    EXPECT_FALSE(world.log.contains("unhandled exception"));
}

// A failure of the game's own code that a typed line runs into is shown there too; in the developers'
// program it also fails loudly, as it does from any other script.
TEST_F(AuthorsConsole, AFailureOfTheGameInATypedLineFailsLoudlyInTheDevelopersProgram) {
    world.addScript("main.js", "var loads = 1;");
    start();
    world.run([] { ScriptStep::open(); });
    ASSERT_NE(ScriptHelper::current(), nullptr);
    script::addFunction(
        ScriptHelper::current()->Srm().GlobalObject(), "Break",
        [](const script::NativeCall&) -> script::Value { throw std::logic_error("the game broke"); });
    ui_debuglog& console = resRef::Inst().get<ui_debuglog>();
    console.Open();

    for (const bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "in the editor" : "in the game");
        Platform::setFacts({.editor = editor});
        // Without this, a message left from before could answer for this pass.
        world.log.errors.clear();
        console.RunCmd("Break();");
        screen->app.step();
        EXPECT_THAT(screen->text("debuglog/content"), testing::EndsWith("the game broke\n"));
        EXPECT_EQ(world.log.contains("unhandled exception in a task: the game broke"), editor);
    }
}

TEST_F(AuthorsConsole, AMapThatOpenedWithoutAScriptHasNoneToReload) {
    start();
    world.run([] { ScriptStep::open(); });
    ASSERT_EQ(ScriptHelper::current(), nullptr);

    const std::string folder = "story_" + std::to_string(World::kStoryId);
    // Written only after the scenario opened without a script. The reload must not pick it up, so
    // there is still no context.
    Files::write(Platform::dataDir() / folder / "main.js", "var written = 'since';");
    resRef::Inst().get<ui_debuglog>().Reload();
    screen->app.step();
    EXPECT_EQ(ScriptHelper::current(), nullptr);
}

TEST_F(AuthorsConsole, ReloadingTakesAwayWhatTheOldScriptBuilt) {
    start();
    GameDB::writeTextFile("dlg.json", R"({"app": "org.meridox.game", "ver": 1, "name": "dlg", "res": {},
      "children": [{"type": "text", "name": "note", "text": "hello", "active": true}]})");
    const auto main = Platform::dataDir() / ("story_" + std::to_string(World::kStoryId)) / "main.js";
    Files::write(main, "UI.LoadWidget('dlg.json');");
    // main.js has to be on disk by now, since opening runs it and that builds the widget. The path
    // dlg/note joins the dialog's name and its child's.
    world.run([] { ScriptStep::open(); });
    ASSERT_NE(CustomUIHelper::Inst().findWidget("dlg/note"), nullptr);

    std::filesystem::remove(main);  // the author takes the script away
    resRef::Inst().get<ui_debuglog>().Reload();
    screen->app.step();
    EXPECT_EQ(ScriptHelper::current(), nullptr);
    EXPECT_EQ(CustomUIHelper::Inst().findWidget("dlg/note"), nullptr);
}

TEST(Console, InTheEditorItsButtonAlsoChecksTheGame) {
    ScriptWorld world;
    world.start();
    Datacenter::getGroup(2)->master = nullptr;  // something for the check to find
    PanelScreen screen;
    uiDebugOnBtn& button = resRef::Inst().get<uiDebugOnBtn>();
    button.Open();
    screen.click("debug_button/open");
    // Outside the editor the same click opens no check, although the group without a master is
    // already there to be found.
    EXPECT_FALSE(world.log.contains("master ==null"));

    Platform::setFacts({.editor = true});
    button.Open();
    screen.click("debug_button/open");
    EXPECT_TRUE(world.log.contains("groupid=2 's master ==null"));
}

}  // namespace
