/*
 * Plays the harness's test cases in a whole game run without a screen or sound, and judges them by
 * the captured log and the game state. A HarnessGame sets the static switches of test2, starts the
 * application, places the named case and opens the big map; setUp() then steps virtual time until
 * the log reports the case ready. The switches, the start-up hook and the game records are static
 * and outlive a game, so the fixture and the tests set them before use or put them back
 * afterwards.
 */
#include "devtools/harness/cases.h"

#include <gmock/gmock.h>

#include "app/application.h"
#include "base/dbg.h"
#include "base/log.h"
#include "base/platform.h"
#include "devtools/harness/harness.h"
#include "devtools/harness/placement.h"
#include "engine/app/app.h"
#include "frontend/scenes/big_map_scene.h"
#include "ports/adverts.h"
#include "ports/scenes.h"
#include "services/server/server_config.h"
#include "state/records/group.h"
#include "state/storage/data_folder.h"
#include "state/store/lookups.h"
#include "support/world.h"

namespace {

constexpr float kPatience = 120;
constexpr float kAfterwards = 2;
constexpr float kSimulatedAdvertWait = 31;

// Null when the variable is unset; the fixture then opens no display at all and no picture is
// saved.
const char* snapshotFolder() { return std::getenv("MERIDOX_SNAPSHOTS"); }

/// The big map opened directly in the editor, with the harness in it, offscreen and in virtual time.
class HarnessGame {
public:
    explicit HarnessGame(std::string_view caseName) {
        setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
        Platform::setFacts({.channel = APPChannel::EDITOR, .editor = true});
        // Static, so it still holds what an earlier game in this process left there.
        test2::m_inited = false;
        test2::BigMapTestScene = true;
        // The application starts only now, after the platform facts and the switches are in place.
        m_game.emplace();
        test2::placeHarness(caseName);
        test2::openBigMap();
    }

    ~HarnessGame() {
        // The application goes while the engine and the log capture still exist. The hook is
        // static and would otherwise reach into the next map opened, and the records are cleared
        // last, when no game uses them.
        m_game.reset();
        SceneBigMap::AfterStartUp = nullptr;
        resetGameState();
    }

    bool setUp() {
        // False means that the line did not come within kPatience of virtual time.
        return app.stepUntil([&] { return m_log.contains("test case set up"); }, kPatience);
    }

    // The ground is painted only for pictures: nothing of a case depends on it, and it is most of the time.
    engine::App app{{.display = snapshotFolder() ? engine::Display::Offscreen : engine::Display::None}};
    // Members are built before the constructor's body runs, so this also hears what the
    // application logs while starting.
    Log::Capture m_log;

private:
    std::optional<Application> m_game;
};

TEST(Harness, SetsUpEveryCaseWithoutAnError) {
    for (const test2::TestCase& testCase : test2::testCases()) {
        SCOPED_TRACE(testCase.name);
        HarnessGame game(testCase.name);
        // An ASSERT ends the whole loop, so the cases after one that cannot be set up are not
        // tried.
        ASSERT_TRUE(game.setUp());
        // Errors may also come from the frames after the set-up, so the map runs on a little
        // before the log is judged.
        game.app.stepFor(kAfterwards);
        EXPECT_THAT(game.m_log.errors, testing::IsEmpty());
        if (const char* folder = snapshotFolder())
            game.app.saveFrame(std::filesystem::path(folder) / (std::string(testCase.name) + ".png"));
    }
}

TEST(Harness, BringsUpTheAdvertsAndTheStoredConfigurationThatTheTitleWouldHave) {
    // Written before the game is built, so that the configuration is already there when it starts.
    GameDB::writeTextFile(meridox2paramfile,
                          R"({"sysCfg":{"LogPathCalcEnable":true,"LogJunshiEnable":false}})");
    HarnessGame game("tc_test_scenario_import");
    ASSERT_TRUE(game.setUp());
    EXPECT_TRUE(Dbg::Inst.pathcalc_switch);
    EXPECT_FALSE(Dbg::Inst.ai_junshi_switch) << "in the editor every channel was on before the map started";
    EXPECT_FALSE(ports::adverts().isRvReady()) << "the map has just asked for a new advert";
    game.app.stepFor(kSimulatedAdvertWait);
    EXPECT_TRUE(ports::adverts().isRvReady()) << "the editor's simulated advert is ready";
}

TEST(Harness, StopsACaseAtAnIdThatTheScenarioLacks) {
    // Set before the game is built, and put back at the end because later tests share the static.
    test2::load_sid = 3;  // which has no Liu Dai
    HarnessGame game("tc_4748");
    EXPECT_FALSE(game.setUp());
    EXPECT_THAT(game.m_log.errors, testing::Contains(testing::HasSubstr("there is no force 31")));
    test2::load_sid = 2;
}

TEST(Harness, LeavesAGameReachedThroughTheMenusAlone) {
    HarnessGame game("tc_test_scenario_import");
    ASSERT_TRUE(game.setUp());
    EXPECT_TRUE(game.m_log.contains("test l2 start:True"));
    game.app.loadScene(std::string(SCENE_NAME::MAINMENU));
    EXPECT_FALSE(test2::BigMapTestScene);
    // A mark on the running game: it must still be there after the map opens again.
    Datacenter::getGroup(1)->isplayer = false;

    test2::openBigMap();
    game.app.stepFor(kAfterwards);
    EXPECT_TRUE(game.m_log.contains("test l2 start:False"));
    // The one line comes from the first opening; the second must add none.
    EXPECT_EQ(std::ranges::count(game.m_log.infos, "test case set up"), 1);
    EXPECT_FALSE(Datacenter::getGroup(1)->isplayer);
}

TEST(Harness, SetsNoHookOutsideTheEditor) {
    // No HarnessGame is built here, so the platform facts stay as they are outside the editor.
    // Both calls must then leave the harness unarmed, although the switch was on.
    test2::m_inited = false;
    test2::BigMapTestScene = true;
    test2::onCreate();
    EXPECT_FALSE(test2::BigMapTestScene);
    test2::onStart([] {});
    EXPECT_FALSE(SceneBigMap::AfterStartUp);
    EXPECT_FALSE(test2::m_inited);
}

}  // namespace
