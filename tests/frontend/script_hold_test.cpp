// A scenario's script may keep the game waiting as long as it likes; the System menu stays the player's.
#include <gtest/gtest.h>

#include "base/tasks.h"
#include "drive/player.h"
#include "frontend/front_end.h"
#include "script/host/script_helper.h"
#include "services/resources/res_helper.h"
#include "setup/stories.h"
#include "state/records/record_json.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/storage/encoding.h"
#include "state/store/library.h"
#include "turn/controls.h"

using Datacenter::curGame;

namespace {

constexpr int kWarlords = 3;
constexpr int kScripted = 1300;

/// The first downloaded scenario: the warlords with `main` as their main script.
void storeScripted(std::string_view main) {
    DataStory story = copySaved(*Datacenter::getRawStory(kWarlords));
    story.sid = kScripted;
    story.info.custory = true;
    const int id = 1;
    story.res.set(id, Res{.id = id,
                          .filename = "main.js",
                          .type = ResType::SCRIPT,
                          .data = std::string(ResHelper::scriptjs_head) + GameDB::encode(main)});
    Datacenter::storeCustory(kScripted, GameDB::encode(toJsonText(story)));
}

bool shown(FrontEnd& game, std::string_view widget) { return game.widget(widget).isShown(); }

/// Opens the scripted scenario and clicks the opening talks away, until the script holds the game or the
/// player's turn comes. Gives the number of tasks that the main menu keeps.
int openScripted(FrontEnd& game, std::string_view main) {
    game.openMainMenu();
    const int onTheTitle = tasks::taskCount();
    storeScripted(main);
    game.play("click newgame; click download; click story0; click ok; click ok; click ok; proceed");
    return onTheTitle;
}

bool firstTurnBegun() { return !curGame->setting.que.empty(); }

TEST(ScriptHold, AGreetingThatWaitsForEverLeavesTheSystemMenuToSaveAndLeave) {
    FrontEnd game;
    const int tasksOnTheTitle = openScripted(
        game, "RegGameHandler({OnStoryStart: function() { while (true) { Control.Sleep(3600); } }});");
    ASSERT_TRUE(TurnLoop::scriptHolds());
    EXPECT_TRUE(shown(game, "run_panel/system"));
    EXPECT_FALSE(shown(game, "run_panel/run"));
    EXPECT_FALSE(shown(game, "run_panel/info"));
    EXPECT_FALSE(firstTurnBegun());

    game.play("click system; idle; clicktext Save game; idle; click slot3; idle");
    ASSERT_TRUE(Datacenter::rawSaves[3]);
    EXPECT_TRUE(shown(game, "run_panel/system"));
    EXPECT_FALSE(shown(game, "run_panel/run"));

    game.play("click system; idle; clicktext Quit; idle; click confirm/ok; wait mainmenu");
    game.play("pass 3600");  // the script's sleep would have ended by now
    EXPECT_EQ(ScriptHelper::current(), nullptr);
    EXPECT_EQ(tasks::taskCount(), tasksOnTheTitle);
    EXPECT_FALSE(TurnLoop::scriptHolds());

    // The game saved before its first turn begins that turn, as the player's, where the calendar stood.
    game.play("click loadgame; click slot3; proceed");
    EXPECT_TRUE(TurnLoop::cmdEnable());
    EXPECT_EQ(curGame->TurnGone(), 0);
    EXPECT_TRUE(shown(game, "run_panel/run"));
    EXPECT_TRUE(shown(game, "run_panel/info"));
    game.play("click run; click confirm/ok; proceed");
    EXPECT_EQ(curGame->TurnGone(), 1);
}

TEST(ScriptHold, ASaveBegunWhileTheScriptWaitsIsMadeBeforeTheTurnGoesOn) {
    FrontEnd game;
    openScripted(game, "RegGameHandler({OnStoryStart: function() { Control.Sleep(5); }});");
    game.play("click system; idle; clicktext Save game; pass 10");
    EXPECT_FALSE(firstTurnBegun());
    EXPECT_TRUE(shown(game, "saveload"));

    game.play("click slot3; proceed");
    EXPECT_TRUE(TurnLoop::cmdEnable());
    EXPECT_TRUE(Datacenter::rawSaves[3]->setting.que.empty());
}

TEST(ScriptHold, AHookThatPausesForEffectBringsNoButton) {
    FrontEnd game;
    openScripted(game, "RegGameHandler({OnNewTurn: function() { Control.Sleep(0.5); }});");
    ASSERT_TRUE(TurnLoop::cmdEnable());
    game.play("click run; click confirm/ok");
    bool everShown = false;
    ASSERT_TRUE(game.settles([&] {
        everShown = everShown || TurnLoop::scriptHolds();
        if (drive::awaitsAnswer()) drive::answer();
        return TurnLoop::cmdEnable();
    }));
    EXPECT_FALSE(everShown);
}

}  // namespace
