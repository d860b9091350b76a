/*
 * Drives the map camera with injected pointer, wheel and key events and with direct calls on the
 * view, then checks the rig's pose, the tiles reported as clicked, and the drag and summary-mode
 * signals. Both fixtures start a world before they create the screen on it, and reach the rig
 * through the static Camera3D::Instance. Injected input is followed by a step of the app before
 * any result is read. The march tests instead sample the rig from a task that runs beside the
 * march.
 */
#include <gmock/gmock.h>

#include "base/scoped.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "map3d/big_map.h"
#include "map3d/camera/camera3d.h"
#include "map3d/camera/special_cameras.h"
#include "map3d/map_style.h"
#include "map3d/view/army_view.h"
#include "rules/field/armies.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "support/screen/map_screen.h"
#include "support/world.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr GridXY kMiddle{60, 60};

struct MapCamera : testing::Test {
    // The screen is an optional so that it can be created here, after the world has started; a
    // plain member would be built before this body runs.
    MapCamera() {
        world.addTwoRealms();
        world.start();
        screen.emplace();
        hook = screen->view().OnMapClicked.connect([this](GridXY xy) { clicks.push_back(xy); });
    }

    // Each event gets a step of its own, so a press, a move and a release never fall into the same
    // frame.
    void send(PointerPhase phase, Vec2 pixel) {
        input::inject(PointerEvent{.phase = phase, .position = pixel});
        screen->app.step();
    }

    void stroke(Vec2 from, Vec2 to) {
        send(PointerPhase::Down, from);
        send(PointerPhase::Move, to);
        send(PointerPhase::Up, to);
    }

    void roll(float notches) {
        input::inject(WheelEvent{{640, 360}, notches});
        screen->app.step();
    }

    static Camera3D& rig() { return *Camera3D::Instance; }

    // Members are destroyed in reverse order: the hook goes before the list its callback writes
    // to, and the screen before the world it shows.
    World world{120, 120};
    std::optional<MapScreen> screen;
    std::vector<GridXY> clicks;
    Connection hook;
};

TEST_F(MapCamera, AGameOpensOnItsOwnTileOrElseOverThePlayersSeat) {
    const GridXY seat = Datacenter::getGroup(1)->master->sheshi->xy;
    Datacenter::isNewGame = true;
    // The flag is static and would outlive this test's fixture.
    const Finally restore([] { Datacenter::isNewGame = false; });
    for (const auto& [named, opening] :
         {std::pair{GridXY{30, 40}, GridXY{30, 40}}, {GridXY::Invalid, seat}}) {
        Datacenter::curGame->cam_xy = named;
        BigMap::open();
        EXPECT_EQ(screen->view().cameraTile(), opening);
    }
}

TEST(MapOverview, ZoomedRightOutShowsTheWholeLandBetweenTheBars) {
    for (const auto& [width, height] : {std::pair{120, 120}, {80, 240}, {240, 60}}) {
        World world{width, height};
        world.addTwoRealms();
        world.start();
        MapScreen screen;
        screen.lookAt({width / 2, height / 2}, 1);
        // What the bars leave of a 1280 by 720 screen: 72 pixels are taken at the top and 44 at
        // the bottom, so y runs from 72 to 676.
        const Rect clear{0, 72, 1280, 720 - 72 - 44};
        for (const GridXY corner : {GridXY{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
            EXPECT_TRUE(clear.contains(screen.pixelOf(corner)))
                << width << "x" << height << " at " << corner.x << "," << corner.y;
    }
}

TEST_F(MapCamera, AShakyClickSelectsTheTileUnderItAtEveryZoom) {
    for (const float zoom : {0.f, 0.2f, 0.5f}) {
        screen->lookAt(kMiddle, zoom);
        for (const GridXY xy : {kMiddle, {55, 57}, {64, 62}}) {
            clicks.clear();
            // The pointer slips about 1.4 pixels between press and release, which must still count
            // as a click and not as a drag.
            stroke(screen->pixelOf(xy), screen->pixelOf(xy) + Vec2(1.f, -1.f));
            EXPECT_THAT(clicks, ElementsAre(xy)) << zoom;
        }
    }
}

TEST_F(MapCamera, ADragKeepsTheGroundUnderThePointerAndClicksNothing) {
    std::vector<DRAG_STATE> phases;
    const Connection drags =
        screen->view().OnMapDrag.connect([&](DRAG_STATE state) { phases.push_back(state); });
    const Vec2 to{300.f, 600.f};
    stroke(screen->pixelOf({62, 62}), to);
    // The tile is projected again here, through the moved camera, and must now lie where the
    // pointer was let go.
    EXPECT_LT(glm::distance(screen->pixelOf({62, 62}), to), 0.5f);
    EXPECT_THAT(phases, ElementsAre(DRAG_STATE::START, DRAG_STATE::END));
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(MapCamera, TheInterfaceAndTheLockShieldTheMap) {
    Widget& board = Canvas::current()->add("board").fill().touchable();
    screen->click(kMiddle);
    // With the board gone, only the lock can hold back the input that follows.
    board.remove();

    MapView3D::Touchable = false;
    const Vec3 before = rig().cloneGPos();
    screen->click(kMiddle);
    stroke({600, 300}, {400, 200});
    roll(1);
    // The list is not cleared in between, so this covers the click on the board as well as those
    // made under the lock.
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(rig().cloneGPos(), before);
    EXPECT_EQ(rig().zoom(), 0.f);
}

TEST_F(MapCamera, ZoomingOutEntersSummaryModeAndADoubleClickReturnsThere) {
    std::vector<bool> modes;
    const Connection listener = screen->view().OnSummaryMode.connect([&](bool on) { modes.push_back(on); });
    // Five notches bring the zoom from 0 to about 0.5, still short of summary mode; the sixth, to
    // about 0.6, enters it.
    for (int notch = 0; notch < 5; ++notch) roll(1);
    EXPECT_THAT(modes, IsEmpty());
    roll(1);
    EXPECT_THAT(modes, ElementsAre(true));

    const GridXY place{71, 52};
    screen->click(place);
    // The pause keeps the first two clicks from pairing. The third follows the second at once, so
    // those two make the double click.
    screen->app.stepFor(0.7f);
    screen->click(place);
    EXPECT_TRUE(screen->view().isSummaryMode()) << "too slow for a double click";
    screen->click(place);
    EXPECT_THAT(modes, ElementsAre(true, false));
    EXPECT_EQ(screen->view().cameraTile(), place);
    EXPECT_THAT(clicks, IsEmpty());
}

// Fingers pinch only in the frames where both of them move, by more than ten pixels apart or together.
TEST_F(MapCamera, APinchZoomsWhenBothFingersMoveAndItsStillFirstFingerTaps) {
    // All the moves of one call are injected before a single step, so two fingers listed together
    // move in the same frame.
    const auto fingers = [&](std::vector<std::tuple<PointerPhase, int, float>> moves) {
        for (const auto& [phase, index, x] : moves)
            input::inject(
                PointerEvent{.phase = phase, .position = {x, 360.f}, .finger = index, .touch = true});
        screen->app.step();
    };
    using enum PointerPhase;
    fingers({{Down, 0, 500}});
    fingers({{Down, 1, 800}});
    fingers({{Move, 1, 770}});
    EXPECT_EQ(rig().zoom(), 0.f) << "the first finger held still";
    // Lifting the second finger clicks nothing. The first, which never moved, still taps when it
    // is lifted.
    fingers({{Up, 1, 770}});
    EXPECT_THAT(clicks, IsEmpty());
    fingers({{Up, 0, 500}});
    EXPECT_EQ(clicks.size(), 1u);

    fingers({{Down, 0, 500}});
    fingers({{Down, 1, 800}});
    // The gap shrinks from 300 to 290 pixels, exactly ten, which is not yet enough.
    fingers({{Move, 0, 505}, {Move, 1, 795}});
    EXPECT_EQ(rig().zoom(), 0.f) << "ten pixels together";
    // From 290 to 275 is fifteen pixels together and zooms out by a tenth; spreading to 300 then
    // zooms back in.
    fingers({{Move, 0, 510}, {Move, 1, 785}});
    EXPECT_EQ(rig().zoom(), 0.1f);
    fingers({{Move, 0, 500}, {Move, 1, 800}});
    EXPECT_EQ(rig().zoom(), 0.f);
}

// A press held over the interface ends its drag on every frame there, whether or not it had begun one.
TEST_F(MapCamera, APressEndsOnlyOnTheScreenAndTapsOnlyIfItNeverDragged) {
    Widget& panel = Canvas::current()->add("panel").dock(Align::Left, 200).touchable();
    screen->app.step();
    const float edge = panel.screenRect().right();
    using enum PointerPhase;
    using enum DRAG_STATE;
    struct Case {
        const char* name;
        std::vector<std::pair<PointerPhase, Vec2>> events;
        std::size_t clicks;
        std::vector<DRAG_STATE> phases;
    };
    // A position of edge - 5 lies on the panel and edge + 3 just beside it. In the first case the
    // drag starts at 300, ends on the panel, starts again beside it and ends with the release.
    // Without a drag before the panel, an END still comes, but the release beside it is a tap. A
    // release at x = -5 ends nothing: the press stays open until the pointer moves back onto the
    // screen, and only then taps or ends its drag.
    const Case cases[] = {
        {"over the panel and back",
         {{Down, {600, 360}},
          {Move, {300, 360}},
          {Move, {edge - 5, 360}},
          {Move, {edge + 3, 360}},
          {Up, {edge + 3, 360}}},
         0,
         {START, END, START, END}},
        {"lingering over the panel",
         {{Down, {600, 360}},
          {Move, {300, 360}},
          {Move, {edge - 5, 360}},
          {Move, {edge - 20, 360}},
          {Up, {edge - 20, 360}}},
         0,
         {START, END, END}},
        {"onto the panel and back without a drag",
         {{Down, {600, 360}}, {Move, {edge - 5, 360}}, {Move, {edge + 3, 360}}, {Up, {edge + 3, 360}}},
         1,
         {END}},
        {"let go off the screen", {{Down, {600, 360}}, {Move, {-5, 360}}, {Up, {-5, 360}}}, 0, {}},
        {"and back", {{Down, {600, 360}}, {Move, {-5, 360}}, {Up, {-5, 360}}, {Move, {620, 300}}}, 1, {}},
        {"a drag let go off the screen",
         {{Down, {600, 360}}, {Move, {500, 360}}, {Move, {-5, 360}}, {Up, {-5, 360}}},
         0,
         {START}},
        {"and back",
         {{Down, {600, 360}}, {Move, {500, 360}}, {Move, {-5, 360}}, {Up, {-5, 360}}, {Move, {400, 360}}},
         0,
         {START, END}},
    };
    for (const Case& c : cases) {
        std::vector<DRAG_STATE> phases;
        const Connection drags =
            screen->view().OnMapDrag.connect([&](DRAG_STATE state) { phases.push_back(state); });
        clicks.clear();
        for (const auto& [phase, pixel] : c.events) send(phase, pixel);
        EXPECT_EQ(clicks.size(), c.clicks) << c.name;
        EXPECT_EQ(phases, c.phases) << c.name;
        // Some cases leave a press open off the screen. Moving back closes it, and a plain click
        // follows, so the next case starts afresh. What this adds to the clicks is cleared at the
        // top of the loop.
        send(Move, {640, 360});
        send(Down, {640, 360});
        send(Up, {640, 360});
        screen->app.stepFor(0.5f);
    }
}

TEST_F(MapCamera, EachNotchOfTheWheelZoomsByATenth) {
    for (const auto& [from, notch] : {std::pair{0.123456f, 1.f}, {0.4321f, -1.f}}) {
        screen->view().ZoomTo(from);
        roll(notch);
        // The zoom is not snapped to whole tenths: 0.123456 becomes 0.223456, and 0.4321 becomes
        // 0.3321.
        EXPECT_EQ(rig().zoom(), from + notch * 0.1f) << from;
    }
}

// In list mode the shadow camera draws the list as well as the casters' layers.
TEST_F(MapCamera, TheSpaceBarSwitchesWhatTheShadowCameraDrawsAndAskingAgainKeepsIt) {
    const LayerMask casters = layerMask({MapLayers::kArmy});
    CameraForShadow& shadows = screen->view().node().addChild("shadows").add<CameraForShadow>(casters);
    const auto press = [&] {
        input::inject(KeyEvent{.key = Key::Space});
        input::inject(KeyEvent{.key = Key::Space, .down = false});
        screen->app.step();
    };
    press();
    EXPECT_TRUE(shadows.drawsList());
    // The two checks together ask for a true superset: every caster layer is kept and at least one
    // more is added.
    EXPECT_NE(shadows.camera().layers, casters);
    EXPECT_EQ(shadows.camera().layers & casters, casters);
    shadows.SwitchCommandBuffer();
    EXPECT_TRUE(shadows.drawsList());
    press();
    EXPECT_FALSE(shadows.drawsList());
    EXPECT_EQ(shadows.camera().layers, casters);
}

TEST(MapLayers, SummaryModeDrawsTheSummaryInEveryStyleAndTheTerrainTooInTheDirectOne) {
    const Finally restore([] { Preference::setRenderStyle(0); });
    for (const RENDER_STYLE style :
         {RENDER_STYLE::NORMAL, RENDER_STYLE::CHINESE_INK_1, RENDER_STYLE::DIRECT}) {
        // The style is set before the world and the screen are built, so each round starts in its
        // own style.
        Preference::setRenderStyle(static_cast<int>(style));
        World world{40, 40};
        world.addTwoRealms();
        world.start();
        const MapScreen screen;
        screen.view().ZoomTo(0.8f);
        const LayerMask layers = Camera3D::Instance->cam().layers;
        EXPECT_NE(layers & layerMask({MapLayers::kSummary}), 0u);
        EXPECT_EQ((layers & layerMask({MapLayers::kTerrain})) != 0, style == RENDER_STYLE::DIRECT);
    }
}

TEST_F(MapCamera, ThePoseDependsOnTheZoomAloneNotOnTheWayThere) {
    screen->view().ZoomTo(0.4f);
    const Mat4 direct = rig().cam().node().worldMatrix();
    screen->view().ZoomTo(0.f);
    // Four additions of 0.1f from zero give the same float as 0.4f, so the matrices can be
    // compared exactly.
    for (int step = 0; step < 4; ++step) screen->view().ZoomAdd(0.1f);
    EXPECT_EQ(rig().cam().node().worldMatrix(), direct);
}

TEST_F(MapCamera, AMoveTakesItsTimeAndStopsWhereTheViewMeetsTheEdge) {
    screen->lookAt(kMiddle, 0.5f);
    const double start = tasks::now();
    screen->run([&] { screen->view().CamMoveTo(GridXY{60, 35}, true, 50.f); });
    // The tolerance is about two frames of a thirtieth of a second.
    EXPECT_NEAR(tasks::now() - start, 1.0, 0.07);
    EXPECT_EQ(screen->view().cameraTile(), (GridXY{60, 35}));

    screen->lookAt({0, 119}, 0.5f);
    // The corner tile cannot be centred: the camera stops with the ground's origin in the screen's
    // corner at pixel (0, 0).
    EXPECT_LT(glm::length(rig().groundAt({0.f, 0.f})), 0.01f);
}

/// Army 1 is the player's and army 2 the computer's, both on the same row of an open map, in sight.
struct MarchCamera : testing::Test {
    MarchCamera() {
        world.addTwoRealms();
        world.addArmy(1, kStart, {1}).weapon(CONST::WEAPON::QIANG);
        // The armies start on neighbouring rows and march only along x, so their paths share no
        // tile.
        world.addArmy(2, {kStart.x, kStart.y + 1}, {3}).weapon(CONST::WEAPON::QIANG);
        world.start();
        screen.emplace();
        screen->lookAt(kStart);
    }

    /// Marches army `id` east by `tiles`, and gives the rig's place at every frame until it has come to rest.
    std::vector<Vec3> march(int id, int tiles) {
        DataArmy& army = *Datacenter::getArmy(id);
        std::vector<GridXY> path;
        for (int step = 1; step <= tiles; ++step) path.push_back({army.cxy.x + step, army.cxy.y});
        std::vector<Vec3> places{Camera3D::Instance->cloneGPos()};
        hidden = false;
        // The loop below has no end of its own and holds references to the locals above. Being
        // declared after them, the scope is destroyed before them.
        tasks::Scope watching;
        watching.start([&] {
            for (;; tasks::nextFrame()) {
                places.push_back(Camera3D::Instance->cloneGPos());
                // Once set, it stays set for the rest of the march, even if the army comes back
                // into view.
                hidden = hidden || !screen->view().viewOf(army)->node().active();
            }
        });
        const double began = tasks::now();
        screen->run([&] { LogicHelper::marchArmy(army, path); });
        seconds = tasks::now() - began;
        // These two seconds are not part of the measured time, but the sampling goes on through
        // them, so the last place is the one where the camera rests.
        screen->app.stepFor(2.f);
        return places;
    }

    static constexpr GridXY kStart{40, 60};
    World world{120, 120};
    std::optional<MapScreen> screen;
    // Both describe the latest march only; copy them before calling march again.
    double seconds = 0;
    bool hidden = false;
};

TEST_F(MarchCamera, ThePlayersArmyWalkingOffTheScreenTakesTheCameraAlongSmoothly) {
    // The computer's army is not followed, so its march over the same distance gives the time to
    // compare with.
    march(2, 16);
    const double unfollowed = seconds;
    const std::vector<Vec3> places = march(1, 16);
    EXPECT_NEAR(seconds, unfollowed, 0.01);  // the march keeps its time
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(screen->view().isInCamera({kStart.x + 16, kStart.y}));
    EXPECT_GT(places.back().x - places.front().x, 10.f);

    float fastest = 0.f;
    float sharpest = 0.f;
    // The change of pace needs three places in a row, hence the start at 2. The samples run from
    // before the march until after it, so starting and stopping are judged too.
    for (std::size_t i = 2; i < places.size(); ++i) {
        const Vec3 step = places[i] - places[i - 1];
        fastest = std::max(fastest, glm::length(step));
        sharpest = std::max(sharpest, glm::length(step - (places[i - 1] - places[i - 2])));
    }
    // The army walks two units in 0.3 s, about 0.22 a frame: the camera keeps near that pace and never
    // lurches.
    EXPECT_LT(fastest, 0.3f);
    // Going from rest to the army's 0.22 in a single frame would fail here.
    EXPECT_LT(sharpest, 0.05f);
    EXPECT_FALSE(screen->view().CamMoving());
    EXPECT_EQ(Camera3D::Instance->cloneGPos(), places.back());  // and it stays where it came to rest
}

TEST_F(MarchCamera, AMarchWithinTheScreenOrTheComputersLeavesTheCameraAlone) {
    const Vec3 rig = Camera3D::Instance->cloneGPos();
    EXPECT_THAT(march(1, 2), testing::Each(rig));
    // The player's army takes the camera along over these same sixteen tiles.
    EXPECT_THAT(march(2, 16), testing::Each(rig));
    EXPECT_TRUE(hidden);  // the computer's army walked out of sight
}

}  // namespace
