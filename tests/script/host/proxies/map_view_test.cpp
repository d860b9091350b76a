// The map object with the 3D map on screen: picking from a highlight, waiting for effects, and objects that
// the script places in the view.
#include <gtest/gtest.h>

#include "engine/widgets/driver.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/map_geometry.h"
#include "map3d/view/army_view.h"
#include "map3d/view/formations.h"
#include "map3d/view/map_object_view.h"
#include "script/host/script_world.h"
#include "script/host/ui/custom_ui.h"
#include "script/runtime/values/conversions.h"
#include "state/map/hex.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/store/datacenter.h"
#include "support/screen/map_screen.h"

namespace {

/// A game with a script context, started before the map is shown.
struct OpenWorld {
    // The game is opened in the constructor, so a member of this type is ready for use by the
    // members declared after it.
    OpenWorld() { world.open(); }
    ScriptWorld world;
};

// Each test gets a fresh game, a map showing it and a camera over tile {10, 10}, near which most
// of the tiles used below lie.
struct OnTheMap : ::testing::Test {
    OnTheMap() {
        BigMapEffect::Inst->EnableCloud(false);
        screen.lookAt({10, 10});
    }

    /// Runs a script, which may wait, to its end.
    std::string run(const std::string& script) {
        // The last statement of the script gives the text, which is why callers end with a bare
        // variable such as `t`. The result is captured by reference, as the script has ended
        // before this returns.
        std::string result;
        screen.run([&] { result = script::utf8Of(world.context().Srm().RunAsync(script + ";", "test.js")); });
        return result;
    }
    /// Starts a script that waits for the player.
    void start(const std::string& script) {
        // The script is captured by value because it may still be waiting after this returns and
        // the caller's string is gone. The short step that follows lets it run as far as its first
        // wait.
        tasks::scene().start([this, script] { world.context().Srm().RunAsync(script, "test.js"); });
        screen.app.stepFor(0.2f);
    }
    // The time is read from the clock of the tasks, and the value of the script is dropped.
    double secondsOf(const std::string& script) {
        const double began = tasks::now();
        run(script);
        return tasks::now() - began;
    }

    // The order of these members matters: they are made from top to bottom and destroyed in
    // reverse, so the game is open before the screen is made and outlives it.
    OpenWorld opened;
    ScriptWorld& world = opened.world;
    MapScreen screen;
};

TEST_F(OnTheMap, ThePlayerPicksATileOfTheHighlightOrCancels) {
    // The variable starts as 'waiting', so a script still held up by the highlight can't be
    // mistaken for one that got null. Each start sets it again, which clears the tile of the first
    // pick.
    const std::string show =
        "var picked = 'waiting'; "
        "picked = MAP.ShowIndicator([{x: 9, y: 10}, {x: 10, y: 10}, {x: 11, y: 10}], "
        "-16776961);";
    start(show);
    screen.click({11, 10});
    screen.app.stepFor(0.2f);
    EXPECT_EQ(run("var t = picked.x + ',' + picked.y; t"), "11,10");

    start(show);
    engine::driver::click("globalcancel/cancel");
    screen.app.stepFor(0.2f);
    // Cancelling ends the wait with null instead of a tile. Truth values come back as text with a
    // capital letter.
    EXPECT_EQ(run("var t = picked == null; t"), "True");
    EXPECT_EQ(BigMapEffect::Inst->indicators().closeIndicator(), -1);  // it stayed until closed
}

TEST_F(OnTheMap, AnEffectIsWaitedForUnlessTheScriptSaysNot) {
    EXPECT_GT(secondsOf("MAP.PlayEffect('explosion', {xy: {x: 10, y: 10}});"), 0.3);
    // It is `async: false` that keeps the script from waiting; with the field left out, as above,
    // the script waits for the effect.
    EXPECT_LT(secondsOf("MAP.PlayEffect('explosion', {xy: {x: 10, y: 10}, async: false});"), 0.1);
    // An unknown effect name neither holds the script up nor leaves it waiting for an effect that
    // never ends.
    EXPECT_LT(secondsOf("MAP.PlayEffect('nothing_of_the_kind', {});"), 0.1);
    EXPECT_GT(secondsOf("MAP.BubbleTalk({x: 10, y: 10}, 'Onward!');"), 0.9);
}

TEST_F(OnTheMap, ACloseAttackInSightLeavesBothArmiesFacingEachOther) {
    world.army(1).dir = CONST::MAP_DIR::LEFT_UP;
    world.army(2).dir = CONST::MAP_DIR::RIGHT_UP;
    run("MAP.PlayEffect('army_attack_normal', {source_armyid: 1, dest_armyid: 2});");
    // Army 1 stands on {12, 8} and army 2 on {17, 8}, so the same pair of tiles is taken once in
    // each direction.
    EXPECT_EQ(world.army(1).dir, MapData::calcGridDir({12, 8}, {17, 8}));
    EXPECT_EQ(world.army(2).dir, MapData::calcGridDir({17, 8}, {12, 8}));
}

// The overview hides no tile from these two: the light flashes, and the figures take their time.
TEST_F(OnTheMap, ABlowsLightAndAFormationPlayInTheOverviewToo) {
    run("MAP.ZoomTo(2);");
    ASSERT_TRUE(screen.view().isSummaryMode());
    EXPECT_GT(secondsOf("MAP.PlayEffect('attack_lighting_1', {xy: {x: 12, y: 8}});"), 0.1);
    // Anything between 0.7 and 0.9 seconds passes.
    EXPECT_NEAR(secondsOf("MAP.PlayEffect('army_format', {armyid: 1, format: 2});"), 0.5 + 0.3, 0.1);
    const std::vector<engine::Vec3> places = getArmyFormat(CONST::ARMYFORMAT::F_FANGYUAN);
    const std::vector<engine::NodePtr> figures = screen.view().viewOf(world.army(1))->GetUnit();
    // Without figures the loop below would check nothing and still pass. Places are read with
    // at(), so a figure beyond the end of the formation fails the test as well.
    ASSERT_FALSE(figures.empty());
    for (std::size_t i = 0; i < figures.size(); ++i)
        EXPECT_LT(glm::distance(figures[i]->position(), places.at(i)), 0.05f) << i;
}

TEST_F(OnTheMap, TheCameraHasArrivedWhenFocusToReturns) {
    const char* focus = "var f = MAP.GetFocus(); var t = f.x + ',' + f.y; t";
    EXPECT_GT(secondsOf("MAP.FocusTo({x: 20, y: 10});"), 0.1);
    EXPECT_EQ(run(focus), "20,10");
    // The camera comes from {20, 10}, so there is a real distance to cover. The second argument
    // makes it jump there instead of travelling.
    EXPECT_LT(secondsOf("MAP.FocusTo({x: 10, y: 10}, false);"), 0.05);
    EXPECT_EQ(run(focus), "10,10");
    run("MAP.ZoomTo(2);");  // as far out as 1: the overview
    EXPECT_TRUE(screen.view().isSummaryMode());
    run("MAP.ZoomTo(0);");
    EXPECT_FALSE(screen.view().isSummaryMode());
}

TEST_F(OnTheMap, ObjectsThatTheScriptPlacesMoveInTheView) {
    // The script gives back the id as text; std::stoi throws if an error message came instead,
    // which fails the test here.
    const int id =
        std::stoi(run("var t = MAP.AddMapObject({name: 'tent', xy: {x: 10, y: 10}, resid: 'none'}); t"));
    ViewMapObject* object = screen.view().GetMapObject(id);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->node().position(), GridToGPos({10, 10}));
    // Setting the position in the script moves the node at once, so no frame is stepped before it
    // is checked.
    run("MAP.GetMapObject(" + std::to_string(id) + ").position = MAP.Grid2Pos({x: 12, y: 10});");
    EXPECT_EQ(object->node().position(), GridToGPos({12, 10}));
    run("MAP.DelMapObject(" + std::to_string(id) + ");");
    // The object is looked up by its id again, since the pointer from above must not be used once
    // the object is deleted.
    EXPECT_EQ(screen.view().GetMapObject(id), nullptr);
    EXPECT_EQ(run("var t = MAP.InScreen({x: 10, y: 10}) + ' ' + MAP.InScreen({x: 29, y: 19}); t"),
              "True False");
}

TEST_F(OnTheMap, AWidgetPlacedAtATilesUiPositionShowsOverTheTile) {
    Datacenter::curGame->story->isMyStory = true;
    GameDB::writeTextFile("mark.json", R"({"app": "org.meridox.game", "name": "mark", "res": {}, "children": [
        {"type": "image", "name": "dot", "texture": "ui:button", "active": true, "size": {"x": 20, "y": 20}}]})");
    // The path of the widget is made of the two names in the JSON, `mark` for the root and `dot`
    // for the child, not of the file name.
    run("UI.LoadWidget('mark.json'); UI.GetWidget('mark/dot').position = UI.TileXY2UIPos({x: 12, y: 11});");
    screen.app.step();
    const engine::Rect shown = CustomUIHelper::Inst().findWidget("mark/dot")->screenRect();
    const engine::Vec2 tile = screen.pixelOf({12, 11});
    // Centre is compared with centre, so the widget's size of 20 by 20 doesn't shift the result.
    // Two pixels of difference are allowed on each axis.
    EXPECT_NEAR(shown.center().x, tile.x, 2.f);
    EXPECT_NEAR(shown.center().y, tile.y, 2.f);
}

}  // namespace
