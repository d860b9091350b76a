/*
 * Checks what the map shows of the game's records: armies, facilities, fog, scenery, indicators,
 * labels and effects. A test sets up the World, calls open() to start it and build the MapScreen,
 * then changes records through LogicHelper or moves the camera, and looks at the views, the effect
 * pool and the label roots. Much of this follows on the next frame, so a step of the app often
 * stands between a change and its check. The parametrized suites place buildings and armies close
 * together to test where their plates stand, and a few tests at the end need no map at all.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "base/preference.h"
#include "base/translate.h"
#include "engine/app/pace.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "map3d/camera/camera3d.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/effects/movers.h"
#include "map3d/effects/view_effects.h"
#include "map3d/map_style.h"
#include "map3d/terrain/map_builder.h"
#include "map3d/terrain/water.h"
#include "map3d/view/army_view.h"
#include "map3d/view/frame_edge.h"
#include "map3d/view/sheshi_view.h"
#include "rules/field/armies.h"
#include "rules/field/facilities.h"
#include "rules/field/fog.h"
#include "services/resources/prefab_manager.h"
#include "setup/lifecycle/armies.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"
#include "state/storage/data_folder.h"
#include "support/screen/map_screen.h"
#include "support/world.h"
#include "ui/panels/hud/main_board.h"
#include "ui/panels/registry.h"

using namespace engine;
using CONST::MAP_DIR;

namespace {

constexpr GridXY kCamp{14, 6};

struct MapViews : testing::Test {
    MapViews() {
        world.addTwoRealms();
        world.addHero(5, 1);
        world.addArmy(1, kCamp, {5});
        world.rules().format[CONST::ARMYFORMAT::F_DEFAULT].format.assign(20, 0.1f);
    }

    // Terrain, heroes, armies and models have to be in place before this call, since the screen is
    // built from the world as it starts.
    void open() {
        world.start();
        screen.emplace();
        screen->lookAt(kCamp);
    }

    /// Gives a kind of facility a model, through the data folder.
    void giveModel(int type, const std::string& name) {
        // The rule names a file in the data folder, the file names a prefab, and the prefab's
        // maker returns an empty node. All three links are needed for a view to get a model.
        GameDB::writeTextFile(name, R"({"model":"prefabs/test_hut"})");
        PrefabManager::Register("prefabs/test_hut", [] { return Node::create(); });
        world.rules().sheshi[type].module = name;
    }

    // Follows the pointer unchecked, so it may be used only while army 1 lives; after delArmy
    // viewOf returns null.
    ViewArmy3D& army() { return *screen->view().viewOf(world.army(1)); }
    static EffectPool& pool() { return BigMapEffect::Inst->pool(); }

    World world{60, 40};
    // Declared after the world and so destroyed before it: the views go while the records they
    // show still exist. It is optional because it can be built only once the world has started.
    std::optional<MapScreen> screen;
};

TEST_F(MapViews, AnArmyFollowsItsRecord) {
    world.paint(CONST::TERRAIN::HE, {16, 4}, {18, 8});
    open();
    DataArmy& record = world.army(1);
    // The figures follow the record on the next frame, hence the step before they are counted.
    const auto figuresShown = [&] {
        screen->app.step();
        return std::ranges::count_if(army().GetUnit(), &Node::active);
    };
    record.setSoldier(record.MaxSoldier() / 2);
    EXPECT_EQ(figuresShown(), 5);
    record.setSoldier(1);
    // A single soldier still shows one figure, so an army in being never looks empty.
    EXPECT_EQ(figuresShown(), 1);
    // The unit count caps the figures: at full strength three are shown, though half strength
    // showed five before.
    army().setUnitCount(3);
    record.setSoldier(record.MaxSoldier());
    EXPECT_EQ(figuresShown(), 3);

    LogicHelper::setArmyDir(record, MAP_DIR::LEFT_UP);
    EXPECT_EQ(army().Angle(), -145.f);

    LogicHelper::setArmyPos(record, {17, 6});
    // Fitting depends on the ground under the army, so the army is moved onto the water first.
    // Afloat it shows its model at the water's level in place of the figures, and its shadow goes
    // back to the pool.
    LogicHelper::fitWeaponToGround(record);
    EXPECT_EQ(figuresShown(), 0);
    EXPECT_EQ(army().model().worldPosition(), GridToGPos({17, 6}, kWaterLevel));
    EXPECT_EQ(pool().lentCount(POOLITEM::SHADOW_ARMY), 0);
}

TEST_F(MapViews, TheFlagsOfEveryForceAreDrawnInOneCall) {
    world.addHero(6, 2);
    world.addArmy(2, {kCamp.x + 2, kCamp.y}, {6});
    world.start();
    screen.emplace(Display::Offscreen);
    screen->lookAt(kCamp);
    ViewArmy3D& enemy = *screen->view().viewOf(world.army(2));
    // Without two different groups the comparison would say nothing about flags of several forces.
    ASSERT_NE(world.army(2).group, world.army(1).group);
    const auto calls = [&] {
        // The step brings the change of the flag into the scene before the frame is drawn and its
        // calls are counted.
        screen->app.step();
        screen->app.draw();
        return screen->app.renderer().stats().calls;
    };
    enemy.setFlagEnable(false);
    // The count with the enemy's flag hidden is the measure. Showing the flag again must not add a
    // call, so both flags go into the same one.
    const std::size_t oneFlag = calls();
    enemy.setFlagEnable(true);
    EXPECT_EQ(calls(), oneFlag);
}

TEST_F(MapViews, AnArmyGivesBackAllItBorrowedWhenItLeavesTheScreenOrDies) {
    open();
    LogicHelper::setArmyState(world.army(1), CONST::ARMYSTATE::CONFUSE);
    screen->lookAt({50, 30});
    EXPECT_FALSE(army().isVisible());
    // An army out of view keeps no effect on loan, though its state has not changed.
    EXPECT_EQ(pool().lentCount(POOLITEM::IDLE_SMOKE), 0);

    screen->lookAt(kCamp);
    EXPECT_TRUE(army().isVisible());
    EXPECT_FALSE(army().hudEnabled()) << "until the HUDs are next switched on";
    screen->view().enableAllHud(true);
    EXPECT_TRUE(army().hudEnabled());
    LogicHelper::delArmy(world.army(1));
    EXPECT_EQ(screen->view().viewOf(world.army(1)), nullptr);
    for (const POOLITEM kind : {POOLITEM::SHADOW_ARMY, POOLITEM::IDLE_SMOKE, POOLITEM::CONFUSE}) {
        // One idle object of each kind shows that it was lent, came back and was not lent a second
        // time on the return to the screen.
        EXPECT_EQ(pool().idleCount(kind), 1) << templateOf(kind);
    }
}

TEST_F(MapViews, AStateMarkThatGivesWayIsLoggedAndASiegeNamesItsCity) {
    world.addHero(6, 2);
    world.addArmy(2, {7, 8}, {6});
    // The preference outlives the test, so the value found is kept and put back at the end.
    const bool voice = Preference::Voice_enable();
    Preference::setVoice_enable(true);
    open();
    // The capture starts after open(), so that messages from building the map do not count.
    const Log::Capture log;
    LogicHelper::setArmyState(world.army(1), CONST::ARMYSTATE::CONFUSE);
    // The first mark replaces nothing. The second takes the place of the first, which is logged
    // and goes back to the pool.
    EXPECT_FALSE(log.contains("remove "));
    LogicHelper::setArmyState(world.army(1), CONST::ARMYSTATE::LIE);
    EXPECT_TRUE(log.contains("remove " + world.army(1).DebugName()));
    EXPECT_EQ(pool().lentCount(POOLITEM::CONFUSE), 0);
    EXPECT_EQ(pool().lentCount(POOLITEM::LIE), 1);

    const DataSheshi& city = *world.city(1).sheshi;
    // The siege depends on the army standing in the city's second range, so this is made sure of
    // before the effect is looked for.
    ASSERT_TRUE(std::ranges::count(city.range2, GridXY{7, 8}) > 0);
    // The city is taken off the screen and brought back, after which exactly one siege effect may
    // be on loan.
    screen->lookAt({50, 30});
    screen->lookAt({5, 8});
    EXPECT_EQ(pool().lentCount(POOLITEM::SIEGE_BGM), 1);
    EXPECT_TRUE(log.contains(city.DebugName()));
    Preference::setVoice_enable(voice);
}

TEST_F(MapViews, FogHidesArmiesAndLesserFacilitiesButOnlyDarkensCities) {
    giveModel(CONST::SHESHITYPE::JIANLOU, "tower");
    world.addHero(6, 2);
    world.addArmy(2, {27, 10}, {6});
    world.addFacility(CONST::SHESHITYPE::JIANLOU, {27, 6}, 2);
    open();
    screen->lookAt({25, 8});
    // The same four facts are checked both ways: army and tower disappear under fog, while the
    // city stays and is marked as dark.
    const auto expectFog = [&](bool fogged) {
        const MapView3D& view = screen->view();
        EXPECT_EQ(view.viewOf(world.army(2))->node().active(), !fogged);
        EXPECT_EQ(view.viewOf(world.facilityAt({27, 6}))->model()->active(), !fogged);
        EXPECT_EQ(view.viewOf(world.facility(2))->inDark(), fogged);
        EXPECT_EQ(BigMapEffect::isVisible({27, 10}), !fogged);
    };
    world.setting().mapfog = true;
    // Changing the setting does not work out the fog; the refresh for a force does. Seen from
    // force 1, the second realm's army and tower lie in fog.
    LogicHelper::refreshGroupFog(world.force(1));
    expectFog(true);
    world.setting().mapfog = false;
    // With the setting off the question is answered as visible at once, without a new refresh.
    EXPECT_TRUE(screen->view().isVisible({27, 10})) << "the scenario has turned fog off";
    world.setting().mapfog = true;
    // The map now shows what force 2 sees, and its own army and tower are in sight.
    LogicHelper::refreshGroupFog(world.force(2));
    expectFog(false);
}

TEST_F(MapViews, ModelsArePooledAndFiresGoOut) {
    giveModel(CONST::SHESHITYPE::JIANLOU, "tower");
    world.addFacility(CONST::SHESHITYPE::JIANLOU, {12, 6}, 1);
    open();
    DataSheshi& tower = world.facilityAt({12, 6});
    const Node* model = screen->view().viewOf(tower)->model();
    ASSERT_NE(model, nullptr);
    // Zoomed out fully, the tower gives its model back to the pool; zoomed in again it gets the
    // very same node, so nothing was built anew.
    screen->lookAt(kCamp, 1.f);
    EXPECT_EQ(screen->view().models().idleCount("tower"), 1);
    screen->lookAt(kCamp);
    EXPECT_EQ(screen->view().viewOf(tower)->model(), model);

    LogicHelper::addSheshiFire(tower, tower.xy, 1);
    LogicHelper::addSheshiFire(tower, tower.xy, 1);
    // Two fires on one tile add up in the record but share a single effect.
    EXPECT_EQ(pool().lentCount(POOLITEM::SHESHI_FIRE), 1);
    LogicHelper::subSheshiFire(tower, tower.xy, 2);
    // The effect needs time to burn out, so it is counted after a second and a half and not right
    // after the fire ends.
    screen->app.stepFor(1.5f);
    EXPECT_EQ(pool().lentCount(POOLITEM::SHESHI_FIRE), 0);

    const Log::Capture log;
    // The facility that belongs to a city is fixed and is not removed; the attempt is logged.
    screen->view().sheshiRemoved(world.facility(1));
    EXPECT_TRUE(log.contains("cant del fixed sheshi:"));
    screen->view().sheshiRemoved(tower);
    EXPECT_EQ(screen->view().models().idleCount("tower"), 1);
}

TEST_F(MapViews, AFacilityStandsAtTheLevelOfThePlainAndSaysWhenItComesOnScreen) {
    giveModel(CONST::SHESHITYPE::JIANLOU, "tower");
    world.paint(CONST::TERRAIN::AN, {12, 6});
    world.addFacility(CONST::SHESHITYPE::JIANLOU, {12, 6}, 1);
    // The message is sent while the screen opens, so the capture has to come before open().
    const Log::Capture log;
    open();
    const ViewSheshi3D& tower = *screen->view().viewOf(world.facilityAt({12, 6}));
    // GridToGPos without a height gives 0, the level of the plain, and the bank under the tower
    // must not lift or lower it.
    EXPECT_EQ(tower.node().position(), GridToGPos({12, 6})) << "on a bank too";
    EXPECT_TRUE(log.contains(tower.node().name + ":OnVisible=true"));
}

TEST_F(MapViews, SceneryReusesKeysAndNeverReadsOutsideTheDataFolder) {
    world.story().res[1] = Res{.id = 1, .filename = "../outside.model.json", .type = ResType::MODEL};
    // The file exists and is well formed, so a missing model can come only from the refusal to
    // leave the data folder.
    Files::write(GameDB::GetPersistenPath() / "../outside.model.json", R"({"model":"prefabs/test_hut"})");
    open();
    MapView3D& view = screen->view();
    const auto add = [&](const char* reference) {
        return view.AddMapObj("stele", reference, kCamp, Vec3(1.f), {});
    };
    EXPECT_EQ(add("res:1"), 1);
    // A reference that leads nowhere still gets an object and a key, just without a model.
    EXPECT_EQ(add("res:99"), 2);
    screen->app.step();
    EXPECT_FALSE(view.GetMapObject(1)->modelmeta);
    Files::Path outside = GameDB::GetPersistenPath() / "../outside.model.json";
    std::filesystem::remove(outside);
    view.DelMapObject(1);
    // The freed key 1 is given out again ahead of a new key 3.
    EXPECT_EQ(add("res:1"), 1);
}

TEST_F(MapViews, IndicatorsRecordTheTapAndLeaveNoMarkBehind) {
    open();
    Indicators& indicators = BigMapEffect::Inst->indicators();
    // Reads the blue of the tile's texel in its chunk's status texture. Chunks are 16 tiles wide
    // and their rows count from the bottom of this 40-row map, so tile {50, 30} is texel (2, 9).
    const auto level = [](GridXY xy) {
        const ViewMapChunk& chunk = MapBuilder3D::Instance->chunkOf(xy);
        return chunk.statusTex().image().pixel(xy.x % 16, (39 - xy.y) % 16).b;
    };
    // The tile {-1, -1} lies off the map and must be passed over without writing to a chunk.
    indicators.showIndicator(std::vector<GridXY>{{50, 30}, {-1, -1}}, INDICATORTYPE::MOVE_RANGE);
    indicators.showIndicator(std::vector<GridXY>{{13, 6}, {15, 6}, {16, 6}}, INDICATORTYPE::ATTACK, 1);
    EXPECT_THAT((std::array{level({50, 30}), level({15, 6}), level({16, 6})}),
                testing::ElementsAre(128, 128, 255));

    screen->click({12, 6});
    // A tap outside the shown tiles chooses none of them.
    EXPECT_EQ(indicators.SelectedIndicatorIdx, Indicators::kNone);
    screen->click({15, 6});
    // The result is the tapped tile's place in the list of the second indicator, where {15, 6} has
    // the index 1. Closing clears the tiles of both indicators.
    EXPECT_EQ(indicators.closeIndicator(), 1);
    EXPECT_THAT((std::array{level({50, 30}), level({15, 6}), level({16, 6})}), testing::Each(0));
    screen->click({13, 6});
    EXPECT_EQ(indicators.SelectdXy, (GridXY{15, 6})) << "no hook is left";
}

TEST_F(MapViews, LabelsComeAndGoWithTheirObjectsAndFollowTheRecords) {
    open();
    const Widget& armyLabels = resRef::Inst().armyhudroot();
    // Labels are added and dropped as frames pass, so a step comes before the count.
    const auto labelCount = [&] {
        screen->app.step();
        return armyLabels.children().size();
    };
    world.army(1).setSoldier(1234);
    screen->view().updateArmyHud(world.army(1));
    ASSERT_EQ(labelCount(), 1u);
    EXPECT_EQ(armyLabels.get<Label>("soldier").text(), "1234");

    screen->lookAt({50, 30});
    EXPECT_EQ(labelCount(), 0u);
    screen->lookAt(kCamp, 1.f);
    EXPECT_EQ(labelCount(), 0u) << "until the HUDs are next switched on";
    screen->view().enableAllHud(true);
    ASSERT_EQ(labelCount(), 1u);
    EXPECT_TRUE(armyLabels.get("summary").isShown());
    // One label for the building of each realm.
    EXPECT_EQ(resRef::Inst().buildinghudroot().children().size(), 2u);

    screen->view().enableAllHud(false);
    EXPECT_EQ(labelCount(), 0u);
    screen->view().enableAllHud(true);
    LogicHelper::delArmy(world.army(1));
    EXPECT_EQ(labelCount(), 0u);
}

/// The plate whose text at that path reads so, or null.
Widget* plateReading(const Widget& root, const char* path, std::string_view text) {
    // The first match is returned, so the tests give their objects names or numbers of soldiers
    // that do not repeat.
    for (const auto& plate : root.children())
        if (plate->get<Label>(path).text() == text) return plate.get();
    return nullptr;
}

Vec2 screenPointOf(const Component& view) {
    return Vec2(Camera3D::Instance->cam().worldToScreen(view.node().position()));
}

enum class Thing { City, Gate, Army };
using Crowd = std::vector<std::pair<Thing, GridXY>>;

class ACrowd : public MapViews, public testing::WithParamInterface<Crowd> {
protected:
    void addCrowd() {
        // The fixture has already taken buildings 1 and 2 and army 1, so the numbers go on from
        // there. Cities change sides by their number: building 3 goes to force 2, building 4 to
        // force 1.
        int building = 3, army = 2;
        for (const auto& [thing, xy] : GetParam()) {
            if (thing == Thing::City) world.addCity(building, xy, 1 + building % 2);
            if (thing == Thing::Gate) world.addGate(building, xy, 1);
            if (thing != Thing::Army) ++building;
            if (thing == Thing::Army) {
                world.addHero(army + 10, 1);
                // The strength follows the army's number, 200 for army 2, so that its plate can be
                // found by its text.
                world.addArmy(army, xy, {army + 10}).soldiers(100 * army);
                ++army;
            }
        }
    }
};

// Zoomed out, every building and army about the first city keeps its plate, centred where it stands, however
// the plates of its neighbours lie over it.
TEST_P(ACrowd, ZoomedOutEachPlateStandsCentredOnItsObject) {
    addCrowd();
    open();
    screen->lookAt({20, 20}, 1.f);
    screen->view().enableAllHud(true);
    screen->app.step();
    // The paths and the centring checked below belong to the summary plates, which show only in
    // this mode.
    ASSERT_TRUE(screen->view().isSummaryMode());
    int plates = 0;
    for (const auto& [id, view] : screen->view().sheshiViews()) {
        const std::string name = view->sheshi().building->Name();
        const Widget* plate = plateReading(resRef::Inst().buildinghudroot(), "summary/name", name);
        ASSERT_TRUE(plate && plate->isShown()) << name;
        // One pixel of leeway is left for rounding.
        EXPECT_LE(glm::distance(plate->screenRect().center(), screenPointOf(*view)), 1.f) << name;
        ++plates;
    }
    for (const auto& [id, view] : screen->view().armyViews()) {
        const std::string soldiers = std::to_string(view->army().soldier);
        const Widget* plate = plateReading(resRef::Inst().armyhudroot(), "soldier", soldiers);
        ASSERT_TRUE(plate && plate->isShown()) << soldiers;
        EXPECT_LE(glm::distance(plate->screenRect().center(), screenPointOf(*view)), 1.f) << soldiers;
        ++plates;
    }
    // Three come from the fixture, two buildings and an army; the rest are those of the parameter.
    EXPECT_EQ(plates, 3 + std::ssize(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    MapViews, ACrowd,
    testing::Values(Crowd{{Thing::Gate, {6, 8}}}, Crowd{{Thing::City, {7, 8}}}, Crowd{{Thing::City, {7, 7}}},
                    Crowd{{Thing::City, {7, 9}}}, Crowd{{Thing::City, {8, 8}}},
                    Crowd{{Thing::City, {8, 8}}, {Thing::City, {7, 7}}},
                    Crowd{{Thing::City, {7, 8}}, {Thing::Gate, {6, 9}}, {Thing::Army, {6, 7}}}),
    [](const testing::TestParamInfo<Crowd>& info) {
        // GoogleTest needs a name of its own for each case, made of letters, digits and
        // underscores; the fifth crowd becomes City8_8 and the sixth City8_8City7_7.
        std::string name;
        for (const auto& [thing, xy] : info.param) {
            name += thing == Thing::City ? "City" : thing == Thing::Gate ? "Gate" : "Army";
            name += std::to_string(xy.x) + "_" + std::to_string(xy.y);
        }
        return name;
    });

class BesideACity : public MapViews, public testing::WithParamInterface<GridXY> {};

// Just north of a city or beside its gate, an army's plate stands to its army as it does in the open, though
// it lies over the city's walls or the city's plate.
TEST_P(BesideACity, AnArmysPlateStandsAsInTheOpen) {
    world.addHero(6, 1);
    world.addArmy(2, GetParam(), {6}).soldiers(777);
    world.editBuilding(1).soldiers(123456789);  // a plate as wide as Chenliu's
    open();
    DataArmy& army = world.army(2);
    const auto plateFromArmy = [&] {
        // The camera is aimed at the army both times, so the offset measured does not depend on
        // where on the map it stands.
        screen->lookAt(army.xy());
        screen->view().enableAllHud(true);
        screen->app.step();
        const Widget* plate = plateReading(resRef::Inst().armyhudroot(), "soldier", "777");
        // ASSERT macros can be used only in functions that return nothing. The failure is recorded
        // here because two empty results would pass the comparison below.
        if (!plate || !plate->isShown()) {
            ADD_FAILURE() << "no plate at " << army.xy().x << "," << army.xy().y;
            return Vec2{};
        }
        const Rect at = plate->screenRect();
        // The middle of the plate's upper edge, measured from the army's own point on the screen.
        return Vec2(at.center().x, at.top()) - screenPointOf(*screen->view().viewOf(army));
    };
    const Vec2 besideTheCity = plateFromArmy();
    // As far south in the open, in a row of the same kind, the camera stands to it as it did.
    LogicHelper::setArmyPos(army, {GetParam().x, GetParam().y + 16});
    const Vec2 inTheOpen = plateFromArmy();
    EXPECT_LE(glm::distance(besideTheCity, inTheOpen), 1.f)
        << besideTheCity.x << "," << besideTheCity.y << " against " << inTheOpen.x << "," << inTheOpen.y;
}

INSTANTIATE_TEST_SUITE_P(MapViews, BesideACity, testing::Values(GridXY{5, 6}, GridXY{7, 9}, GridXY{3, 9}),
                         [](const testing::TestParamInfo<GridXY>& info) {
                             return "At" + std::to_string(info.param.x) + "_" + std::to_string(info.param.y);
                         });

// The panels over the map cover the labels beneath them: a label is not moved or left out for them.
TEST_F(MapViews, ACityUnderTheCornerButtonsKeepsItsLabelThereBeneathThem) {
    open();
    screen->lookAt({24, 8});
    // Steps a frame on each call, so the label is looked up as it stands after the latest change.
    // A reference cannot be null, so a missing label is thrown, which GoogleTest reports as a
    // failure.
    const auto label = [&]() -> Widget& {
        screen->app.step();
        if (Widget* plate = plateReading(resRef::Inst().buildinghudroot(), "summary/name", "City2"))
            return *plate;
        throw std::logic_error("no label");
    };
    ASSERT_TRUE(label().isShown());
    // Taken before the panel opens, as the measure that the label has not been moved.
    const Rect alone = label().screenRect();
    panel<ui_run>().open();
    Button& button = panel<ui_run>().btnRun;
    button.moveToScreen(alone.center());  // as though the city lay in the corner
    EXPECT_TRUE(label().isShown()) << "under the button";
    EXPECT_EQ(label().screenRect(), alone);
    EXPECT_TRUE(drawnOver(button, label()));
    EXPECT_FALSE(drawnOver(label(), button));
}

TEST_F(MapViews, TheLabelOfTheNearerArmyIsDrawnOverTheOneBehindIt) {
    world.addHero(6, 1);
    world.addArmy(2, {kCamp.x, kCamp.y - 2}, {6}).soldiers(777);  // further north, so higher on the screen
    open();
    screen->app.step();
    // The children are drawn in order, later ones over earlier ones, so the army further north has
    // to come first.
    const auto drawn = resRef::Inst().armyhudroot().children();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0]->get<Label>("soldier").text(), "777");
    EXPECT_GT(drawn[0]->position().y, drawn[1]->position().y);
}

// Showing a modal panel locks and blurs the map, and hiding any one of them undoes it, though another still
// shows; a panel that asks for neither leaves both alone.
TEST_F(MapViews, ADialogLocksTheMapUntilAnyDialogCloses) {
    open();
    const auto blurred = [] { return Camera3D::Instance->cam().still; };
    ui_base& first = Canvas::current()->add<ui_base>("first");
    ui_base& second = Canvas::current()->add<ui_base>("second");
    first.show();
    second.show();
    EXPECT_FALSE(MapView3D::Touchable);
    EXPECT_TRUE(blurred());
    // The first dialog is still open here, yet the map is free again: the lock is a single switch
    // and not a count.
    second.hide();
    EXPECT_TRUE(MapView3D::Touchable);
    EXPECT_FALSE(blurred());

    ui_base& sharp = Canvas::current()->add<ui_base>("sharp");
    // Without blur_bg the panel locks the map but leaves the picture sharp; without mask_map_touch
    // the next one blurs it but leaves it free to touch.
    sharp.blur_bg = false;
    ui_base& open = Canvas::current()->add<ui_base>("open");
    open.mask_map_touch = false;
    first.hide();
    sharp.show();
    EXPECT_FALSE(MapView3D::Touchable);
    EXPECT_FALSE(blurred());
    sharp.hide();
    open.show();
    EXPECT_TRUE(MapView3D::Touchable);
    EXPECT_TRUE(blurred());
    open.hide();
    EXPECT_FALSE(blurred());
}

TEST_F(MapViews, AFadeEndsAtItsTarget) {
    open();
    screen->run([&] { screen->view().setMapDark(0.f, 0.6f, 0.5f); });
    // The comparison is exact, so the fade has to set its target at the end; steps merely added up
    // could miss it by a rounding error.
    EXPECT_EQ(screen->view().mapDark(), 0.6f);
}

TEST_F(MapViews, ThePoolTakesObjectsBackOnEveryPathAndTrimsTheIdle) {
    open();
    constexpr POOLITEM kKind = POOLITEM::MYSTERY;
    // The task is cancelled while it waits, and unwinding it destroys the loan, which must bring
    // the object back.
    tasks::start([] {
        const Lent held = pool().getObj(kKind);
        tasks::delay(9.f);
    }).cancel();
    EXPECT_EQ(pool().idleCount(kKind), 1);

    std::vector<Lent> held;
    held.reserve(15);
    for (int i = 0; i < 15; ++i) held.push_back(pool().getObj(kKind));
    // Dropping five of the fifteen loans leaves five idle objects. Trimming keeps one of them, and
    // the call for low memory drops that one too, while the ten on loan are not touched.
    held.resize(10);
    pool().ReleaseUseless();
    EXPECT_EQ(pool().idleCount(kKind), 1);
    DeviceHelper::lowmemorydelegate().emit();
    EXPECT_EQ(pool().idleCount(kKind), 0);
    EXPECT_EQ(pool().lentCount(kKind), 10);

    // The object hangs below the army's node and is destroyed along with it. Giving back the loan
    // afterwards must not put a dead object among the idle ones.
    Lent adopted = pool().getObj(kKind, {}, &army().node());
    LogicHelper::delArmy(world.army(1));
    adopted.reset();
    EXPECT_TRUE(pool().getObj(kKind)->activeInTree()) << "one that died with its army is not lent again";
}

// A model reaches past its place: one whose place has just left the screen is still drawn, so that
// nothing pops away at the edge while part of it shows.
TEST_F(MapViews, AThingJustPastTheEdgeOfTheScreenIsStillOnIt) {
    open();
    Node& marker = screen->view().node().addChild("chaos");
    const EfChaos& chaos =
        marker.add<EfChaos>(std::array{&marker.addChild("a"), &marker.addChild("b"), &marker.addChild("c")});
    for (const auto& [pixel, seen] :
         {std::pair{Vec2(20.f, 360.f), true}, {Vec2(-20.f, 360.f), true}, {Vec2(-1500.f, 360.f), false}}) {
        // The marker is put on the ground under the given pixel: inside the left edge, 20 pixels
        // past it and far beyond it.
        marker.setWorldPosition(Camera3D::Instance->groundAt(pixel));
        screen->app.step();
        EXPECT_EQ(chaos.IsInCamera(), seen) << pixel.x;
    }
}

TEST_F(MapViews, ASpinningMarkerTurnsItsPartsByFixedStepsEachFrameOnlyWhileOnScreen) {
    open();
    Node& marker = screen->view().node().addChild("chaos");
    marker.setWorldPosition(GridToGPos(kCamp));
    const std::array parts{&marker.addChild("outer"), &marker.addChild("inner"), &marker.addChild("ring")};
    marker.add<EfChaos>(parts);
    screen->app.step();
    const auto turned = [&] {
        std::vector<float> degrees;
        for (const Node* part : parts) degrees.push_back(part->rotation().y);
        return degrees;
    };
    const std::vector<float> before = turned();
    // Two frames of very different length turn the parts by the same amount, 10, 20 and -20
    // degrees a frame, because the step does not depend on the time passed.
    screen->app.step(0.05f);
    screen->app.step(0.2f);
    const std::vector<float> after = turned();
    constexpr std::array kTwoFrames{20.f, 40.f, -40.f};
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_FLOAT_EQ(after[i] - before[i], kTwoFrames[i]) << "the rate follows the frames";

    screen->lookAt({50, 35});
    // One frame is stepped after the camera has moved, before the angles are taken, so that the
    // comparison covers a frame spent wholly off the screen.
    screen->app.step();
    const std::vector<float> away = turned();
    screen->app.step();
    EXPECT_EQ(turned(), away);
}

// On a screen that stands still but for what moves on its own, a spinning marker changes only on the frames
// where the clock of the flags steps, and turns as far in three seconds as on a moving screen. The ripples
// keep a timer of their own: each picture shows on the frame it falls due, still screen or not.
TEST_F(MapViews, OnAStillScreenTheMarkersMoveWithTheFlagsAndTheWaterAtItsOwnPace) {
    // Set before the screen is built, as the ripples are looked up in its scene.
    Preference::setGfxWaterEnable(true);
    world.paint(CONST::TERRAIN::HE, {16, 4}, {18, 8});
    open();
    Node& marker = screen->view().node().addChild("chaos");
    marker.setWorldPosition(GridToGPos(kCamp));
    const std::array parts{&marker.addChild("outer"), &marker.addChild("inner"), &marker.addChild("ring")};
    EfChaos& chaos = marker.add<EfChaos>(parts);
    screen->app.step();
    Node* ripples = screen->app.scene().root().findBelow("ripples");
    ASSERT_NE(ripples, nullptr);
    ViewWater& water = *ripples->parent()->get<ViewWater>();
    const auto picture = [&] {
        // A change of picture is seen by the texture's address.
        return ripples->get<MeshRenderer>()->material->get<TexturePtr>("_NormalMap").get();
    };

    struct Run {
        bool still;
        int turns;  // frames of the 90 on which the marker turned
    };
    std::vector<int> ripplesOfTheMovingScreen;
    // 90 frames of 1/30 s are three seconds. The moving screen comes first because its ripple
    // frames are what the still one is compared with.
    for (const Run run : {Run{false, 90}, Run{true, 45}}) {
        // Both runs start from the same point of the shared clock; otherwise the counts would
        // depend on what ran before.
        engine::pace::restart();
        int turns = 0;
        std::vector<int> ripples;  // the frames on which their picture changed
        float outer = parts[0]->rotation().y;
        for (int frame = 0; frame < 90; ++frame) {
            const Texture* shown = picture();
            const float angle = parts[0]->rotation().y;
            // The frame is begun before the two updates that depend on its pace. They are called
            // by hand so that the test, and not the app, says whether the screen is still.
            engine::pace::beginFrame(1.f / 30, run.still);
            water.fixedUpdate(1.f / 30);
            chaos.lateUpdate(1.f / 30);
            if (parts[0]->rotation().y != angle) ++turns;
            if (picture() != shown) ripples.push_back(frame);
        }
        EXPECT_EQ(turns, run.turns) << "still " << run.still;
        // One picture every 5 frames (0.16 s), on the frame it falls due, still screen or not.
        EXPECT_EQ(ripples.size(), 18u) << "still " << run.still;
        if (!run.still) ripplesOfTheMovingScreen = ripples;
        else EXPECT_EQ(ripples, ripplesOfTheMovingScreen);
        // 90 turns of 10 degrees or 45 of 20 both make 900, which is 180 past two full turns. The
        // 720 keeps the difference positive where the angle has wrapped.
        EXPECT_NEAR(std::fmod(parts[0]->rotation().y - outer + 720.f, 360.f), 180.f, 1e-2f)
            << "900 degrees, still " << run.still;
    }
}

TEST(ArmyFacing, AnglesFallToTheirDirections) {
    // The directions lie 60 degrees apart. 180 and -180 are the same heading and must give the
    // same direction.
    const std::pair<float, MAP_DIR> cases[] = {
        {-60, MAP_DIR::UP},       {0, MAP_DIR::RIGHT_UP},    {60, MAP_DIR::RIGHT_DOWN}, {120, MAP_DIR::DOWN},
        {-120, MAP_DIR::LEFT_UP}, {180, MAP_DIR::LEFT_DOWN}, {-180, MAP_DIR::LEFT_DOWN}};
    for (const auto& [angle, dir] : cases) {
        EXPECT_EQ(ViewArmy3D::Angle2Dir(angle), dir) << angle;
        // The angle given for a direction must lead back to it, or a figure would drift as the two
        // are converted.
        EXPECT_EQ(ViewArmy3D::Angle2Dir(ViewArmy3D::Dir2Angle(dir)), dir);
    }
}

TEST(FrameEdge, OutlinesBordersAndCreasesOfMoreThanTwoDegrees) {
    for (const auto& [degrees, lines] : {std::pair{0.f, 4u}, {1.f, 4u}, {3.f, 5u}}) {
        MeshData square;
        // Three corners lie level. The fourth is 1 away from the fold between the first and third
        // and raised by the tangent, so the halves meet at exactly the given angle.
        square.addQuad(
            {Vec3(0, 0, -1), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(1, std::tan(toRadians(degrees)), 0)});
        // Each line has two end points. Four lines are the borders, and at 3 degrees the fold is
        // added as the fifth.
        EXPECT_EQ(ViewObjectFrameEdge::outlineOf(square).size(), 2 * lines) << degrees;
    }
}

}  // namespace

namespace {

// The seal over a confused or deceived army: the state's character, as Chinese and Japanese each write it,
// its Hangul reading, or a sign.
TEST(StateSeals, AreWrittenInThePlayersScript) {
    // The languages are loaded before one of them is chosen.
    Translate::LoadLanguage();
    const struct {
        const char* language;
        char32_t confused, deceived;
    } cases[] = {{LANG::ZHS, U'乱', U'伪'},
                 {LANG::JPN, U'乱', U'偽'},
                 {LANG::KOR, U'란', U'위'},
                 {LANG::EN, U'?', U'×'}};
    for (const auto& [language, confused, deceived] : cases) {
        Translate::setLanguage(language);
        EXPECT_EQ(stateSealOf(POOLITEM::CONFUSE), confused) << language;
        EXPECT_EQ(stateSealOf(POOLITEM::LIE), deceived) << language;
    }
    // The language outlives the test, which would otherwise leave the last case, English, to those
    // that follow.
    Translate::setLanguage(LANG::ZHS);
    Translate::setTable("null");
}

}  // namespace
