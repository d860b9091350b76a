/*
 * Plays the map interface as a player would, with taps, pointer moves, keys and menu picks, and
 * checks which panels are open, what they say and where they stand. One fixture builds a small
 * world of two realms; a second adds the map view and the HUD and hands the turn to the player.
 * Tests of a single panel skip the map and open it on a bare screen. Panels, game data, settings
 * and the turn loop are reached through globals, so the fixtures put back what would outlast a
 * test. Nothing moves until frames are stepped, so input is followed by stepping before a result
 * is read.
 */
#include "ports/hud.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/codec.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/gfx/image.h"
#include "engine/input/input.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/input_field.h"
#include "map3d/map_geometry.h"
#include "map3d/terrain/chunk_view.h"
#include "map3d/terrain/map_builder.h"
#include "services/resources/res_helper.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/const/armies.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/library.h"
#include "support/screen/map_screen.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"
#include "turn/controls.h"
#include "ui/framework/dialogs/flying.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/dialogs/toasts.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/pieces.h"
#include "ui/framework/widgets/cells.h"
#include "ui/panels/hud/banners.h"
#include "ui/panels/hud/main_board.h"
#include "ui/panels/hud/map_hud.h"
#include "ui/panels/hud/map_info.h"
#include "ui/panels/hud/menu.h"
#include "ui/panels/hud/message_list.h"
#include "ui/panels/hud/minimap_maker.h"
#include "ui/panels/hud/minimap_window.h"
#include "ui/panels/hud/navigator.h"
#include "ui/panels/hud/place_details.h"
#include "ui/panels/hud/talks.h"

using namespace engine;

namespace {

// The armies are placed on these tiles by the fixture, but the cities come from addTwoRealms, so
// kOwnCity and kEnemyCity must match where it puts them. The meadow must stay empty and within one
// march of kOwnArmy, as several tests walk the army there.
constexpr GridXY kOwnCity{5, 8}, kOwnArmy{12, 8}, kEnemyArmy{17, 8}, kEnemyCity{24, 8}, kMeadow{14, 10};

// Everything is added to the world before start(); a test that needs another state changes the
// records afterwards. Army 1 is led by hero 2 and army 2 by hero 4, which leaves heroes 1 and 3 as
// the masters named on the cards.
class HudWorld : public testing::Test {
protected:
    HudWorld() {
        world.addTwoRealms();
        world.addArmy(1, kOwnArmy, {2});
        world.addArmy(2, kEnemyArmy, {4});
        // The painted overview test at the end reads the pixels of this very tile, so moving it
        // changes the rows expected there.
        world.paint(CONST::TERRAIN::HE, {2, 2});
        world.start();
    }
    // The settings are static and some tests open the navigator or the news, which switches them
    // on. Back at their defaults, they cannot open a panel in the next test.
    ~HudWorld() override { Datacenter::datasyssetting = {}; }

    // As a member of the base it is built before the screen and the HUD of the derived fixture,
    // and destroyed after them.
    World world;
};

// The members are ready when the constructor's body runs, so the HUD is connected to a view that
// already exists, and only then is the player asked for a command. Each test therefore starts with
// the run button shown and no order under way.
class OnTheMap : public HudWorld {
protected:
    OnTheMap() {
        hud.connect();
        MapView3D::Touchable = true;
        TurnLoop::waitPlayerCmd();
    }
    // Runs before the HUD and the screen are destroyed, so a task that still waits, such as a tile
    // pick nobody answered, is ended while the panels it uses exist.
    ~OnTheMap() override { tasks::scene().close(); }

    // Brings the tile into view first, as a click can only land on what is on the screen. A test
    // that depends on where the camera stands, or on a menu staying open until the tap, emits
    // OnMapClicked instead.
    void tap(GridXY xy) {
        screen.lookAt(xy);
        screen.click(xy);
        screen.app.stepFor(0.6f);
    }
    // The short step lets the task that waits for the button go on and open or close its panels.
    void click(std::string_view path) {
        driver::click(path);
        screen.app.stepFor(0.1f);
    }
    // A path that leads to no widget counts as not shown, since a panel may not have been made
    // yet. An expected false thus holds for a misspelt path too, so the same path should also be
    // seen true somewhere. The path may start below the top: "messages/badge/count" lies under
    // "shortcuts".
    bool shown(std::string_view path) const {
        const Widget* widget = Canvas::current()->find(path);
        return widget && widget->isShown();
    }

    // Declared before the HUD, which is thus built on an existing screen and destroyed ahead of
    // it.
    MapScreen screen;
    MapHud hud;
};

TEST_F(OnTheMap, ACityOpensItsMenuAndATouchBesideItGivesTheTurnBack) {
    tap(kOwnCity);
    EXPECT_TRUE(shown("citydetail"));
    EXPECT_FALSE(shown("run"));
    // The first pick opens the second menu. The next one is made while that is still open and must
    // refill it, which the text of its first button tells.
    click("dynmenu1/1");
    click("dynmenu1/3");  // straight from one group to another
    // Texts on this screen appear as their keys. Tests that want words, such as "Ready", build
    // their screen with LANG::EN.
    EXPECT_EQ(panel<uiDynMenu2>().get<Button>("1").text(), "COMMON.YIDONG");

    // A raw click at a point clear of both menus and of the card. The helpers would not do: tap
    // moves the camera and click needs a widget.
    input::injectClick({40, 120});
    screen.app.stepFor(0.2f);
    EXPECT_FALSE(shown("dynmenu1") || shown("dynmenu2") || shown("citydetail"));
    EXPECT_TRUE(shown("run"));
}

TEST_F(OnTheMap, ATapSupersedesTheMenuOfABuilding) {
    tap(kOwnCity);
    // Emitted by hand, so that the tile reaches the HUD while the city's menu is still open. The
    // army's order must take its place at once: the run button does not come back in between, and
    // the cancel bar of the tile pick appears.
    screen.view().OnMapClicked.emit(kOwnArmy);
    screen.app.stepFor(0.2f);
    EXPECT_FALSE(shown("dynmenu1") || shown("run"));
    EXPECT_TRUE(shown("globalcancel"));
}

// Zooming out only puts away the board's own switches and lists: the menu and the card stay, and the city's
// turn goes on waiting for its order.
TEST_F(OnTheMap, ZoomingOutLeavesACitysMenuAndCardOpen) {
    tap(kOwnCity);
    ASSERT_TRUE(shown("dynmenu1") && shown("citydetail"));
    // The second argument is the zoom. At 1 the view goes into its summary mode, which is asserted
    // below because the test would prove nothing without it.
    screen.lookAt(kOwnCity, 1);
    screen.app.stepFor(0.2f);
    ASSERT_TRUE(screen.view().isSummaryMode());
    EXPECT_TRUE(shown("dynmenu1") && shown("citydetail"));
    // The menu is only waiting for a pick, so no order counts as under way, yet the turn has not
    // been given back either.
    EXPECT_FALSE(shown("run") || TurnLoop::cmdProcess());

    screen.lookAt(kOwnCity, 0);
    screen.app.stepFor(0.2f);
    EXPECT_TRUE(shown("dynmenu1"));
    click("dynmenu1/1");
    EXPECT_TRUE(shown("dynmenu2")) << "the menu still takes its picks";
}

// Cancelling goes back by stages. The first tap chooses the army, the second marches it, and the
// menu opens on arrival. The first cancel returns from the menu to the choice of a tile, and the
// second ends the order with the army on its old tile.
TEST_F(OnTheMap, BackingOutOfAnOrderPutsTheArmyBack) {
    tap(kOwnArmy);
    tap(kMeadow);
    // The march takes time, so the frames run until the menu opens or the time limit is reached.
    ASSERT_TRUE(screen.app.stepUntil([&] { return shown("dynmenu1"); }, 10));
    EXPECT_EQ(world.army(1).cxy, kMeadow);
    EXPECT_EQ(Canvas::current()->get<Label>("globalcancel/hint").text(),
              "HUD.PICK_ORDER");  // what Cancel does
    click("globalcancel/cancel");
    EXPECT_TRUE(TurnLoop::cmdProcess());  // he may pick another tile
    click("globalcancel/cancel");
    screen.app.stepFor(0.5f);
    EXPECT_EQ(world.army(1).cxy, kOwnArmy);
    // An order taken back must not use up the army's action, or the player could not order it
    // again this turn.
    EXPECT_FALSE(world.army(1).acted || TurnLoop::cmdProcess());
    EXPECT_TRUE(shown("run"));
}

// The run button, a transient panel, stays closed until an empty tile is tapped.
TEST_F(OnTheMap, WhatTakesNoOrdersOnlyShowsItsCard) {
    // Makes the player's own army one that takes no orders, so that it can stand in the same list
    // as the enemy's army and city.
    world.army(1).acted = true;
    for (const auto& [xy, card] :
         {std::pair{kOwnArmy, "armyinfo"}, {kEnemyCity, "buildinginfo"}, {kEnemyArmy, "armyinfo"}}) {
        tap(xy);
        EXPECT_TRUE(shown(card));
        EXPECT_FALSE(TurnLoop::cmdProcess() || shown("dynmenu1") || shown("run")) << card;
    }
    // A tap on an empty tile closes the last card, and with it the run button returns.
    tap(kMeadow);
    EXPECT_TRUE(shown("run"));
}

TEST_F(OnTheMap, FogHidesAnArmyFromTapAndHoverButNotAPlaceFromHover) {
    // The fog lies on the tile, not on the army, so the same army is hidden or seen by changing
    // this one value.
    MapData::getTile(kEnemyArmy)->fow = 1;
    tap(kEnemyArmy);
    screen.view().OnMapHover.emit(kEnemyArmy);
    EXPECT_FALSE(shown("armyinfo"));
    // What the player learns of a fogged tile is its terrain and no more.
    EXPECT_TRUE(shown("terrainboard"));

    MapData::getTile(kEnemyArmy)->fow = 0;
    screen.view().OnMapHover.emit(kEnemyArmy);
    EXPECT_TRUE(shown("armyinfo"));

    MapData::getTile(kEnemyCity)->fow = 1;  // a place is not hidden by it
    screen.view().OnMapHover.emit(kEnemyCity);
    EXPECT_TRUE(shown("buildinginfo"));
    // One card gives way to the other: the army's card was open until the pointer came to the
    // city.
    EXPECT_FALSE(shown("armyinfo"));
}

// A name on the map that rises up the screen is drawn under the top bar, and goes as soon as its city leaves
// the screen, not before and not later.
TEST_F(OnTheMap, ANameOnTheMapPassesUnderTheTopBarAndGoesOnlyOffTheScreen) {
    const Widget& bar = Canvas::current()->get("mainboard/top");
    // Canvas heights are counted upwards, so a city that moves up the screen leaves it when its
    // pixel passes this value.
    const float screenHeight = Canvas::current()->screenRect().height;
    const std::string name = world.building(1).Name();
    bool seen = false, gone = false;
    // The camera goes from row 8 to row 20 in thirteen steps, far enough for the city to pass
    // under the bar and then off the screen.
    for (int south = 0; south <= 12; ++south) {  // the camera moves south, and the city up the screen
        screen.lookAt({kOwnCity.x, kOwnCity.y + south});
        // One frame only, so a plate that lags behind the camera by a frame fails the comparison
        // below.
        screen.app.step();
        // Looked up anew at each step, since the plate may be taken out of the list once its city
        // is off the screen. A missing plate and a hidden one count alike.
        const Widget* plate = nullptr;
        for (const auto& label : resRef::Inst().buildinghudroot().children())
            if (label->get<Label>("summary/name").text() == name) plate = label.get();
        const bool onScreen = screen.pixelOf(kOwnCity).y < screenHeight;
        EXPECT_EQ(plate && plate->isShown(), onScreen) << south;
        if (!plate) {
            gone = true;
            continue;
        }
        EXPECT_TRUE(drawnOver(bar, *plate)) << south;
        seen = true;
    }
    // Makes sure the loop met both cases. Had the city stayed on the screen throughout, the checks
    // above would have passed without testing its going.
    EXPECT_TRUE(seen && gone);
}

TEST_F(OnTheMap, TheTileUnderThePointerIsDescribedInTheTopBar) {
    tap(kMeadow);
    const Rect bar = Canvas::current()->get("mainboard/top").screenRect();
    const Rect terrain = Canvas::current()->get("terrainboard").screenRect();
    // If the part inside the bar is as high as the whole description, nothing of it hangs below
    // the bar over the map.
    EXPECT_NEAR(terrain.intersection(bar).height, terrain.height, 0.01f)
        << "the tile's description hides names";
}

TEST_F(OnTheMap, TheMinimapAndTheListsKeepTheirTitlesOffTheTopBar) {
    panel<ui_minimap>().open(Datacenter::getGroup(1));
    panel<ui_listv3>().open(
        {.title = "Roster", .celllist = ui_listv3_helper::FromHerolist({&world.hero(1)})});
    screen.app.step();
    const Rect bar = Canvas::current()->get("mainboard/top").screenRect();
    // Heights grow upwards, so bar.y is the bar's lower edge, and a plaque whose top is no higher
    // than that lies wholly beneath it.
    for (const char* plaque : {"minimap_window/plaque", "list/plaque"})
        EXPECT_LE(Canvas::current()->get(plaque).screenRect().top(), bar.y) << plaque;
}

// With TilePick::Highlighted only a tile from the list is an answer. The city is not in it, so a
// tap there neither ends the pick nor opens the city's menu over it.
TEST_F(OnTheMap, APickOfAHighlightedTileIgnoresOthers) {
    const std::vector<GridXY> tiles{kMeadow};
    std::optional<GridXY> picked;
    // Marks an order as under way, which is the state in which the turn loop itself would ask for
    // a tile.
    TurnLoop::setCmdProcess(true);
    // The pick waits inside a task, so the test can go on tapping. The result stays empty until a
    // tile is accepted. The list and the result are captured by reference and must outlive the
    // pick.
    tasks::scene().start([&] {
        picked = ports::controls().pickTile(tiles, INDICATORTYPE::SELECT, ports::TilePick::Highlighted);
    });
    tap(kOwnCity);
    EXPECT_FALSE(picked);
    tap(kMeadow);
    EXPECT_EQ(picked, kMeadow);
    EXPECT_FALSE(shown("globalcancel"));
}

TEST_F(OnTheMap, AnArmyMarchingOutIsNotToldItMayStayPut) {
    const std::vector<GridXY> range{kMeadow};
    std::optional<GridXY> picked;
    TurnLoop::setCmdProcess(true);
    tasks::scene().start([&] {
        // TilePick::Elsewhere also accepts tiles outside the range. The enemy's city is not in the
        // list of one tile, and is still the answer.
        picked = ports::controls().pickTile(range, INDICATORTYPE::MOVE_RANGE, ports::TilePick::Elsewhere);
    });
    screen.app.step();
    EXPECT_TRUE(driver::shows(*Canvas::current(), "HUD.PICK_MARCH_OUT"));
    tap(kEnemyCity);  // beyond this turn's reach, for an order of many days
    EXPECT_EQ(picked, kEnemyCity);
}

TEST_F(OnTheMap, TheTilesOfferedForAPickAreBroughtIntoView) {
    const std::vector<GridXY> range{{10, 6}, {14, 10}, kOwnArmy};
    screen.lookAt({28, 18});
    // Heights run from 72 to 72 + 604 = 676 of 720, which leaves a strip free at the foot and
    // another at the top. A tile has to lie between them to count as in view.
    ASSERT_FALSE(Rect(0, 72, 1280, 604).contains(screen.pixelOf(kOwnArmy)));
    TurnLoop::setCmdProcess(true);
    tasks::scene().start(
        [&] { ports::controls().pickTile(range, INDICATORTYPE::MOVE_RANGE, ports::TilePick::Highlighted); });
    // Gives the camera time to arrive before the tiles are measured.
    screen.app.stepFor(5);
    for (const GridXY xy : range)
        EXPECT_TRUE(Rect(0, 72, 1280, 604).contains(screen.pixelOf(xy))) << xy.x << "," << xy.y;
    // Ends the pick while the range it refers to still exists.
    click("globalcancel/cancel");
}

// While a tile is being picked, the card jumps aside when the pointer enters it, so that the tiles
// beneath can be reached, and the hint keeps clear of the card wherever it goes. Both must stay
// within the panel's area.
TEST_F(OnTheMap, WhileATileIsPickedTheCardMakesWayForThePointerAndTheHintForTheCard) {
    tap(kEnemyArmy);
    const Widget& card = Canvas::current()->get("armyinfo/card");
    const Rect screenArea = panel<ui_armyinfo>().screenRect();
    const Rect atRest = card.screenRect();
    // Moves the pointer without pressing, then lets the card and the hint settle.
    const auto pointAt = [&](Vec2 pixel) {
        input::inject(PointerEvent{.phase = PointerPhase::Move, .position = pixel});
        screen.app.stepFor(0.1f);
    };
    // Without a pick the card must hold still under the pointer, or its own buttons could not be
    // reached.
    pointAt(atRest.center());
    EXPECT_TRUE(card.screenRect().contains(atRest.center())) << "no tile is asked for";

    TurnLoop::setCmdProcess(true);
    const std::vector<GridXY> range{kMeadow};
    tasks::scene().start(
        [&] { ports::controls().pickTile(range, INDICATORTYPE::MOVE_RANGE, ports::TilePick::Elsewhere); });
    const Widget& hint = Canvas::current()->get("globalcancel/hint");
    // Takes the pointer off the card before the pick is looked at, so that the first crossing
    // starts with the card at rest.
    pointAt(screenArea.center());
    ASSERT_TRUE(hint.isShown());
    EXPECT_TRUE(hint.screenRect().intersection(card.screenRect()).empty()) << "in its corner";
    for (int crossing = 0; crossing < 2; ++crossing) {
        // Read afresh in each round, because the card has changed sides. The first crossing drives
        // it out of its corner and the second, which points at the new place, drives it back.
        const Vec2 pointer = card.screenRect().center();
        pointAt(pointer);
        const Rect moved = card.screenRect();
        EXPECT_FALSE(moved.contains(pointer)) << crossing;
        EXPECT_TRUE(hint.screenRect().intersection(moved).empty()) << crossing;
        EXPECT_GE(hint.screenRect().x, screenArea.x) << crossing;
        EXPECT_LE(hint.screenRect().right(), screenArea.right()) << crossing;
        // The card gives way sideways only; its height on the screen does not change.
        EXPECT_EQ(moved.top(), atRest.top()) << crossing;
        EXPECT_GE(moved.x, screenArea.x) << crossing;
        EXPECT_LE(moved.right(), screenArea.right()) << crossing;
    }
    EXPECT_EQ(card.screenRect().x, atRest.x) << "back in its corner after two crossings";
}

// Sends the release as well as the press, so that the next call counts as a new press and not as a
// key held down.
void pressEscape(MapScreen& screen) {
    input::inject(KeyEvent{.key = Key::Escape});
    input::inject(KeyEvent{.key = Key::Escape, .down = false});
    screen.app.stepFor(0.2f);
}

// Each press closes one thing, the frontmost that can be closed, and leaves what lies behind it
// open for the next press.
TEST_F(OnTheMap, EscapeClosesOnlyTheFrontPanelAsItsBackWould) {
    pressEscape(screen);
    EXPECT_TRUE(shown("run") && TurnLoop::cmdEnable()) << "with nothing open, nothing happens";

    tap(kOwnCity);
    ASSERT_TRUE(shown("dynmenu1"));
    input::inject(PointerEvent{.phase = PointerPhase::Move, .position = screen.pixelOf(kMeadow)});
    pressEscape(screen);  // a pointer left over the city would show its card again
    EXPECT_FALSE(shown("dynmenu1") || shown("citydetail"));
    EXPECT_TRUE(shown("run"));

    panel<ui_minimap>().open(Datacenter::getGroup(1));
    // The outer optional tells whether the pick has returned, the inner one whether anything was
    // chosen. After Escape the outer is set and the inner is empty. Still waiting would leave the
    // outer one empty.
    std::optional<std::optional<std::vector<int>>> picked;
    tasks::scene().start([&] {
        picked = panel<ui_listv3>().pick(
            {.title = "Go to", .celllist = ui_listv3_helper::FromHerolist({&world.hero(1)})});
    });
    screen.app.step();
    pressEscape(screen);
    ASSERT_TRUE(picked.has_value());
    EXPECT_FALSE(picked->has_value());
    EXPECT_FALSE(panel<ui_listv3>().isShown());
    EXPECT_TRUE(shown("minimap_window")) << "the map behind the list is still open";
    pressEscape(screen);
    EXPECT_FALSE(shown("minimap_window"));

    click("shortcuts/navigator");
    ASSERT_TRUE(shown("navigator_panel"));
    pressEscape(screen);
    // The setting has to go off together with the panel, since it is what the navigator's switch
    // stands for.
    EXPECT_FALSE(shown("navigator_panel") || Datacenter::datasyssetting.nav_enable) << "as its switch would";
    EXPECT_TRUE(shown("run"));
}

TEST_F(OnTheMap, EscapeClosesACardAsATapBesideItWould) {
    tap(kEnemyArmy);
    ASSERT_TRUE(shown("armyinfo") && !shown("run"));
    pressEscape(screen);
    EXPECT_FALSE(shown("armyinfo"));
    EXPECT_TRUE(shown("run")) << "the turn is his again";

    // This card comes from hovering alone, with no tap and no order. Escape closes it too, but
    // only once the map window in front of it has gone.
    screen.view().OnMapHover.emit(kOwnCity);
    ASSERT_TRUE(shown("citydetail"));
    panel<ui_minimap>().open(Datacenter::getGroup(1));
    pressEscape(screen);
    EXPECT_FALSE(shown("minimap_window"));
    EXPECT_TRUE(shown("citydetail")) << "the map window stood in front of it";
    pressEscape(screen);
    EXPECT_FALSE(shown("citydetail"));
}

// The second of two taps on a facility closes its range, and Escape stands for a tap on an empty tile.
TEST_F(OnTheMap, AfterEscapeATapOnTheSameFacilityShowsItsRangeAgain) {
    const DataSheshi& city = *Datacenter::getSheshi(MapData::getTile(kEnemyCity)->sheshiid);
    // The probe below needs at least one tile in the range to look at.
    ASSERT_FALSE(city.range2.empty());
    // Reads one tile of the range from the texture its chunk is drawn with; blue in that pixel
    // means the range is shown. The image's rows run against the map's, so row y is found at
    // height - 1 - y, and the remainder by the chunk's size gives the pixel within the chunk.
    const auto rangeShown = [near = city.range2.front()] {
        const ViewMapChunk& chunk = MapBuilder3D::Instance->chunkOf(near);
        const int size = Config::chunk_size;
        return chunk.statusTex().image().pixel(near.x % size, (MapData::grid.height - 1 - near.y) % size).b >
               0;
    };
    tap(kEnemyCity);
    ASSERT_TRUE(shown("buildinginfo") && rangeShown());
    tap(kEnemyCity);
    EXPECT_TRUE(shown("buildinginfo"));
    EXPECT_FALSE(rangeShown()) << "a second tap closes the range";
    // A tap elsewhere makes the HUD forget which facility was tapped last, so the next tap on the
    // city counts as a first one.
    tap(kMeadow);
    tap(kEnemyCity);
    EXPECT_TRUE(rangeShown()) << "after a tap beside it";

    pressEscape(screen);
    EXPECT_FALSE(shown("buildinginfo") || rangeShown());
    // Had Escape closed only the card, this would count as the second tap on the city and the
    // range would stay closed.
    tap(kEnemyCity);
    EXPECT_TRUE(shown("buildinginfo"));
    EXPECT_TRUE(rangeShown()) << "after Escape";
}

TEST_F(OnTheMap, EscapeClosesTheGoToListWhileItsSwitchIsFoldedAway) {
    click("shortcuts/navigator");
    click("shortcuts/fold");
    ASSERT_FALSE(shown("shortcuts/navigator"));
    ASSERT_TRUE(shown("navigator_panel"));
    pressEscape(screen);
    EXPECT_FALSE(shown("navigator_panel") || Datacenter::datasyssetting.nav_enable);
    click("shortcuts/fold");
    // The switch was hidden when the navigator closed, and must still show the change when it is
    // unfolded.
    EXPECT_EQ(Canvas::current()->get<Button>("shortcuts/navigator").get<Picture>("icon").color(),
              hud_style::kGrey)
        << "its switch shows it off";
}

// The same two stages as with the cancel button: from the menu back to the choice of a tile, then
// out of the order with the army on its old tile and its action unspent.
TEST_F(OnTheMap, EscapeTakesAnOrderBackAStepAtATime) {
    tap(kOwnArmy);
    tap(kMeadow);
    ASSERT_TRUE(screen.app.stepUntil([&] { return shown("dynmenu1"); }, 10));
    pressEscape(screen);
    EXPECT_TRUE(TurnLoop::cmdProcess() && shown("globalcancel")) << "he may pick another tile";
    pressEscape(screen);
    screen.app.stepFor(0.5f);
    EXPECT_EQ(world.army(1).cxy, kOwnArmy);
    EXPECT_FALSE(world.army(1).acted || TurnLoop::cmdProcess());
    EXPECT_TRUE(shown("run"));
}

TEST_F(OnTheMap, EscapeLeavesABackThatIsCoveredAndTheFieldsOwnEscape) {
    panel<ui_minimap>().open(Datacenter::getGroup(1));
    // The talk holds its task until it is clicked away, so it runs beside the test. While it
    // covers the map window, Escape must close neither of them.
    const auto talk = tasks::scene().start([&] { panel<ui_talk>().Open(world.hero(1), "Hear me first."); });
    screen.app.step();
    pressEscape(screen);
    EXPECT_TRUE(shown("minimap_window") && shown("talk")) << "he speaks over the map";
    click("talk");
    ASSERT_TRUE(screen.app.stepUntil([&] { return talk.done(); }, 10));

    auto& field = Canvas::current()->add<InputField>("field");
    field.size(300, 40).at(Align::Top, 0, 10);
    // With the keys going to the field, the first Escape is used up by it and only the second
    // reaches the map window.
    Canvas::current()->setFocus(&field);
    pressEscape(screen);
    EXPECT_TRUE(shown("minimap_window"));
    EXPECT_FALSE(Canvas::current()->focus()) << "the field's own Escape only lets go of the keys";
    pressEscape(screen);
    EXPECT_FALSE(shown("minimap_window"));
    field.remove();
}

// Lines that come while the news is closed are counted on its switch, which then does not look out of use.
TEST_F(OnTheMap, TheNewsSwitchCountsTheLinesNotYetSeen) {
    // Steps a frame first, so that the badge has caught up with the lines added since. A hidden
    // badge gives no text.
    const auto badge = [&] {
        screen.app.step();
        return shown("shortcuts/messages/badge")
                   ? Canvas::current()->get<Label>("messages/badge/count").text()
                   : "";
    };
    const Label& caption = Canvas::current()->get<Button>("shortcuts/messages").label();
    EXPECT_EQ(badge(), "");
    // With the news closed and nothing unread the caption is faded. Unread lines bring it to full
    // strength.
    EXPECT_LT(caption.opacity(), 1.f);
    for (int line = 0; line < 3; ++line) ports::hud().addMsgItem("Cao Cao's army has been destroyed");
    EXPECT_EQ(badge(), "3");
    EXPECT_EQ(caption.opacity(), 1.f);

    click("shortcuts/messages");
    EXPECT_EQ(badge(), "") << "read";
    ports::hud().addMsgItem("in sight");
    // This click closes the news again. The line above came while it was open, so the count starts
    // from nothing.
    click("shortcuts/messages");
    EXPECT_EQ(badge(), "") << "a line read as it came is not counted";
    for (int line = 0; line < 120; ++line) ports::hud().addMsgItem("more");
    // The badge stops at two digits: 120 unread lines show as 99+.
    EXPECT_EQ(badge(), "99+");
    Datacenter::datasyssetting.msglist_enable = false;
}

TEST_F(OnTheMap, AMarchingHerosRowLeadsToHisArmy) {
    click("shortcuts/navigator");
    // Pages and rows are counted from 0, so this is the second page, and the row clicked is its
    // second.
    Canvas::current()->get<DropDown>("navigator_panel/page").setValue(1);
    click("navigator_panel/row1");
    // The tile of kOwnArmy, {12, 8}, as the screen writes it. The text is looked for on the whole
    // canvas.
    EXPECT_TRUE(driver::shows(*Canvas::current(), "12:8,"));
    EXPECT_TRUE(shown("navigator_panel"));
}

// The menu keeps to the right edge, so the camera brings an army that would stand under it to the middle.
TEST_F(OnTheMap, AnArmysMenuLeavesTheArmyAndItsTargetInSight) {
    constexpr GridXY kBesideEnemy{16, 8};  // from where the army may attack the enemy
    tap(kOwnArmy);
    GridXY look = kBesideEnemy;
    while (look.x > 0 && screen.pixelOf(kBesideEnemy).x < 1100) look.x -= 1;
    screen.lookAt(look);
    ASSERT_GT(screen.pixelOf(kBesideEnemy).x, 1100) << "the army stands where the menu will be";
    // A tap would look at the tile first and so undo the camera's position set up above.
    screen.view().OnMapClicked.emit(kBesideEnemy);
    ASSERT_TRUE(screen.app.stepUntil([&] { return shown("dynmenu1"); }, 10));
    screen.app.stepFor(3);  // while the camera moves
    ASSERT_TRUE(shown("dynmenu1"));
    ASSERT_EQ(world.army(1).cxy, kBesideEnemy);
    const Rect menu = Canvas::current()->get("dynmenu1/board").screenRect();
    for (const GridXY xy : {kBesideEnemy, kEnemyArmy}) {
        const Vec2 pixel = screen.pixelOf(xy);
        // Both the army and its target must be clear of the menu and still on the screen; moving
        // them out at the other side would not do.
        EXPECT_FALSE(menu.contains(pixel)) << xy.x << "," << xy.y;
        EXPECT_TRUE(Rect(0, 0, 1280, 720).contains(pixel)) << xy.x << "," << xy.y;
    }
}

// Going to a place moves the camera and the pointer only: the card open beside the list stays, and no card
// of the new place opens.
TEST_F(OnTheMap, GoingToAPlaceLeavesTheOpenCardAsItIs) {
    screen.view().OnMapHover.emit(kOwnCity);
    ASSERT_TRUE(shown("citydetail"));
    click("shortcuts/navigator");
    click("navigator_panel/row1");  // the enemy's city
    // The description follows the pointer to {24, 8}, which shows that the jump took place
    // although the card did not change.
    EXPECT_TRUE(driver::shows(*Canvas::current(), "24:8,"));
    EXPECT_TRUE(shown("citydetail"));
    EXPECT_FALSE(shown("buildinginfo"));
}

TEST(Navigator, ListsThePlayersPlacesThenEachForcesTogetherAndTheUnownedLast) {
    World world;
    world.addTwoRealms();
    world.addForce(3);
    // The places are added out of order on purpose: sorted by number or by time of adding, the
    // list would differ from the one expected.
    world.addCity(3, {14, 3}, 3);
    world.addHero(5, 3);
    world.addCity(4, {20, 15}, 2);
    // Given no force, so it must come last, though two places have higher numbers.
    world.addCity(5, {14, 15});
    world.addGate(6, {9, 15}, 1);
    world.addCity(7, {27, 3}, 3);
    world.start();
    PanelScreen screen;
    panel<ui_navigator>().open();
    std::vector<std::string> rows;
    // Reads rows until the first that is not shown, so a row too many or too few also fails the
    // comparison.
    for (int row = 0; screen.isShown("navigator_panel/row" + std::to_string(row)); ++row) {
        const std::string label =
            Canvas::current()->get<Button>("navigator_panel/row" + std::to_string(row)).text();
        // find gives the largest possible value for a word that is absent, so the smaller of the
        // two is the place of the word that is there. For a gate, "City" is missing and the text
        // is cut at "Gate".
        rows.push_back(label.substr(std::min(label.find("City"), label.find("Gate"))));  // after the legion
    }
    // Force 1 has City1 and Gate6, force 2 has City2 and City4, force 3 has City3 and City7, and
    // City5 belongs to nobody.
    EXPECT_EQ(rows,
              (std::vector<std::string>{"City1", "Gate6", "City2", "City4", "City3", "City7", "City5"}));
}

// On a desktop's screen, a city's card, as the pointer left on a city shows it, stays in sight beside a talk
// at the foot, and beside one lifted over the buttons there for a guide who speaks of them, which covers none
// of those buttons.
TEST_F(HudWorld, ATalkAtTheFootLeavesACardAndTheButtonsInSight) {
    constexpr Vec2 kDesktop{1920, 1080};  // the canvas of a screen between a tablet's and a large monitor's
    // Overlaps are collected as text and checked once at the end, so one run names each of them
    // with its screen size.
    std::vector<std::string> covered;
    for (const IVec2 size : {IVec2{1280, 720}, IVec2{1600, 900}}) {
        PanelScreen screen(LANG::EN, size);
        // The reference size takes effect on the layout through fitScreen, so both come before any
        // panel is opened.
        screen.canvas().setReference(kDesktop);
        screen.canvas().fitScreen();
        panel<ui_cityinfoDetail>().Show(*Datacenter::getCity(1));
        panel<ui_run>().open();
        for (const bool lifted : {false, true}) {
            panel<ui_talk>().clearFoot(lifted);
            const auto talk = screen.ask([&] { panel<ui_talk>().Open(world.hero(1), "Along the top."); });
            screen.app.step();
            // The buttons at the foot are checked only when the talk is lifted over them. At its
            // usual place only the card has to stay clear.
            std::vector<const char*> beneath{"citydetail/card"};
            if (lifted)
                beneath.insert(beneath.end(), {"run_panel/system", "run_panel/info", "run_panel/run"});
            for (const char* part : {"talk/speaker/board", "talk/speaker/portrait"}) {
                const Rect box = screen.canvas().get(part).screenRect();
                for (const char* path : beneath) {
                    if (!screen.canvas().get(path).screenRect().intersection(box).empty())
                        covered.push_back(strFormat("{0} by {1} {2} at {3}x{4}", path, part,
                                                    lifted ? "lifted" : "at the foot", size.x, size.y));
                }
            }
            // The click ends the talk, and its task must be done before the next one opens in the
            // same panel.
            screen.click("talk/speaker");
            screen.app.stepUntil([&] { return talk.done(); }, 3);
        }
        panel<ui_talk>().clearFoot(false);
    }
    EXPECT_THAT(covered, testing::IsEmpty());
}

// A talk can be given a room beside a form. It goes there only if it can be read in it, and
// otherwise stands exactly where a talk without a room does.
TEST_F(HudWorld, ATalkAsideInARoomTooSmallToReadItStandsAtTheFootAsEver) {
    PanelScreen screen;
    // Shows one talk and returns where it stood. The Aside lives inside the task, so its room is
    // in force just as long as that talk is open. The box is measured before the click that closes
    // it.
    const auto say = [&](std::optional<Rect> room) {
        screen.ask([&] {
            std::optional<ui_talk::Aside> aside;
            if (room) aside.emplace(*room);
            panel<ui_talk>().Open(world.hero(1), "Hm.");
        });
        screen.app.stepFor(1);
        const Rect box = Canvas::current()->get("talk/speaker").screenRect();
        screen.click("talk/speaker");
        return box;
    };
    const Rect atTheFoot = say(std::nullopt);
    // A room 16 high is too low for a line of talk, so the result is the very place at the foot.
    EXPECT_EQ(say(Rect{100, 100, 120, 16}), atTheFoot);
    const Rect room{100, 100, 600, 200};
    const Rect aside = say(room);
    // A box whose overlap with the room is as wide and as high as itself lies wholly inside the
    // room.
    EXPECT_NEAR(aside.intersection(room).width, aside.width, 0.01f);
    EXPECT_NEAR(aside.intersection(room).height, aside.height, 0.01f);
    EXPECT_LT(aside.width, atTheFoot.width);

    // The officer's answer as the form is confirmed comes while the word aside is still going.
    const ui_talk::Aside word(room);
    screen.ask([&] { panel<ui_talk>().Open(world.hero(1), "A fair chance."); });
    // The Aside above is still in scope here, so without this call the second officer's words
    // would go into the same room. Afterwards they stand at the foot.
    panel<ui_talk>().closeAside();
    screen.ask([&] { panel<ui_talk>().Open(world.hero(2), "At once, my lord."); });
    EXPECT_EQ(Canvas::current()->get("talk/speaker").screenRect(), atTheFoot);
}

// Wherever the point of the map, the room of a form or the menu beside which a box is placed, at the edges
// and corners of the screen too, the box stands whole on the screen.
TEST_F(HudWorld, EveryBoxPlacedAtAPointStaysWholeOnTheScreen) {
    constexpr char kLongLine[] = "Charge! The bridge is ours if we hold it until nightfall";
    // Each box that is cut is noted with its point and screen size, so a failure lists them all at
    // once.
    std::vector<std::string> cut;
    for (const IVec2 size : {IVec2{1280, 720}, IVec2{1600, 900}}) {
        PanelScreen screen(nullptr, size);
        const Rect whole = screen.canvas().screenRect();
        // Compares the part on the screen with the whole box, allowing half a pixel for rounding:
        // a box 200 wide passes with 199.6 in sight and fails with 199.4.
        const auto isWhole = [&](const char* path) {
            const Rect box = screen.canvas().get(path).screenRect();
            const Rect seen = box.intersection(whole);
            return seen.width >= box.width - 0.5f && seen.height >= box.height - 0.5f;
        };
        const auto check = [&](const char* what, Vec2 at, bool whole) {
            if (!whole)
                cut.push_back(strFormat("{0} at {1},{2} of {3}x{4}", what, at.x, at.y, size.x, size.y));
        };
        auto& numbers = screen.canvas().add<FlyingPool>();
        for (const float across : {0.f, 0.5f, 1.f}) {
            for (const float up : {0.f, 0.5f, 1.f}) {
                // Nine points per screen: corners, middles of the edges and the centre. The far
                // edges are drawn in by one, so on a canvas 1280 wide the last point is 1279 and
                // still lies on the screen.
                const Vec2 at = glm::min(whole.min() + whole.size() * Vec2{across, up}, whole.max() - 1.f);

                // The point is set before the bubble opens, because it is placed by it.
                panel<ui_bubbletalk>().pointAt(at);
                const auto bubble = screen.ask([&] { panel<ui_bubbletalk>().open(kLongLine, 1); });
                check("a bubble", at, isWhole("bubbletalk/board"));
                screen.app.stepUntil([&] { return bubble.done(); }, 2);

                const auto talk = screen.ask([&] {
                    // The room is centred on the point, so at a corner three quarters of it lie
                    // off the screen: around {0, 0} it runs from -300 to 300 and from -100 to 100.
                    const ui_talk::Aside aside(Rect{at.x - 300, at.y - 100, 600, 200});
                    panel<ui_talk>().Open(world.hero(1), kLongLine);
                });
                check("a word aside", at, isWhole("talk/speaker"));
                panel<ui_talk>().Close();
                screen.app.step();

                const auto number = screen.ask(
                    [&] { numbers.play(FlyNumberParam{at, -892, CONST::FLYNUMBERTYPE::SOLDIER}); });
                bool risesWhole = true;
                // The number moves while it is shown, so it is measured in each frame for up to 40
                // frames, and one frame in which it is cut is enough to fail. Once it is done
                // there is no box left to measure.
                for (int frame = 0; frame < 40 && !number.done(); ++frame, screen.app.step())
                    risesWhole = risesWhole && isWhole("flying_items/flynumber");
                check("a flying number", at, risesWhole);
                screen.app.stepUntil([&] { return number.done(); }, 2);
            }
        }
        auto& first = panel<uiDynMenu1>();
        // Forty wide letters make the first menu very broad, which leaves the second, placed
        // beside it, little room.
        first.Show(std::vector<MenuButton>{{.name = std::string(40, 'W')}});
        panel<uiDynMenu2>().Show(std::vector<MenuButton>{{.name = "Develop"}, {.name = "Conscript"}});
        screen.app.step();
        check("a second menu", first.board().screenRect().min(), isWhole("dynmenu2/board"));
    }
    EXPECT_THAT(cut, testing::IsEmpty());
}

// A greyed entry cannot be pressed, but a tap on it, or the pointer over it, says why.
TEST_F(HudWorld, AGreyedEntrySaysWhyBesideItself) {
    PanelScreen screen;
    auto& menu = panel<uiDynMenu1>();
    const auto picked = screen.ask([&] {
        return menu.open(
            std::vector<MenuButton>{{.name = "Stand by"},
                                    {.name = "Attack", .interactable = false, .whyNot = "No enemy"},
                                    {.name = "Build", .interactable = false}},
            /*touch_to_close=*/false);
    });
    // The reason appears only once the greyed entry is touched.
    EXPECT_FALSE(screen.isShown("dynmenu1/why"));
    driver::click(screen.canvas().get("dynmenu1/2"));
    screen.app.step();
    ASSERT_TRUE(screen.isShown("dynmenu1/why"));
    EXPECT_EQ(screen.text("dynmenu1/why/text"), "No enemy");
    const Rect why = screen.canvas().get("dynmenu1/why").screenRect();
    const Rect button = screen.canvas().get("dynmenu1/2").screenRect();
    // The reason stands to the left of the menu and level with its entry, so it covers neither the
    // entry nor its neighbours.
    EXPECT_LE(why.right(), screen.canvas().get("dynmenu1/board").screenRect().x) << "beside the menu";
    EXPECT_NEAR(why.center().y, button.center().y, 1);
    EXPECT_FALSE(picked.done()) << "and nothing was pressed";

    driver::click(screen.canvas().get("dynmenu1/3"));
    screen.app.step();
    EXPECT_FALSE(screen.isShown("dynmenu1/why")) << "an entry greyed without a word says nothing";
    screen.click("dynmenu1/1");
    // The buttons are named from 1 but the answer is an index from 0, so button 1 gives 0.
    EXPECT_EQ(picked.answer(), 0);
}

TEST_F(HudWorld, TheNewsKeepsAHundredLinesAndScrolls) {
    PanelScreen screen;
    auto& news = panel<ui_msglist>();
    news.open();
    news.addMsgItem("0");
    // The one line may stand in either of the two rows; joined, their texts show that it is there
    // once and the other row is empty.
    EXPECT_EQ(screen.text("line0") + screen.text("line1"), "0");
    EXPECT_TRUE(screen.isShown("msglist/scrollbar")) << "a new line shows it";
    news.open();
    EXPECT_FALSE(screen.isShown("msglist/scrollbar")) << "opened with fewer lines than rows";

    // With the "0" from above this makes 101 lines, one more than are kept. The list follows the
    // newest, so "100" is in the last row.
    for (int i = 1; i <= 100; ++i) news.addMsgItem(std::to_string(i));
    EXPECT_EQ(screen.text("line4"), "100");
    // Scrolled to the top, the oldest line is "1", as "0" was dropped to make room.
    news.get<Scrollbar>("scrollbar").setValue(0);
    EXPECT_EQ(screen.text("line0"), "1");
}

TEST_F(HudWorld, TheTopBarShowsACaptionOnlyWithItsFigure) {
    PanelScreen screen(LANG::EN);
    auto& board = panel<ui_mainboard>();
    board.setGroup(Datacenter::getGroup(1));
    EXPECT_TRUE(screen.isShown("mainboard/mp_row"));
    EXPECT_TRUE(screen.isShown("mainboard/sp_row"));

    board.setGroup(Datacenter::getGroup(2));  // a computer's turn
    EXPECT_TRUE(screen.isShown("mainboard/force_row"));
    EXPECT_FALSE(screen.isShown("mainboard/mp_row"));
    EXPECT_FALSE(screen.isShown("mainboard/sp_row"));

    board.setGroup(nullptr);  // the bandits'
    EXPECT_FALSE(screen.isShown("mainboard/force_row"));
    // The same board is used again after having its rows hidden, so they must be shown anew and
    // not only hidden when needed.
    board.setGroup(Datacenter::getGroup(1));
    EXPECT_TRUE(screen.isShown("mainboard/force_row"));
    EXPECT_TRUE(screen.isShown("mainboard/mp_row"));
}

TEST_F(HudWorld, CardsShowTheBalanceAndMindTheDataFog) {
    PanelScreen screen(LANG::EN);
    DataCity& city = *Datacenter::getCity(1);
    // Income less expense is 120 - 150 = -30, written in red after the stock of gold.
    city.gold = 500, city.goldincome = 120, city.goldoutcome = 150;
    panel<ui_cityinfoDetail>().Show(city);
    EXPECT_EQ(screen.text("citydetail/gold"), "500 <color=#FF0000>(-30)</color>");

    // With the data fog on, another realm's city still names its master, but its soldiers are
    // withheld and the list of its heroes cannot be opened.
    Datacenter::curGame->setting.datafog = true;
    panel<ui_buildinginfo>().Show(*Datacenter::getCity(2));
    EXPECT_EQ(screen.text("buildinginfo/master"), "Hero3");
    EXPECT_EQ(screen.text("buildinginfo/soldier"), "");
    EXPECT_FALSE(screen.canvas().get("buildinginfo/herolist").enabled());
}

TEST_F(HudWorld, AnOpenCardFollowsItsBuildingToANewOwner) {
    PanelScreen screen(LANG::EN);
    DataCity& city = *Datacenter::getCity(2);
    panel<ui_buildinginfo>().Show(city);
    EXPECT_EQ(screen.text("buildinginfo/master"), "Hero3");

    // Only the records change here. The open card is not told, and has to notice by itself in the
    // next frame.
    city.setGroup(Datacenter::getGroup(1));
    city.setTaishou(Datacenter::getHero(2));
    screen.app.step();
    EXPECT_EQ(screen.text("buildinginfo/master"), "Hero1");
    EXPECT_EQ(screen.text("buildinginfo/taishou"), "Hero2");
}

TEST_F(HudWorld, OnlyThePlayersOwnArmyShowsItsStandingOrder) {
    PanelScreen screen(LANG::EN);
    // Both armies get the same order, so a difference between their cards can only come from who
    // owns them.
    world.army(1).delegateType = world.army(2).delegateType = CONST::ARMYDELEGATE::MOVE;
    panel<ui_armyinfo>().open(world.army(2));
    EXPECT_EQ(screen.text("deletype"), "");
    panel<ui_armyinfo>().open(world.army(1));
    EXPECT_NE(screen.text("deletype"), "");
    screen.snapshot("army_card");
}

TEST_F(HudWorld, AnArmysCardSaysWhetherItHasActedInGreenOrGrey) {
    PanelScreen screen(LANG::EN);
    using hud_style::kGreen, hud_style::kGrey;
    for (const auto& [acted, text, color] : {std::tuple{false, "Ready", kGreen}, {true, "Done", kGrey}}) {
        world.army(1).acted = acted;
        // Opened again for each case, so that the card reads the changed record.
        panel<ui_armyinfo>().open(world.army(1));
        EXPECT_EQ(screen.text("armyinfo/acted"), text);
        EXPECT_EQ(screen.canvas().get<Label>("armyinfo/acted").color(), std::optional(color));
    }
    screen.snapshot("army_card_acted");
}

TEST_F(HudWorld, TheLoadingBarNeverMovesBackUntilItIsReopened) {
    PanelScreen screen;
    auto& loading = panel<ui_loading>();
    loading.open();
    // Progress that falls from 0.5 to 0.3 is ignored and the bar stays at 0.5. Only opening the
    // panel again brings it to 0.
    loading.setProgress(0.5f);
    loading.setProgress(0.3f);
    EXPECT_EQ(loading.get<Gauge>("progress").amount(), 0.5f);
    loading.open();
    EXPECT_EQ(loading.get<Gauge>("progress").amount(), 0.f);
}

// A debate speaker's bars are their track's width times his share, above his full share too.
TEST(DebateSpeaker, BarsStandInProportionToTheirTrackEvenPastItsEnd) {
    PanelScreen screen;
    auto& speaker = screen.canvas().add<ui_sz_hero>("speaker");
    // Steps a frame before measuring, since the bar gets its width from the layout.
    const auto drawn = [&](const char* gauge) {
        screen.app.step();
        return speaker.get(std::string("facts/") + gauge + "/bar").screenRect().width;
    };
    speaker.setHp(1);
    speaker.setPow(1);
    // The widths at a share of 1 serve as the measure for what follows, so the test does not
    // depend on the track's size in pixels.
    const float fullHp = drawn("hp"), fullPow = drawn("pow");
    speaker.setHp(1.5f);
    speaker.setPow(0.4f);
    EXPECT_NEAR(drawn("hp"), fullHp * 1.5f, 0.5f);
    EXPECT_NEAR(drawn("pow"), fullPow, 0.5f);  // the bar is cut at its share as it is drawn
    // The bar's box keeps its full width below a share of 1, so its width cannot show the 0.4; the
    // share is read from the gauge. Above 1 the share is kept as given and not cut down to 1.
    EXPECT_FLOAT_EQ(speaker.get<Gauge>("facts/pow").amount(), 0.4f);
    EXPECT_FLOAT_EQ(speaker.get<Gauge>("facts/hp").amount(), 1.5f);
}

TEST_F(HudWorld, ALoadingCoverThatNamesNoPictureKeepsTheLastOne) {
    PanelScreen screen;
    DataStory& story = *world.game().story;
    // A picture 7 wide, so that the width of the cover alone tells whether this one is in use.
    const std::string picture =
        std::string(ResHelper::pngbase_head) + Misc::Base64Encode(encodePng(Image(7, 1)));
    story.res.set(1, Res{1, "cover.png", ResType::TEX, picture});
    // It holds the same good picture, so only its type can be the reason for passing it over.
    story.res.set(2, Res{2, "cover.mp3", ResType::AUDIO, picture});
    story.res.set(3, Res{3, "broken.png", ResType::TEX, std::string(ResHelper::pngbase_head) + "AAAA"});
    MapHud hud;
    // Sets the story's reference, shows the loading panel and returns the width of its cover, or 0
    // when it has none.
    const auto coverWith = [&](const std::string& reference) {
        story.info.cover_2 = reference;
        hud.showLoading(true);
        const SpritePtr& cover = panel<ui_loading>().m_cover.sprite().get();
        return cover ? cover->rect.width : 0;
    };
    EXPECT_EQ(coverWith("res:1"), 7);
    // A number that is not in the store, a resource that is no picture, a picture that cannot be
    // read and a reference without a number: each leaves the earlier cover, 7 wide, in place.
    for (const char* reference : {"res:9", "res:2", "res:3", "res"})
        EXPECT_EQ(coverWith(reference), 7) << reference;
    EXPECT_EQ(coverWith(""), 0);
}

TEST_F(HudWorld, TheMinimapColoursRelationsAndAColourModeHidesItsMarkers) {
    PanelScreen screen;
    auto& window = panel<ui_minimap>();
    window.open(Datacenter::getGroup(1));
    // Seen from force 1, its own city is marked green and the enemy's army red.
    EXPECT_EQ(window.get<Picture>("city_1/relation").color(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(window.get<Picture>("army_2/relation").color(), (Color{1, 0, 0, 1}));

    // Switches the armies off. The filter must outlast the change of mode and back, so the enemy's
    // army is still hidden at the end while the cities return.
    screen.click("filters/army");
    window.get<DropDown>("mode").setValue(1);
    EXPECT_FALSE(screen.isShown("city_1/symbol") || screen.isShown("city_1/name"));
    window.get<DropDown>("mode").setValue(0);
    EXPECT_TRUE(screen.isShown("city_1/symbol"));
    EXPECT_FALSE(screen.isShown("army_2"));
}

TEST_F(HudWorld, NeitherTheMinimapNorTheNavigatorShowsAnArmyThatTheFogHides) {
    PanelScreen screen;
    // Opens both panels again, so that each reads the fog as it is now. The pair holds the
    // minimap's answer first and the navigator's second. On page 2 the player's army is in row 0
    // and the enemy's would be in row 1.
    const auto listed = [&] {
        panel<ui_minimap>().open(Datacenter::getGroup(1));
        auto& navigator = panel<ui_navigator>();
        navigator.open();
        navigator.get<DropDown>("page").setValue(2);
        return std::pair(screen.isShown("army_2"), screen.isShown("navigator_panel/row1"));
    };
    MapData::getTile(kEnemyArmy)->fow = 1;
    EXPECT_EQ(listed(), std::pair(false, false));
    // The player's own army is still there, so the missing one is hidden by the fog and not by an
    // empty list.
    EXPECT_TRUE(screen.isShown("army_1") && screen.isShown("navigator_panel/row0"));

    MapData::getTile(kEnemyArmy)->fow = 0;
    EXPECT_EQ(listed(), std::pair(true, true));
}

TEST(Minimap, NeighboursNamesMoveApart) {
    World world;
    // Three neighbouring cities, whose names would run into each other if each stood right at its
    // own city.
    world.addCity(1, {10, 8});
    world.addCity(2, {11, 8});
    world.addCity(3, {10, 9});
    world.start();
    PanelScreen screen;
    panel<ui_minimap>().open(nullptr);
    screen.app.step();

    std::vector<Rect> names;
    for (const char* city : {"city_1/name", "city_2/name", "city_3/name"})
        names.push_back(Canvas::current()->get(city).screenRect());
    for (std::size_t a = 0; a < names.size(); ++a) {
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            // Two boxes are apart if one ends before the other begins, across or upwards. Edges
            // that only touch count as apart.
            const bool apart = names[a].right() <= names[b].x || names[b].right() <= names[a].x ||
                               names[a].top() <= names[b].y || names[b].top() <= names[a].y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    }
}

TEST(Minimap, SaysOnceWhenItsPictureIsFittedAgain) {
    World world;
    world.addCity(1, {10, 8});
    world.start();
    PanelScreen screen;
    // Counts the log lines that report a new fit. The words must match the panel's message, or the
    // count would be 0.
    const auto fits = [](const Log::Capture& log) {
        return std::ranges::count_if(log.infos, [](const std::string& line) {
            return line.starts_with("reset minimap:") && line.find(",parent:") != std::string::npos;
        });
    };
    Log::Capture opened;
    panel<ui_minimap>().open(nullptr);
    // The panel may need several frames for its layout, and over all of them the message must come
    // once.
    for (int frame = 0; frame < 5; ++frame) screen.app.step();
    EXPECT_EQ(fits(opened), 1);

    // A second capture, begun after the picture has settled, holds only what is logged from here
    // on, so a panel that is fitted again in each frame is found out.
    Log::Capture still;
    for (int frame = 0; frame < 5; ++frame) screen.app.step();
    EXPECT_EQ(fits(still), 0);
}

TEST_F(HudWorld, ThePaintedOverviewLeavesWaterClearUnderTheShoresShadow) {
    Image ground(1, 1);
    // A ground of one colour makes each pixel that shows land easy to tell from water and shadow.
    ground.fill({10, 20, 30, 255});
    const Image picture = MiniMapMaker::getMiniMapTexture(ground, false);
    // The river at (2, 2) covers rows 35 and 36.
    EXPECT_EQ(picture.pixel(4, 37), (Color32{10, 20, 30, 255}));
    // Row 36 is the river's row next to the shore at row 37, so it has the shadow,
    // half-transparent black. Row 35 is farther in and stays wholly clear.
    EXPECT_EQ(picture.pixel(4, 36), (Color32{0, 0, 0, 128}));
    EXPECT_EQ(picture.pixel(4, 35), Color32{});
}

}  // namespace
