#include "ui/framework/dialogs/console.h"

#include <gtest/gtest.h>

#include "script/host/script_helper.h"
#include "script/host/script_step.h"
#include "script_world.h"
#include "services/release/release_version.h"
#include "state/records/story.h"
#include "support/screen/panel_screen.h"

namespace {

TEST(Console, TheAuthorRunsLinesAndReloadsTheScripts) {
    ReleaseVersion release;
    release.DevEnable = true;  // the console hears the script log in developer mode
    ScriptWorld world;
    world.addScript("main.js", "var loads = 1; console.log('main ran');");
    world.start();
    world.game().story->isMyStory = true;
    PanelScreen screen;
    world.run([] { ScriptStep::open(); });
    ASSERT_NE(ScriptHelper::current(), nullptr);

    ui_debuglog& console = resRef::Inst().get<ui_debuglog>();
    console.RunCmd("loads = loads + 1; console.log('typed', loads);");
    screen.app.step();
    EXPECT_EQ(world.text("loads"), "2");

    console.Reload();
    screen.app.step();
    EXPECT_EQ(world.text("loads"), "1");

    console.RunCmd("var = ;");
    screen.app.step();
    console.Open();
    screen.app.step();
    EXPECT_TRUE(screen.shows("main ran"));
    EXPECT_TRUE(screen.shows("typed 2"));
    EXPECT_TRUE(screen.shows("syntax error"));
}

}  // namespace
